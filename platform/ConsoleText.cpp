/*
 * Keeps a screen of lines with a cursor column. Write sends each byte to a cursor move, to Put
 * (which overwrites or extends the cursor's line) or to NewLine (which appends a line and drops
 * the oldest beyond maxLines_). The last line always holds the cursor, so Clear must leave one
 * empty line rather than none.
 */
#include "platform/ConsoleText.h"

#include <algorithm>

TConsoleText::TConsoleText(size_t maxLines) : maxLines_(std::max<size_t>(maxLines, 1)) {
  Clear();
}

void TConsoleText::Clear() {
  lines_.assign(1, std::string());
  column_ = 0;
}

void TConsoleText::Write(std::string_view bytes) {
  for (char byte : bytes) {
    switch (byte) {
      case '\r':
        column_ = 0;
        break;
      case '\n':
        NewLine();
        break;
      case '\b':
        if (column_ > 0) --column_;
        break;
      case '\t':
        // Goes to the next multiple of eight, even from a tab stop: column 3 gives (0+1)*8 = 8,
        // and column 8 gives 16.
        column_ = (column_ / 8 + 1) * 8;
        if (lines_.back().size() < column_) lines_.back().resize(column_, ' ');
        break;
      default:
        if (static_cast<unsigned char>(byte) >= 0x20 && byte != '\x7F') Put(byte);
        break;
    }
  }
}

void TConsoleText::Put(char byte) {
  std::string& line = lines_.back();
  if (column_ < line.size()) {
    line[column_] = byte;
  } else {
    line.resize(column_, ' ');
    line.push_back(byte);
  }
  ++column_;
}

void TConsoleText::NewLine() {
  lines_.emplace_back();
  column_ = 0;
  while (lines_.size() > maxLines_) lines_.pop_front();
}

std::string TConsoleText::Text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text.push_back('\n');
    text += lines_[i];
  }
  return text;
}
