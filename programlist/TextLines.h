// TextLines: splitting a text into lines, as the program list reader takes
// its input.
//
// Bytes are kept exactly as they stand (Windows-1252, no conversion). Lines
// end at CR LF, a lone CR or a lone LF; a last line without a line end counts
// too, but a line end at the very end adds no empty line. A NUL byte ends the
// text: nothing after it is looked at.
//
// A list file can be far larger than any list, so the reader takes it block
// by block (files::ReadFileBlocks) and lets a LineSplitter cut the lines as
// they complete; only a line that runs across two blocks is copied.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace programlist {

// Splits `text` into its lines as described above, line ends removed.
std::vector<std::string> SplitLines(const std::string& text);

// Cuts a text handed over in pieces into the lines SplitLines gives.
// A line that runs across pieces is kept with its runs of blanks collapsed
// (the record parser reads a line the same either way); one that grows past
// maxLineBytes so is not kept at all and comes out empty, marked overlong, so
// that one endless line cannot take the memory.
class LineSplitter {
 public:
  explicit LineSplitter(size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

  // Hands every line that `piece` completes to onLine(line, overlong). The
  // line is valid only during the call. Ignores everything from a NUL byte on.
  template <class OnLine>
  void Feed(std::string_view piece, OnLine&& onLine);

  // Hands over the last line if it had no line end.
  template <class OnLine>
  void Finish(OnLine&& onLine) {
    if (pending_) EndCarriedLine(onLine);
  }

  // Whether a NUL byte was met (it and what follows were ignored).
  bool MetNul() const { return metNul_; }

  // Bytes the searches for NUL bytes and line ends have looked at so far:
  // each byte of the text is looked at a bounded number of times, whatever
  // its line ends, which a test can see here.
  uint64_t BytesSearched() const { return searched_; }

 private:
  void Carry(std::string_view part);

  template <class OnLine>
  void EndCarriedLine(OnLine& onLine) {
    onLine(std::string_view(carry_), overlong_);
    carry_.clear();
    pending_ = overlong_ = false;
  }

  const size_t maxLineBytes_;
  std::string carry_;     // the start of a line that the last piece did not end
  bool pending_ = false;  // carry_ holds a line begun (it may be empty)
  bool overlong_ = false;
  bool skipLf_ = false;  // the last piece ended on a CR
  bool metNul_ = false;
  uint64_t searched_ = 0;
};

template <class OnLine>
void LineSplitter::Feed(std::string_view piece, OnLine&& onLine) {
  if (metNul_) return;
  const size_t nul = piece.find('\0');
  searched_ += nul != std::string_view::npos ? nul + 1 : piece.size();
  if (nul != std::string_view::npos) {
    piece = piece.substr(0, nul);
    metNul_ = true;
  }
  const char* data = piece.data();
  const size_t end = piece.size();
  size_t pos = 0;
  if (skipLf_ && end > 0) {
    if (data[0] == '\n') pos = 1;
    skipLf_ = false;
  }
  // Where the next LF lies (end when there is none), kept while lines end
  // in lone CRs before it: searching afresh for each of them would look at
  // the rest of the piece once per line.
  size_t nextLf = 0;
  bool lfKnown = false;
  while (pos < end) {
    // The next LF, then any CR before it (lines mostly end in CR LF).
    if (!lfKnown || nextLf < pos) {
      const void* lf = std::memchr(data + pos, '\n', end - pos);
      nextLf = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - data) : end;
      searched_ += nextLf - pos + (lf != nullptr ? 1 : 0);
      lfKnown = true;
    }
    size_t stop = nextLf;
    if (const void* cr = std::memchr(data + pos, '\r', stop - pos)) {
      stop = static_cast<size_t>(static_cast<const char*>(cr) - data);
      searched_ += stop - pos + 1;
    } else {
      searched_ += stop - pos;
    }
    if (stop == end) {
      Carry(piece.substr(pos));
      return;
    }
    if (pending_) {
      Carry(piece.substr(pos, stop - pos));
      EndCarriedLine(onLine);
    } else {
      onLine(piece.substr(pos, stop - pos), false);
    }
    pos = stop + 1;
    if (data[stop] == '\r') {
      if (pos < end) {
        if (data[pos] == '\n') ++pos;
      } else {
        skipLf_ = true;
      }
    }
  }
}

}  // namespace programlist
