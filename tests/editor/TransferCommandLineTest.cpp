/*
 * Checks the argument list built for the transfer tool from a receiver index, a port index and the
 * working file, along with the receiver-type and port-name tables. Port index p adds "-p" and p +
 * 1 only for 0 to 3. Receivers 0 and 1 add no rate option, 2 adds "-f", 3 to 10 add "-b 57600 -x",
 * and the other indices shown add nothing. The file comes last in each case.
 */
#include "editor/TransferCommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TransferArguments, PortAndRateOptionsThenTheWorkingFile) {
  const QString file = "/tmp/Quorvandel-x/temp.txt";
  struct Case {
    int receiver;
    int port;
    QStringList arguments;
  };
  const Case cases[] = {
      {0, 0, {"-p", "1", file}},                        // Morvik 1, COM1: default rate
      {1, 3, {"-p", "4", file}},                        // Calvane CAM 1, COM4
      {2, 1, {"-p", "2", "-f", file}},                  // Calvane KELDRA: 115200
      {3, 2, {"-p", "3", "-b", "57600", "-x", file}},   // Morvik 2K/2Max
      {7, 0, {"-p", "1", "-b", "57600", "-x", file}},   // "Ostrel  CRYPTOWORKS"
      {10, 0, {"-p", "1", "-b", "57600", "-x", file}},  // Calvane KELDRA 2, the last one
      {11, 0, {"-p", "1", file}},                       // no selection: no rate option
      {-1, 1, {"-p", "2", file}},
      {4, -1, {"-b", "57600", "-x", file}},  // no port chosen: the tool's default
      {4, 4, {"-b", "57600", "-x", file}},
      {-1, -1, {file}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.receiver) + "/" + std::to_string(test.port));
    EXPECT_EQ(TransferArguments(test.receiver, test.port, file), test.arguments);
  }
}

TEST(TransferArguments, AWorkingFileWithBlanksStaysOneArgument) {
  // Blanks and quotation marks stay inside one list element, neither quoted nor split.
  const QString file = "/home/anna/Eigene Dateien/temp \"1\".txt";
  EXPECT_EQ(TransferArguments(0, 0, file), (QStringList{"-p", "1", file}));
}

TEST(ReceiverTypes, TheElevenTypesInListOrder) {
  const std::string expected[] = {
      "Morvik 1",          "Calvane CAM 1",           "Calvane KELDRA",   "Morvik 2K/2Max",
      "Calvane CAM 1 Max", "Ostrel VIACCESS",         "Ostrel IRDETO",    "Ostrel  CRYPTOWORKS",
      "Morvik  BETA 1",    "Morvik 2K/2Max VIACCESS", "Calvane KELDRA 2",
  };
  // The first and fourth port names joined must read "COM1COM4".
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(ReceiverTypes[i], expected[i]);
  EXPECT_EQ(std::string(PortNames[0]) + PortNames[3], "COM1COM4");
}

}  // namespace
