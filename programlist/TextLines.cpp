/*
 * Carries a line that spans pieces for LineSplitter, and cuts a whole text into lines for
 * SplitLines.
 */
#include "programlist/TextLines.h"

#include <algorithm>

namespace programlist {

void LineSplitter::Carry(std::string_view part) {
  pending_ = true;
  if (overlong_) return;
  for (const char c : part) {
    // Checks carry_'s last byte, so a run of blanks split across two pieces still collapses to
    // one.
    if (c == ' ' && !carry_.empty() && carry_.back() == ' ') continue;
    carry_ += c;
  }
  // Over the limit the text is dropped and its room freed; later parts only mark the line pending.
  if (carry_.size() > maxLineBytes_) {
    overlong_ = true;
    carry_.clear();
    carry_.shrink_to_fit();
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  const size_t end = std::min(text.find('\0'), text.size());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < end) {
    size_t stop = start;
    while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
    lines.emplace_back(text, start, stop - start);
    if (stop == end) break;
    const bool crlf = text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n';
    start = stop + (crlf ? 2 : 1);
  }
  return lines;
}

}  // namespace programlist
