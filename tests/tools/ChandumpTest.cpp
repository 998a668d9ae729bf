/*
 * Tests for chandump, which the fixture runs as a child process against a simulated receiver whose
 * device stands for a numbered port. Each test starts the tool with an argument list and an
 * optional map from port number to device path, then plays the receiver's side line by line: it
 * waits for the command, sends markers and record lines, and stalls or goes silent. Afterwards it
 * checks the exit code, the console text, the saved bytes with their CR LF endings and the
 * folder's contents. It also checks that exclusive use of the port ends with the run.
 */
#include "ReceiverProtocol.h"
#include "ToolFixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Expected on stdout wherever the tool prints its usage; the shared option lines sit between the
// tool's own two header lines and its filename line.
const std::string kUsage =
    "downloads program list from satellite receiver via serial port.\n"
    "Usage:  chandump.exe [-p port] [-b baudrate] [-c] [-f] [-s] filename\n" +
    kSharedUsage + "           filename     file where to store program list\n";

const std::string kStart = "### start dumping program list ###";
const std::string kStop = "### stop dumping program list ###";
// Only a prefix: tests append the rate, any flag such as ", ignore response", and then "\n". The
// "\r" returns over "connecting..." on a console.
const std::string kConnected = "connecting...\rreceiver connected, baudrate: ";
// Its leading "\r" also returns over "connecting...", which is all that stdout holds when the
// connect fails.
const std::string kCannotConnect = "\rCan't connect to receiver (invalid response or timeout).\n";
const std::string kOldList = "the list saved before\r\n";

class Chandump : public ToolFixture {
 protected:
  Chandump() : ToolFixture(CHANDUMP_PATH) {}

  // The only name a test's folder should hold after any run, so comparing Entries with it shows
  // that no temporary file was left.
  std::string output = dir.File("temp.txt");

  // The names in the test's folder, hidden ones included, but for the
  // tool's console output.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    // If the folder cannot be opened the list is empty, so a comparison with {"temp.txt"} fails
    // rather than passing.
    if (DIR* folder = opendir(dir.Path().c_str())) {
      while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        // The two console capture files are the fixture's own and are left out of the listing.
        if (name != "." && name != ".." && name != "tool.stdout" && name != "tool.stderr")
          names.push_back(name);
      }
      closedir(folder);
    }
    // Sorted so that comparisons do not depend on the order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Waits until a file beside the output (the download in progress) holds
  // exactly `bytes`.
  bool WaitForDownloadBytes(const std::string& bytes) {
    // 500 polls 10 ms apart give about 5 s, the same bound as the receiver waits.
    for (int i = 0; i < 500; ++i) {
      for (const std::string& name : Entries()) {
        // Only hidden names are considered. The bytes must match in full, so a file that is still
        // being written does not count early.
        if (name[0] == '.' && ReadFileBytes(dir.File(name)) == bytes) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Waits for the download command and answers with the start marker.
  void AcceptCommand(const std::string& command = "chandumprams") {
    ASSERT_TRUE(receiver.WaitFor(command, 5000));
    receiver.SendLine(kStart);
  }
};

// Each case holds the arguments, the expected stdout and the expected stderr. With options but no
// file name the tool gets as far as opening a file and fails there, not at usage.
TEST_F(Chandump, RefusesMalformedCommandLines) {
  const std::string file = output;
  ExpectRefusals({
      {{}, kUsage, ""},
      {{"-f"}, kUsage, ""},
      {{"-c", file}, kUsage, ""},
      {{"-t", file}, kUsage, ""},
      {{"-p2", file}, kUsage, ""},
      {{"-p", "0", file}, "", "invalid port\n"},
      {{"-b", "x", file}, "", "invalid baudrate\n"},
      {{"-p", "2", "-b", "57600"}, "", "Error: unable to open file.\n"},
      {{dir.File("missing/out.txt")},
       "",
       "Error: unable to open file.\nError: No such file or directory.\n"},
      {{dir.Path()}, "", "Error: unable to open file.\nError: the file is a folder.\n"},
  });
  // No refused command line may leave the output file behind.
  EXPECT_FALSE(FileExists(output));
}

// Port 1 maps to a path that does not exist. The output still exists afterwards, empty if it was
// new, so the file is opened before the port.
TEST_F(Chandump, AnUnreachablePortCreatesAnEmptyFileButKeepsAnExistingOne) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "existing file" : "new file");
    if (existing) WriteFileBytes(output, kOldList);
    auto tool = Start({output}, {{1, dir.File("no-such-tty")}});
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Inititialization of COM-port failed (Error: 0x2)\n");
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(FileExists(output));
    EXPECT_EQ(ReadFileBytes(output), existing ? kOldList : "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
  }
}

// Exclusive use holds for every opener: a port another instance locked is
// busy also for root, whom TIOCEXCL does not stop.
TEST_F(Chandump, APortAnotherInstanceHoldsIsBusy) {
  // The test holds the device itself with a non-blocking exclusive flock. It closes it only after
  // the tool has ended, so the lock covers the whole run.
  const int holder = open(receiver.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  WriteFileBytes(output, kOldList);
  ToolResult result = Start({output})->Wait();
  close(holder);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Inititialization of COM-port failed (Error: 0x10)\n");
  EXPECT_EQ(ReadFileBytes(output), kOldList);
  // Refused at the port, the tool sent the receiver nothing.
  EXPECT_EQ(receiver.Received(), "");
}

TEST_F(Chandump, DownloadsTheRecordLinesBetweenTheMarkers) {
  auto tool = Start({output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  // Settings are read once the command has arrived: 38400 baud out, RTS/CTS flow control and
  // exclusive mode.
  termios settings = receiver.Settings();
  EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B38400));
  EXPECT_NE(settings.c_cflag & CRTSCTS, 0u);
  EXPECT_TRUE(receiver.Exclusive());
  receiver.SendLine(kStart);
  receiver.SendLine(
      "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Das Erste\" 7 \"ARD\"");
  // A line ends at LF alone. Its TAB and CR bytes are dropped, so "S19\t2E\r\r 10744000\tv" is
  // saved as "S192E 10744000v".
  receiver.Send("S19\t2E\r\r 10744000\tv\n");
  // An empty line is still a record line: it is saved as a bare CR LF and counted.
  receiver.SendLine("");
  // The byte 0xB0 passes through unchanged.
  receiver.SendLine("\"Astra 19,2\xB0 O\"");
  receiver.SendLine(kStop);
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // One "[NNN]\r" counter for each of the four lines, the empty one included.
  EXPECT_EQ(result.out, kConnected + "38400\n[001]\r[002]\r[003]\r[004]\r");
  EXPECT_EQ(
      ReadFileBytes(output),
      "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Das Erste\" 7 \"ARD\"\r\n"
      "S192E 10744000v\r\n"
      "\r\n"
      "\"Astra 19,2\xB0 O\"\r\n");
  // The command goes out once and without a line ending.
  EXPECT_EQ(receiver.Received(), "chandumprams");
  EXPECT_FALSE(receiver.Exclusive());
  EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
}

TEST_F(Chandump, TakesOptionsForCommandPortAndRate) {
  struct Case {
    std::vector<std::string> options;
    int port;
    std::string command;
    uint32_t rate;
  };
  // With -f a requested 57600 ends up as 115200 on the line. -p 3 works only because port 3 is
  // mapped to the simulator below.
  const Case cases[] = {
      {{"-l"}, 1, "chandumplist", 38400},
      {{"-f", "-b", "57600"}, 1, "chandumprams", 115200},
      {{"-p", "3", "-b", "250000"}, 3, "chandumprams", 250000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.command + " " + std::to_string(test.rate));
    std::vector<std::string> arguments = test.options;
    arguments.push_back(output);
    auto tool = Start(arguments, {{test.port, receiver.DevicePath()}});
    AcceptCommand(test.command);
    // The rate is checked on the line itself, and again in the console text below.
    EXPECT_EQ(receiver.LineRate(), test.rate);
    receiver.SendLine("record");
    receiver.SendLine(kStop);
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kConnected + std::to_string(test.rate) + "\n[001]\r");
    EXPECT_EQ(ReadFileBytes(output), "record\r\n");
  }
}

TEST_F(Chandump, FindsTheStartMarkerInsideOtherText) {
  auto tool = Start({output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  // Both markers are found anywhere inside a line, with other text around them.
  receiver.SendLine("ok " + kStart + " 1999 channels");
  receiver.SendLine("one");
  receiver.SendLine("end: " + kStop + " bye");
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(output), "one\r\n");
}

TEST_F(Chandump, AWrongFirstLineFailsUnlessIgnored) {
  auto refused = Start({output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  receiver.SendLine("unknown command");
  ToolResult result = refused->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "connecting...");
  EXPECT_EQ(result.err, kCannotConnect);
  // The failed connect still leaves a newly created, empty output.
  EXPECT_EQ(ReadFileBytes(output), "");

  // With -i the first answer is skipped unchecked, and the lines after it are saved as records
  // without any start marker.
  auto ignoring = Start({"-i", output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  receiver.SendLine("unknown command");
  receiver.SendLine("first");
  receiver.SendLine("second");
  receiver.SendLine(kStop);
  result = ignoring->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "38400, ignore response\n[001]\r[002]\r");
  EXPECT_EQ(ReadFileBytes(output), "first\r\nsecond\r\n");
}

TEST_F(Chandump, ASilentReceiverCannotBeConnectedAndTheOldFileStays) {
  WriteFileBytes(output, kOldList);
  auto tool = Start({output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  // The tool ends on its own time-out; the test never answers the command.
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, kCannotConnect);
  EXPECT_EQ(ReadFileBytes(output), kOldList);
}

TEST_F(Chandump, AnEmptyListReplacesTheOldFile) {
  WriteFileBytes(output, kOldList);
  auto tool = Start({output});
  AcceptCommand();
  // A stop marker straight after the start replaces the old content with nothing and counts as a
  // success.
  receiver.SendLine(kStop);
  EXPECT_EQ(tool->Wait().exitCode, 0);
  EXPECT_EQ(ReadFileBytes(output), "");
}

// Ctrl+C, a kill or a closed console end the tool with the port released
// and say so; the download is not complete, so the old file stays as it was.
TEST_F(Chandump, StopSignalsEndTheDownloadCleanly) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    WriteFileBytes(output, kOldList);
    auto tool = Start({output});
    AcceptCommand();
    receiver.SendLine("one");
    receiver.SendLine("two");
    receiver.Send("thr");
    // The partial list must show up in the hidden download file first, so that the signal lands
    // mid-download.
    ASSERT_TRUE(WaitForDownloadBytes("one\r\ntwo\r\n"));
    tool->Signal(signal);
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "\rtransfer interrupted\n");
    EXPECT_EQ(ReadFileBytes(output), kOldList);
    // The hidden download file is removed on interruption.
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
    EXPECT_FALSE(receiver.Exclusive());
  }

  // The same signal handling applies while the tool is still waiting for the receiver's first
  // answer.
  WriteFileBytes(output, kOldList);
  auto waiting = Start({output});
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  waiting->Signal(SIGTERM);
  ToolResult result = waiting->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "\rtransfer interrupted\n");
  EXPECT_EQ(ReadFileBytes(output), kOldList);
  EXPECT_FALSE(receiver.Exclusive());
}

// A receiver that breaks off in the middle of its list leaves the file as it
// was before the download (a new one empty) and no temporary file.
TEST_F(Chandump, ABreakOffInTheMiddleKeepsTheOldFile) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "existing file" : "new file");
    if (existing) WriteFileBytes(output, kOldList);
    auto tool = Start({output});
    AcceptCommand();
    receiver.SendLine("one");
    receiver.SendLine("two");
    receiver.Send("thr");
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kConnected + "38400\n[001]\r[002]\r");
    // "thr" without LF followed by silence ends in a read time-out; a new output stays empty.
    EXPECT_EQ(result.err, "timeout or read error: 0x6e\n");
    EXPECT_EQ(ReadFileBytes(output), existing ? kOldList : "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
    // Released for the next opener, failure or not.
    EXPECT_FALSE(receiver.Exclusive());
  }
}

TEST_F(Chandump, SwitchesTheRateWithTheReceiverFirst) {
  // Even an answer that is not "S_OK:" lets the tool go on at the new rate.
  for (const char* answer : {"S_OK: 57600", "what?"}) {
    SCOPED_TRACE(answer);
    auto tool = Start({"-x", "-b", "57600", output});
    // With -x the rate request goes out first, ending in "\n", at the starting rate.
    ASSERT_TRUE(receiver.WaitFor("baudrate57600\n", 5000));
    receiver.SendLine(answer);
    AcceptCommand();
    EXPECT_EQ(receiver.LineRate(), 57600u);
    receiver.SendLine("record");
    receiver.SendLine(kStop);
    // After the stop marker the tool asks for the rate to be reset and waits for the receiver's
    // reply.
    ASSERT_TRUE(receiver.WaitFor("baudratereset", 5000));
    receiver.SendLine("S_OK:");
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kConnected + "57600\n[001]\r");
    EXPECT_EQ(ReadFileBytes(output), "record\r\n");
    // Nothing the receiver sent, the reset answer included, is left unread.
    EXPECT_EQ(receiver.Unconsumed(), "");
  }
}

// A receiver that holds CTS low after the download gets the rate reset with
// the write time-out of every other byte, then the tool gives up.
TEST_F(Chandump, ARateResetTheReceiverDoesNotTakeFailsInsteadOfHanging) {
  auto tool = Start({"-x", "-b", "57600", output});
  ASSERT_TRUE(receiver.WaitFor("baudrate57600\n", 5000));
  receiver.SendLine("S_OK:");
  AcceptCommand();
  receiver.SendLine("record");
  // Writes are stalled before the stop marker, so the reset request meets a receiver that takes no
  // bytes.
  receiver.StallWrites();
  receiver.SendLine(kStop);
  // The long limit leaves room for the per-byte write time-outs to run out.
  ToolResult result = tool->Wait(60000);
  receiver.ResumeWrites();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "timeout or write error: 0x6e\n");
  // The list was complete before the reset failed, so the file holds it even though the exit code
  // is 1.
  EXPECT_EQ(ReadFileBytes(output), "record\r\n");
  EXPECT_FALSE(receiver.Exclusive());
}

TEST_F(Chandump, RetriesTheConnectOnceAfterARateSwitch) {
  auto tool = Start({"-x", "-b", "57600", output});
  ASSERT_TRUE(receiver.WaitFor("baudrate57600\n", 5000));
  receiver.SendLine("S_OK:");
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  // One garbled answer after a rate switch makes the tool send the command a second time.
  receiver.SendLine("garbled");
  AcceptCommand();
  receiver.SendLine(kStop);
  ASSERT_TRUE(receiver.WaitFor("baudratereset", 5000));
  receiver.SendLine("S_OK:");
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kConnected + "57600\n");
  // The exact order: rate request, two commands, reset.
  EXPECT_EQ(receiver.Received(), "baudrate57600\nchandumpramschandumpramsbaudratereset");

  auto failing = Start({"-x", "-b", "57600", output});
  ASSERT_TRUE(receiver.WaitFor("baudrate57600\n", 5000));
  receiver.SendLine("S_OK:");
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  receiver.SendLine("garbled");
  ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
  // A second garbled answer ends the connect attempt without a third command.
  receiver.SendLine("garbled again");
  result = failing->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "connecting...");
  EXPECT_EQ(result.err, kCannotConnect);
}

TEST_F(Chandump, CountsAThousandRecords) {
  auto tool = Start({output});
  AcceptCommand();
  std::string lines;
  std::string expected;
  for (int i = 1; i <= 1000; ++i) {
    lines += "record " + std::to_string(i) + "\r\n";
    expected += "record " + std::to_string(i) + "\r\n";
  }
  // All 1000 lines and the stop marker arrive in a single write.
  receiver.Send(lines + kStop + "\r\n");
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(output), expected);
  // The counter grows past three digits: "[999]\r" is 6 bytes and "[1000]\r" is 7, which makes 13.
  EXPECT_EQ(result.out.substr(result.out.size() - 13), "[999]\r[1000]\r");
}

// A line that no record can be (longer than the 2047 characters of record
// text the protocol carries, holding a NUL byte, or running on for more
// bytes than any record needs, CR and TAB bytes that are dropped included)
// ends the download as an invalid response; the old file stays.
TEST_F(Chandump, ALineThatIsNoRecordEndsTheDownload) {
  // 2047 characters is the most record text a line may carry.
  const std::string longest(2047, 'r');
  struct Case {
    const char* what;
    std::string line;   // sent, then CR LF
    std::string saved;  // the record line saved, when it is one
  };
  // Raw bytes are bounded as well: "re", 4000 CR, "c", 4000 TAB (8003 bytes) still saves "rec",
  // while "r" and 12000 CR (12001 bytes) fails.
  const Case cases[] = {
      {"the longest record", longest, longest},
      {"the longest record with CR and TAB before its LF", longest + "\r\t", longest},
      {"a short record among many CR and TAB bytes",
       "re" + std::string(4000, '\r') + "c" + std::string(4000, '\t'), "rec"},
      {"one character longer", std::string(2048, 'r'), ""},
      {"a NUL byte", std::string("one\0two", 7), ""},
      {"far too long", std::string(8000, 'r'), ""},
      {"a CR flood", "r" + std::string(12000, '\r'), ""},
      {"a TAB flood", "r" + std::string(12000, '\t'), ""},
      {"a CR flood after the longest record", longest + std::string(10000, '\r'), ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    WriteFileBytes(output, kOldList);
    auto tool = Start({output});
    AcceptCommand();
    receiver.SendLine("first");
    receiver.SendLine(test.line);
    // Failing lines get no stop marker; the tool must end by itself.
    if (!test.saved.empty()) receiver.SendLine(kStop);
    ToolResult result = tool->Wait();
    if (!test.saved.empty()) {
      EXPECT_EQ(result.exitCode, 0);
      EXPECT_EQ(ReadFileBytes(output), "first\r\n" + test.saved + "\r\n");
    } else {
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.err, "timeout or read error: 0x47\n");
      EXPECT_EQ(ReadFileBytes(output), kOldList);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
    EXPECT_FALSE(receiver.Exclusive());
  }
}

// A receiver that never sends its stop marker cannot make the tool write for
// ever: more record lines than a receiver holds end the download.
TEST_F(Chandump, AListWithoutEndStopsAfterTenThousandRecords) {
  WriteFileBytes(output, kOldList);
  auto tool = Start({output});
  AcceptCommand();
  std::string lines;
  // 10001 lines, one more than the tool accepts.
  for (int i = 1; i <= 10001; ++i) lines += "record " + std::to_string(i) + "\r\n";
  receiver.Send(lines);
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "timeout or read error: 0x47\n");
  EXPECT_EQ(ReadFileBytes(output), kOldList);
  EXPECT_EQ(Entries(), std::vector<std::string>{"temp.txt"});
  EXPECT_EQ(result.out.substr(result.out.size() - 15), "[9999]\r[10000]\r");
}

// A file that cannot take the lines must not end as a successful download.
TEST_F(Chandump, AFileThatCannotBeWrittenFailsTheDownload) {
  // Every write to /dev/full fails, so the connect and the download go through and only saving the
  // lines fails.
  auto tool = Start({"/dev/full"});
  AcceptCommand();
  receiver.SendLine("record");
  receiver.SendLine(kStop);
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Error: unable to write file (0x1c).\n");
}

}  // namespace
