// StartedForms: the six start-up forms in a private program folder, with a
// test-mode application object, for the tests of the settings file, the
// caption tables and the about box.
#pragma once

#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

class StartedForms : public testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(dir_.path());
    app_.TestMode = true;
    Application = &app_;
    SetCommandLine({"Quorvandel"});
  }
  void TearDown() override {
    DestroyStartupForms();
    Application = nullptr;
    SetProgramFolder(QString());
  }

  // Creates the forms, as start-up does, after writing settingsText as the
  // settings file (none for nullptr).
  void Start(const char* settingsText = nullptr) {
    if (settingsText) WriteSettingsFile(settingsText);
    ResetFrameUnitValues();
    CreateStartupForms();
  }
  // Closes and frees the forms, and starts them again on the same folder.
  void Restart() {
    DestroyStartupForms();
    Start();
  }

  QString SettingsPath() const { return dir_.filePath("Quorvandel.ini"); }
  void WriteSettingsFile(const std::string& text) {
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string SettingsFileText() const {
    QFile f(SettingsPath());
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  QTemporaryDir dir_;
  TApplication app_;
};
