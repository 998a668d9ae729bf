/*
 * Builds the argument list for a transfer tool from two list indexes: the port index becomes "-p"
 * with its one-based number, the receiver index picks the rate options, and the working file
 * always comes last.
 */
#include "editor/TransferCommandLine.h"

#include <iterator>

const char* const ReceiverTypes[11] = {
    "Morvik 1",          "Calvane CAM 1",           "Calvane KELDRA",   "Morvik 2K/2Max",
    "Calvane CAM 1 Max", "Ostrel VIACCESS",         "Ostrel IRDETO",    "Ostrel  CRYPTOWORKS",
    "Morvik  BETA 1",    "Morvik 2K/2Max VIACCESS", "Calvane KELDRA 2",
};

const char* const PortNames[4] = {"COM1", "COM2", "COM3", "COM4"};

namespace {

// The rate options of a receiver type.
QStringList RateOptions(int receiverIndex) {
  if (receiverIndex < 0 || receiverIndex >= static_cast<int>(std::size(ReceiverTypes))) return {};
  if (receiverIndex <= 1) return {};
  if (receiverIndex == 2) return {"-f"};
  return {"-b", "57600", "-x"};
}

}  // namespace

QStringList TransferArguments(int receiverIndex, int portIndex, const QString& workingFile) {
  QStringList arguments;
  if (portIndex >= 0 && portIndex < static_cast<int>(std::size(PortNames))) {
    // Index 0 gives "-p 1" and index 3 gives "-p 4"; an index outside 0..3 adds no port option at
    // all.
    arguments << "-p" << QString::number(portIndex + 1);
  }
  arguments << RateOptions(receiverIndex) << workingFile;
  return arguments;
}
