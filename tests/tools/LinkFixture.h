// In-process fixture for the link layer: a simulated receiver on port 7 of
// this test process, the link state set to its defaults, the port closed
// again after each test.
#pragma once

#include "ReceiverSimulator.h"
#include "SerialLink.h"

#include <gtest/gtest.h>

#include <cstdlib>

class LinkFixture : public ::testing::Test {
 protected:
  static constexpr uint32_t kPort = 7;

  void SetUp() override {
    setenv("QUORVANDEL_COM7", receiver.DevicePath().c_str(), 1);
    PortNumber = kPort;
    BaudRate = 38400;
    SetLinkVariant(LinkVariant{});
  }
  void TearDown() override {
    CloseComPort();
    unsetenv("QUORVANDEL_COM7");
  }
  // Variant with chanload's TAB handling and the given write time-out limit.
  static LinkVariant Variant(unsigned limit, bool keepTab) {
    LinkVariant variant;
    variant.timeoutLimit = limit;
    variant.keepTab = keepTab;
    return variant;
  }

  ReceiverSimulator receiver;
};
