#include "platform/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a terminal shows after the bytes were written, in pieces as a pipe
// may deliver them.
std::string Shown(const std::vector<std::string>& pieces, size_t maxLines = 500) {
  TConsoleText screen(maxLines);
  for (const std::string& piece : pieces) screen.Write(piece);
  return screen.Text();
}

TEST(ConsoleText, PlacesBytesAsATerminalDoes) {
  struct Case {
    std::vector<std::string> pieces;
    std::string shown;
  };
  const Case cases[] = {
      {{"plain"}, "plain"},
      {{"one\ntwo\n"}, "one\ntwo\n"},
      // chandump's progress: the count overwrites itself on one line.
      {{"connecting...", "\rreceiver connected, baudrate: 38400\n", "[001]\r", "[002]\r",
        "[1000]\r"},
       "receiver connected, baudrate: 38400\n[1000]"},
      // A shorter text after CR leaves the rest of the longer one.
      {{"connecting...\rfailed"}, "failedting..."},
      // An error line on the other channel starting with CR takes the line over.
      {{"connecting...", "\rCan't connect to receiver (invalid response or timeout).\n"},
       "Can't connect to receiver (invalid response or timeout).\n"},
      // chanload's totals: blanks clear the progress line, the totals follow.
      {{"Total:3 / Added:3 / Failed:0\r", std::string(30, ' ') + "\r", "Total:   3\n"},
       "Total:   3" + std::string(20, ' ') + "\n"},
      {{"CR LF\r\nnext"}, "CR LF\nnext"},
      {{"abc\b\bX"}, "aXc"},
      {{"\b\bstart"}, "start"},
      {{"a\tb"}, "a       b"},
      {{"12345678\tx"}, "12345678        x"},
      {{"bell\a and \x1B escape"}, "bell and  escape"},
      {{"Astra 19,2\xB0 O"}, "Astra 19,2\xB0 O"},
      {{"spl", "it\r", "S"}, "Split"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.pieces.front());
    EXPECT_EQ(Shown(test.pieces), test.shown);
  }
}

TEST(ConsoleText, KeepsOnlyTheNewestLines) {
  EXPECT_EQ(Shown({"1\n2\n3\n4"}, 2), "3\n4");
  EXPECT_EQ(Shown({"1\n2\n3\n"}, 2), "3\n");
  EXPECT_EQ(Shown({"1\n2"}, 0), "2");  // at least the cursor's line
}

TEST(ConsoleText, ClearStartsAnEmptyScreen) {
  TConsoleText screen;
  screen.Write("old line\nold");
  screen.Clear();
  EXPECT_EQ(screen.Text(), "");
  ASSERT_EQ(screen.Lines().size(), 1u);
  screen.Write("new");
  EXPECT_EQ(screen.Text(), "new");
}

}  // namespace
