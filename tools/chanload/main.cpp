// chanload: sends a program list file to the receiver line by line, each line
// with its checksum, and counts how the receiver answers.

#include "Upload.h"

int main(int argc, char** argv) {
  return RunChanload(argc, argv);
}
