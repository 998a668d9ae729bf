// QtTestMain: GoogleTest inside one application object, as the editor runs
// inside one; offscreen unless the test's environment names another
// platform.
//
// Every Qt test program runs its tests through RunQtTests. The shared test
// main (QtTestMain.cpp) does so with a plain QApplication; a test program
// that needs the program's own application class defines main() itself and
// names that class, and the shared main then stays out of its link.
#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <cstdlib>

template <class App>
int RunQtTests(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // No test may read or write the settings of the user who runs it; tests
  // that look at the settings file point this at a folder of their own.
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  App app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
