// Writes one key into a settings file, in a process of its own, for the
// tests that run such a write as a second user (a process forked from a Qt
// test must not run Qt code). Usage: WriteIniKey <file> <section> <key> <value>.
// Exit code 0 when the key was written, 1 when the write was refused, 2 for
// a wrong command line.
#include "platform/IniFile.h"

#include <QFile>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  try {
    TIniFile(QFile::decodeName(argv[1])).WriteString(argv[2], argv[3], argv[4]);
  } catch (const EIniWriteError&) {
    return 1;
  }
  return 0;
}
