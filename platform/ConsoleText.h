// ConsoleText: what a terminal shows of a program's output, without the
// terminal.
//
// The transfer tools write their progress the way console programs do: a
// counter followed by CR, so that the next count overwrites it in place, and
// LF to go on to the next line. Bytes are placed on a screen of lines at a
// cursor, as a terminal places them:
//   - CR moves the cursor to the start of its line; what follows overwrites;
//   - LF starts a new line, the cursor at its start (a terminal's output
//     processing turns LF into CR LF);
//   - BS moves the cursor one place left, erasing nothing;
//   - TAB moves it to the next multiple of eight, filling with blanks where
//     the line was shorter;
//   - every other control byte is not shown; all other bytes are written at
//     the cursor, which moves on.
// Only the newest lines are kept, as a terminal keeps a limited scroll-back.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class TConsoleText {
 public:
  // A screen holding at most maxLines lines (at least 1).
  explicit TConsoleText(size_t maxLines = 500);

  // Places bytes on the screen as described above.
  void Write(std::string_view bytes);
  // Empties the screen: one empty line, the cursor at its start.
  void Clear();

  // The lines, oldest first; the last one holds the cursor (it is empty
  // after a final LF).
  const std::deque<std::string>& Lines() const { return lines_; }
  // The lines joined with LF.
  std::string Text() const;

 private:
  void Put(char byte);
  void NewLine();

  size_t maxLines_;
  std::deque<std::string> lines_;
  size_t column_ = 0;
};
