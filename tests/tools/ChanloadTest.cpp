#include "ToolFixture.h"

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

const std::string kUsage =
    "loads program list into satellite receiver via serial port.\n"
    "Usage:  chanload.exe [-p port] [-b baudrate] [-f] [-s] [-x] [-i] filename\n" +
    kSharedUsage +
    "           -t           toggles horizontal and vertical polarisation\n"
    "           filename     file containing program list to upload\n";

const std::string kStart = "### start loading program list ###";
const std::string kStopLine = "### stop dumping program list ###\n";
const std::string kConnected = "connecting...\rreceiver connected, baudrate: ";

using Lines = std::vector<std::string>;

// A channel line as the editor writes it, with the name and bouquet name given.
std::string Channel(const std::string& name, const std::string& bouquet = "Paket A") {
  return "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"" + name + "\" 7 \"" +
         bouquet + "\"";
}

// A file of one channel line per name, each ended with LF.
std::string ListOf(const Lines& names) {
  std::string content;
  for (const std::string& name : names) content += Channel(name) + "\n";
  return content;
}

std::string Progress(unsigned total, unsigned added, unsigned failed) {
  return "Total:" + std::to_string(total) + " / Added:" + std::to_string(added) +
         " / Failed:" + std::to_string(failed) + "\r";
}

std::string Totals(unsigned total, unsigned added, unsigned failed, unsigned unknown) {
  return std::string(60, ' ') + "\r" + "Total:   " + std::to_string(total) +
         "\nAdded:   " + std::to_string(added) + "\nFailed:  " + std::to_string(failed) +
         "\nUnknown: " + std::to_string(unknown) + "\n";
}

class Chanload : public ToolFixture {
 protected:
  Chanload() : ToolFixture(CHANLOAD_PATH) {}

  std::string input = dir.File("test.txt");

  std::unique_ptr<ToolProcess> StartWith(const std::string& content,
                                         std::vector<std::string> options = {}) {
    WriteFileBytes(input, content);
    options.push_back(input);
    return Start(options);
  }

  void Connect() {
    ASSERT_TRUE(receiver.WaitFor("chanloadrams", 5000));
    receiver.SendLine(kStart);
  }

  // Reads `count` upload lines, answering each with `answer` (none when empty).
  Lines Answer(int count, const std::string& answer) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
      std::string line;
      if (!receiver.NextLine(line, 5000)) break;
      lines.push_back(line);
      if (!answer.empty()) receiver.SendLine(answer);
    }
    return lines;
  }

  void ExpectStopMarker() { EXPECT_TRUE(receiver.WaitFor(kStopLine, 15000)); }
};

TEST_F(Chanload, RefusesMalformedCommandLinesAndMissingFiles) {
  WriteFileBytes(input, "x\n");
  ExpectRefusals({
      {{}, kUsage, ""},
      {{"-c", input}, kUsage, ""},
      {{"-l", input}, kUsage, ""},
      {{"-x", "-l", input}, kUsage, ""},
      {{"-p", "0", input}, "", "invalid port\n"},
      {{"-b", "0", input}, "", "invalid baudrate\n"},
      {{dir.File("missing.txt")}, "", "Error: unable to open file.\n"},
      {{dir.Path()}, "", "Error: unable to open file.\nError: the file is a folder.\n"},
      {{"-x", "-t"}, kUsage, ""},
      {{"-p", "2"}, "", "Error: unable to open file.\n"},
  });
}

// Run by hand with the wrong file, chanload refuses it whole before it opens
// the port, and says why: the port is never opened (which alone would change
// a real port's control lines), so nothing reaches the receiver, not even the
// upload command.
TEST_F(Chanload, RefusesAFileThatIsNoProgramListBeforeOpeningThePort) {
  const std::string cannotOpen = "Error: unable to open file.\n";
  const std::string noChannel =
      cannotOpen + "Error: no line of the file is a channel line of a program list.\n";
  std::string tenThousandAndOne;
  for (int i = 0; i < 10001; ++i) tenThousandAndOne += Channel(std::to_string(i)) + "\r\n";
  struct Case {
    const char* what;
    std::string content;
    std::string err;
  };
  const Case cases[] = {
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\n\x03\0>\0",
                   15),
       cannotOpen + "Error: line 1 holds a NUL byte.\n"},
      {"binary without NUL",
       "\x7f"
       "ELF\x02\x01\x01\n\x03>\xff\xfe\n",
       noChannel},
      {"plain text", "Dear receiver,\nplease take this.\n", noChannel},
      {"text with blank lines", "\r\n   \r\nhello\r\n\r\n", noChannel},
      {"NUL in a channel line", ListOf({"one"}) + Channel(std::string("t\0wo", 4)) + "\n",
       cannotOpen + "Error: line 2 holds a NUL byte.\n"},
      {"NUL after the last line", ListOf({"one", "two"}) + std::string(1, '\0'),
       cannotOpen + "Error: line 3 holds a NUL byte.\n"},
      {"a line of 2048 characters",
       ListOf({"one"}) + Channel("q", std::string(2048 - Channel("q", "").size(), 'q')) + "\n",
       cannotOpen + "Error: line 2 is longer than 2047 characters.\n"},
      {"10,001 records", tenThousandAndOne,
       cannotOpen + "Error: the file holds more than 10000 records.\n"},
      {"10,000 records and an empty line",
       tenThousandAndOne.substr(0, tenThousandAndOne.rfind(Channel("10000"))) + "\n",
       cannotOpen + "Error: the file holds more than 10000 records.\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ToolResult result = StartWith(test.content)->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, test.err);
    EXPECT_EQ(receiver.Openings(), 0) << "the port was opened";
  }

  // Neither a FIFO (which would block the opening) nor a device that never
  // ends is read.
  const std::string fifo = dir.File("fifo.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    ToolResult result = Run({path});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.err,
        cannotOpen + "Error: the file is no regular file but a device, a FIFO or a socket.\n");
    EXPECT_EQ(receiver.Openings(), 0) << "the port was opened";
  }
  receiver.Listen(200);
  EXPECT_EQ(receiver.Received(), "");
}

// Values are the receiver's business: once a file holds a channel line,
// every line goes out as it stands, in order, those the editor cannot read,
// lines of blanks and empty lines included; so does a file of blank lines.
TEST_F(Chanload, SendsEveryLineOfAListAsItStands) {
  std::string upperCase = Channel("one");
  upperCase[20] = 'H';
  const Lines cases[] = {
      {"a letter first", Channel("one"), "", "   ", upperCase, "garbage", "\x86\x87\xff"},
      {"", "   ", " "},
  };
  for (const Lines& records : cases) {
    SCOPED_TRACE(records.front());
    std::string content;
    for (const std::string& record : records) content += record + "\r\n";
    auto tool = StartWith(content);
    Connect();
    Lines lines = Answer(static_cast<int>(records.size()), "added!");
    ExpectStopMarker();
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_EQ(lines.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(lines[i].substr(0, lines[i].size() - 9), records[i]);
    }
    EXPECT_EQ(receiver.Unconsumed(), "");
  }
}

TEST_F(Chanload, AnUnreachablePortIsReported) {
  WriteFileBytes(input, ListOf({"x"}));
  ToolResult result = Start({input}, {{1, dir.File("no-such-tty")}})->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Inititialization of COM-port failed (Error: 0x2)\n");
}

TEST_F(Chanload, UploadsEveryRecordWithItsChecksum) {
  auto tool = StartWith(Channel("abc") + "\r\n\r\n" + Channel("x\ty") + "\r\n" + Channel("last"));
  Connect();
  Lines lines = Answer(4, "added!");
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(lines, (Lines{Channel("abc") + "     3246", "        0", Channel("x\ty") + "     3193",
                          Channel("last") + "     3388"}));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, kConnected + "38400\n" + Progress(1, 1, 0) + Progress(2, 2, 0) +
                            Progress(3, 3, 0) + Progress(4, 4, 0) + Totals(4, 4, 0, 0));
  EXPECT_EQ(receiver.Unconsumed(), "");
}

TEST_F(Chanload, AnEmptyFileSendsOnlyTheStopMarker) {
  auto tool = StartWith("");
  Connect();
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "38400\n" + Totals(0, 0, 0, 0));
  EXPECT_EQ(receiver.Received(), "chanloadrams" + kStopLine);
}

// A line of the longest length goes out whole, as one record: its line end
// makes no empty record of its own.
TEST_F(Chanload, TogglesThePolarisationAndSendsTheLongestLineWhole) {
  // A bouquet name long enough for a line of 2047 characters.
  const std::string longLine = Channel("q", std::string(1979, 'q'));
  ASSERT_EQ(longLine.size(), 2047u);
  auto tool = StartWith(Channel("h") + "\n" + longLine + "\r\n" + Channel("x") + "\n", {"-t"});
  Connect();
  Lines lines = Answer(3, "added!");
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out.substr(result.out.find(std::string(60, ' '))), Totals(3, 3, 0, 0));
  ASSERT_EQ(lines.size(), 3u);
  // "h" became "v": the checksum grows by 14 (3056 untoggled); the name's h stays.
  std::string toggled = Channel("h");
  toggled[20] = 'v';
  EXPECT_EQ(lines[0], toggled + "     3070");
  std::string longToggled = longLine;
  longToggled[20] = 'v';
  EXPECT_EQ(lines[1], longToggled + "   226140");
  std::string last = Channel("x");
  last[20] = 'v';
  EXPECT_EQ(lines[2], last + "     3086");
}

TEST_F(Chanload, ARefusedRecordIsSentTenTimes) {
  auto tool = StartWith(ListOf({"one", "two"}));
  Connect();
  Lines lines = Answer(20, "Failed!");
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  Lines expected(10, Channel("one") + "     3274");
  expected.insert(expected.end(), 10, Channel("two") + "     3298");
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            kConnected + "38400\n" + Progress(1, 0, 1) + Progress(2, 0, 2) + Totals(2, 0, 2, 0));
}

TEST_F(Chanload, ARecordRefusedAFewTimesIsSentAgainUntilAdded) {
  auto tool = StartWith(ListOf({"one"}));
  Connect();
  Lines lines = Answer(3, "Failed!");
  lines.push_back(Answer(1, "Command added!\t").front());
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(lines, Lines(4, Channel("one") + "     3274"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "38400\n" + Progress(1, 1, 0) + Totals(1, 1, 0, 0));
}

// An answer that comes after the 500 ms, once the next line has begun,
// counts for that next line. Waiting for that line instead of sleeping keeps
// the answer out of both windows' edges on a busy machine.
TEST_F(Chanload, ALateAnswerCountsForTheNextLine) {
  auto tool = StartWith(ListOf({"one", "two", "three"}));
  Connect();
  Answer(1, "");
  ASSERT_TRUE(receiver.WaitFor("two", 5000));
  receiver.SendLine("added!");
  Answer(1, "");  // the rest of the second line
  Answer(1, "added!");
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "38400\n" + Progress(1, 0, 0) + Progress(2, 1, 0) +
                            Progress(3, 2, 0) + Totals(3, 2, 0, 1));
}

TEST_F(Chanload, UnansweredRecordsInARowAbortTheUpload) {
  struct Case {
    int answered;  // records answered before the receiver falls silent
    unsigned total;
  };
  for (const Case& test : {Case{0, 4}, Case{1, 6}}) {
    SCOPED_TRACE(test.answered);
    auto tool = StartWith(ListOf({"1", "2", "3", "4", "5", "6", "7", "8"}));
    Connect();
    Answer(test.answered, "added!");
    // Every further record goes out once, then the stop marker.
    unsigned added = static_cast<unsigned>(test.answered);
    Lines silent = Answer(static_cast<int>(test.total - added) + 1, "");
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(silent.size(), test.total - added + 1);
    EXPECT_EQ(silent.back() + "\n", kStopLine);
    EXPECT_EQ(
        result.out.substr(result.out.find(std::string(60, ' '))),
        Totals(test.total, added, 0, test.total - added) + "error (0x6e): transfer aborted\n");
  }
}

TEST_F(Chanload, AWrongStartLineFailsUnlessIgnored) {
  auto refused = StartWith(ListOf({"one"}));
  ASSERT_TRUE(receiver.WaitFor("chanloadrams", 5000));
  receiver.SendLine("### start dumping program list ###");
  ToolResult result = refused->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "\rCan't connect to receiver (invalid response or timeout).\n");
  EXPECT_EQ(receiver.Received(), "chanloadrams");

  auto ignoring = StartWith(ListOf({"one"}), {"-i"});
  ASSERT_TRUE(receiver.WaitFor("chanloadrams", 5000));
  receiver.SendLine("busy");
  Lines lines = Answer(1, "added!");
  ExpectStopMarker();
  result = ignoring->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(lines, Lines{Channel("one") + "     3274"});
  EXPECT_EQ(result.out,
            kConnected + "38400, ignore response\n" + Progress(1, 1, 0) + Totals(1, 1, 0, 0));
}

TEST_F(Chanload, SwitchesTheRateAndResetsItAtTheEnd) {
  auto tool = StartWith(ListOf({"one"}), {"-x", "-b", "57600"});
  ASSERT_TRUE(receiver.WaitFor("baudrate57600\n", 5000));
  receiver.SendLine("S_OK:");
  Connect();
  EXPECT_EQ(receiver.LineRate(), 57600u);
  Answer(1, "added!");
  ExpectStopMarker();
  ASSERT_TRUE(receiver.WaitFor("baudratereset", 5000));
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "57600\n" + Progress(1, 1, 0) + Totals(1, 1, 0, 0));
  EXPECT_EQ(receiver.Unconsumed(), "");
}

TEST_F(Chanload, ARateSwitchThatCannotBeSentFailsTheConnect) {
  receiver.StallWrites();
  ToolResult result = StartWith(ListOf({"one"}), {"-x", "-b", "57600"})->Wait();
  receiver.ResumeWrites();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "\rCan't connect to receiver over serial port 1.\n");
}

// While the receiver takes no bytes the port is reopened after each write
// time-out; the RX thread started on the new port reads the answers.
TEST_F(Chanload, GoesOnWhenAStalledReceiverReadsAgain) {
  auto tool = StartWith(ListOf({"one", "two", "three"}));
  Connect();
  Answer(1, "");
  receiver.StallWrites();
  receiver.SendLine("added!");
  std::this_thread::sleep_for(1500ms);
  auto resumed = std::chrono::steady_clock::now();
  receiver.ResumeWrites();
  Answer(2, "added!");
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out.substr(result.out.find(std::string(60, ' '))), Totals(3, 3, 0, 0));
  std::string received = receiver.Received();
  EXPECT_NE(
      received.find(Channel("two") + "     3298\n" + Channel("three") + "     3488\n" + kStopLine),
      std::string::npos)
      << received;
  // Nothing of the second line got through while the receiver was stalled.
  const std::vector<SentByte>& log = receiver.Log();
  std::size_t second = received.find(Channel("two"));
  ASSERT_LT(second, log.size());
  EXPECT_GE(log[second].at, resumed);
}

TEST_F(Chanload, AReceiverThatStopsReadingAbortsTheUpload) {
  auto tool = StartWith(ListOf({"one", "two"}));
  // Stalled before the start marker goes out, so that not even the first
  // upload line can slip through while the stall is being set up.
  ASSERT_TRUE(receiver.WaitFor("chanloadrams", 5000));
  receiver.StallWrites();
  receiver.SendLine(kStart);
  ToolResult result = tool->Wait();
  receiver.ResumeWrites();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, kConnected + "38400\n" + Progress(1, 0, 0) + Totals(1, 0, 0, 0) +
                            "error (0x6e): transfer aborted\n");
  EXPECT_FALSE(receiver.Exclusive());
}

// Ctrl+C, a kill or a closed console stop the upload: the receiver still
// gets the stop marker, the totals are printed, the port is released.
TEST_F(Chanload, AStopSignalEndsTheUploadCleanly) {
  auto tool = StartWith(ListOf({"one", "two", "three"}));
  Connect();
  Answer(1, "added!");
  std::string second;
  ASSERT_TRUE(receiver.NextLine(second, 5000));
  tool->Signal(SIGINT);
  ExpectStopMarker();
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "\rtransfer interrupted\n");
  EXPECT_NE(result.out.find("Added:   1\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("transfer aborted"), std::string::npos) << result.out;
  EXPECT_FALSE(receiver.Exclusive());
}

}  // namespace
