// Test main for everything that needs a QApplication (see QtTestMain.h).
#include "QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  return RunQtTests<QApplication>(argc, argv);
}
