/*
 * Feeds command lines to ScanToolOptions and checks the result and the fields it set. Port 1 and
 * rate 38400 are the defaults, and the extra letter decides whether -l or -t is accepted. The
 * table shows these rules: -f and -s win over -b in either order, the last -b counts, and
 * arguments after the file name are ignored. A value must be its own argument, so -p2 and -pp are
 * refused. "3x" reads as port 3, and a rate that is too large is clamped to 2147483647.
 */
#include "ToolOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ScanCase {
  std::vector<std::string> arguments;
  char extraLetter;
  ScanResult result;
  uint32_t port;
  int32_t rate;
  bool haveFile;
  std::string file;
};

// "tool" stands in as the program name. The pointers stay valid because `scan` outlives the call.
ScanResult Scan(const ScanCase& scan, ToolOptions& options) {
  std::vector<const char*> argv{"tool"};
  for (const std::string& argument : scan.arguments) argv.push_back(argument.c_str());
  return ScanToolOptions(static_cast<int>(argv.size()), argv.data(), scan.extraLetter, options);
}

TEST(ToolOptions, ScansCommandLinesAsTheToolsExpect) {
  // An error result leaves haveFile false even when a file name was given. An invalid port or rate
  // stores 0 in that field.
  const ScanCase cases[] = {
      {{}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-f"}, 'l', ScanResult::Usage, 1, 115200, false, ""},
      {{"out.txt"}, 'l', ScanResult::Ok, 1, 38400, true, "out.txt"},
      {{"-p", "2", "-b", "57600"}, 'l', ScanResult::Ok, 2, 57600, false, ""},
      {{"-f", "-b", "57600", "out.txt"}, 'l', ScanResult::Ok, 1, 115200, true, "out.txt"},
      {{"-b", "57600", "-f", "out.txt"}, 'l', ScanResult::Ok, 1, 115200, true, "out.txt"},
      {{"-b", "57600", "-s", "out.txt"}, 'l', ScanResult::Ok, 1, 38400, true, "out.txt"},
      {{"-s", "-b", "0", "out.txt"}, 'l', ScanResult::Ok, 1, 38400, true, "out.txt"},
      {{"-b", "9600", "-b", "19200", "out.txt"}, 'l', ScanResult::Ok, 1, 19200, true, "out.txt"},
      {{"-c", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-F", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"out.txt", "-p", "2"}, 'l', ScanResult::Ok, 1, 38400, true, "out.txt"},
      {{"-", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-pp", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-p2", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-x", "-i"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-p"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-p", "0", "out.txt"}, 'l', ScanResult::InvalidPort, 0, 38400, false, ""},
      {{"-p", "com", "out.txt"}, 'l', ScanResult::InvalidPort, 0, 38400, false, ""},
      {{"-p", "3x", "out.txt"}, 'l', ScanResult::Ok, 3, 38400, true, "out.txt"},
      {{"-b", "0", "out.txt"}, 'l', ScanResult::InvalidBaudrate, 1, 0, false, ""},
      {{"-b", "-5", "out.txt"}, 'l', ScanResult::InvalidBaudrate, 1, 0, false, ""},
      {{"-b", "99999999999", "out.txt"}, 'l', ScanResult::Ok, 1, 2147483647, true, "out.txt"},
      {{"-l", "out.txt"}, 'l', ScanResult::Ok, 1, 38400, true, "out.txt"},
      {{"-t", "out.txt"}, 'l', ScanResult::Usage, 1, 38400, false, ""},
      {{"-t", "in.txt"}, 't', ScanResult::Ok, 1, 38400, true, "in.txt"},
      {{"-x", "-l", "in.txt"}, 't', ScanResult::Usage, 1, 38400, false, ""},
  };
  for (const ScanCase& scan : cases) {
    std::string label;
    for (const std::string& argument : scan.arguments) label += argument + " ";
    SCOPED_TRACE(label + "(" + scan.extraLetter + ")");
    ToolOptions options;
    ScanResult result = Scan(scan, options);
    EXPECT_EQ(result, scan.result);
    // No expected fields are given for Usage results, so only the result is checked there.
    if (result == ScanResult::Usage) continue;
    EXPECT_EQ(options.portNumber, scan.port);
    EXPECT_EQ(options.baudRate, scan.rate);
    EXPECT_EQ(options.haveFile, scan.haveFile);
    EXPECT_EQ(options.fileName, scan.file);
  }
}

TEST(ToolOptions, SetsTheSwitchFlags) {
  // -x sets rateSwitch, -i sets ignoreStart, and the extra letter 't' sets extraOption. Neither -f
  // nor -s is given here.
  const char* argv[] = {"tool", "-x", "-i", "-t", "in.txt"};
  ToolOptions options;
  ASSERT_EQ(ScanToolOptions(5, argv, 't', options), ScanResult::Ok);
  EXPECT_TRUE(options.rateSwitch);
  EXPECT_TRUE(options.ignoreStart);
  EXPECT_TRUE(options.extraOption);
  EXPECT_FALSE(options.rateForced);
}

}  // namespace
