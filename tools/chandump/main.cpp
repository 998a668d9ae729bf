// chandump: asks the receiver for its program list over a serial port and
// writes every record line between the start and stop markers into a file.

#include "Download.h"

int main(int argc, char** argv) {
  return RunChandump(argc, argv);
}
