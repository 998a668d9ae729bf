// TestApplication: the application object as every test and benchmark runs
// it: in test mode (nothing blocks; boxes and dialogs are recorded and take
// the queued answers), titled as the program, and installed as the one
// `Application` for as long as it lives.
#pragma once

#include "platform/Application.h"

class TestApplication : public TApplication {
 public:
  TestApplication() {
    TestMode = true;
    Title = "Quorvandel";
    Application = this;
  }
  ~TestApplication() {
    if (Application == this) Application = nullptr;
  }
  TestApplication(const TestApplication&) = delete;
  TestApplication& operator=(const TestApplication&) = delete;
};
