// Test main for everything that needs a QApplication: GoogleTest inside one
// application object, as the editor runs inside one; offscreen unless the
// test's environment names another platform.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // No test may read or write the settings of the user who runs it; tests
  // that look at the settings file point this at a folder of their own.
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
