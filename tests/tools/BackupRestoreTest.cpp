// A backup with chandump restored with chanload, both against the same
// simulated receiver: whatever the receiver's channels hold, every record it
// sent comes back to it, in order and unchanged.
#include "ReceiverSimulator.h"
#include "ToolProcess.h"

#include "programlist/RecordParser.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string kDumpStart = "### start dumping program list ###";
const std::string kDumpStop = "### stop dumping program list ###";
const std::string kLoadStart = "### start loading program list ###";

const Lines kOrdinary = {
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Das Erste\" 7 \"ARD\"",
    "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"",
};

// Channels a receiver may hold that the editor's reader does not take.
const Lines kOdd = {
    // a satellite code outside the editor's table
    "SIRIUS 4711 11766000 h 27500   2 28106   101   102   101 0 0 \"Fremder Satellit\" 0 \"\"",
    // symbol rate 45000
    "ASTRA 8192 11836000 h 45000   2 28106   101   102   101 0 0 \"Schnell\" 0 \"\"",
    // a C-band frequency
    "ASTRA 8192 3950000 v 27500   2 28106   101   102   101 0 0 \"C-Band\" 0 \"\"",
    // a name over 50 bytes
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 0 0 \"" + std::string(60, 'N') +
        "\" 0 \"\"",
    // a line of blanks
    "     ",
    // the editor's own line for a row without satellite
    "h 27500   2 28106   101   102   101 1 0 \"Ohne Satellit\" 12 \"B\xE4r\"",
};

// A record of the longest length a receiver sends.
const std::string kLongest =
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 0 0 \"Lang\" 9 \"" +
    std::string(2047 - 71, 'L') + "\"";

// The upload line of a record text: the text, its checksum in eight columns.
std::string UploadLine(const std::string& text) {
  unsigned sum = 0;
  for (const unsigned char c : text) {
    if (c >= 0x21 && c <= 0x7F) sum += c;
  }
  std::string field = std::to_string(sum);
  return text + " " + std::string(8 - field.size(), ' ') + field;
}

class BackupRestore : public ::testing::Test {
 protected:
  std::unique_ptr<ToolProcess> Start(const char* tool, const std::string& file) {
    return std::make_unique<ToolProcess>(tool, std::vector<std::string>{file},
                                         std::map<int, std::string>{{1, receiver.DevicePath()}},
                                         dir.Path());
  }

  ReceiverSimulator receiver;
  TempDir dir;
  std::string backup = dir.File("backup.txt");
};

TEST_F(BackupRestore, EveryRecordTheReceiverSentGoesBack) {
  for (const std::string& line : kOdd) {
    programlist::ChannelRecord record;
    ASSERT_FALSE(programlist::ParseRecordLine(line, record)) << line;
  }
  ASSERT_EQ(kLongest.size(), 2047u);
  const Lines list = {kOrdinary[0], kOdd[0], kOdd[1], kOdd[2],  "",
                      kOdd[3],      kOdd[4], kOdd[5], kLongest, kOrdinary[1]};

  auto dump = Start(CHANDUMP_PATH, backup);
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  receiver.SendLine(kDumpStart);
  std::string saved;
  for (const std::string& line : list) {
    receiver.SendLine(line);
    saved += line + "\r\n";
  }
  receiver.SendLine(kDumpStop);
  ToolResult dumped = dump->Wait();
  ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
  EXPECT_EQ(ReadFileBytes(backup), saved);

  auto load = Start(CHANLOAD_PATH, backup);
  ASSERT_TRUE(receiver.WaitFor("chanloadrams", 5000));
  receiver.SendLine(kLoadStart);
  Lines received;
  std::string line;
  while (receiver.NextLine(line, 5000) && line != kDumpStop) {
    received.push_back(line);
    receiver.SendLine("added!");
  }
  ToolResult loaded = load->Wait();
  EXPECT_EQ(loaded.exitCode, 0);
  EXPECT_EQ(loaded.err, "");
  Lines expected;
  for (const std::string& text : list) expected.push_back(UploadLine(text));
  EXPECT_EQ(received, expected);
}

}  // namespace
