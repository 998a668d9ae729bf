#include "programlist/TextLines.h"

#include <gtest/gtest.h>

#include "platform/files/RegularFile.h"
#include "programlist/RecordParser.h"

namespace programlist {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, EveryKindOfLineEnd) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\n", {"a", ""}},
      {" a \t\r\n", {" a \t"}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},  // NUL ends the text
      {std::string("\0a", 2), {}},
      {"\xB0\x86\x87", {"\xB0\x86\x87"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(SplitLines(text), lines) << "text '" << text << "'";
  }
}

// However a text is cut into pieces, the splitter gives the lines SplitLines
// gives (a line carried across pieces has its runs of blanks collapsed).
TEST(LineSplitter, AnyCutIntoPiecesGivesTheSameLines) {
  const std::string texts[] = {
      "a\r\nb\r\n",
      "a\rb\r",
      "a\n\rb",
      "a\r\r\nb",
      "\r\n\r\n",
      "a  b   c\r\n d  \r\n",
      "last",
      "a\n\n",
      "\r",
      "",
      std::string("a\r\nb\0c\r\nd", 9),
      std::string("\0a", 2),
      "x\r\n\ny  z",
  };
  for (const std::string& text : texts) {
    Lines expected;
    for (const std::string& line : SplitLines(text)) expected.push_back(CollapseBlanks(line));
    for (size_t piece = 1; piece <= text.size() + 1; ++piece) {
      LineSplitter splitter(100);
      Lines lines;
      auto take = [&lines](std::string_view line, bool overlong) {
        EXPECT_FALSE(overlong);
        lines.push_back(CollapseBlanks(std::string(line)));
      };
      for (size_t at = 0; at < text.size(); at += piece)
        splitter.Feed(std::string_view(text).substr(at, piece), take);
      splitter.Finish(take);
      EXPECT_EQ(lines, expected) << "text '" << text << "' in pieces of " << piece;
      EXPECT_EQ(splitter.MetNul(), text.find('\0') != std::string::npos);
    }
  }

  // A line that grows past the limit across pieces is not kept.
  LineSplitter splitter(8);
  Lines lines;
  std::vector<bool> overlong;
  auto take = [&](std::string_view line, bool tooLong) {
    lines.emplace_back(line);
    overlong.push_back(tooLong);
  };
  for (const char* piece : {"ok\r\n12345", "67890", "\r\n123", "     ", "    4\r\nend"})
    splitter.Feed(piece, take);
  splitter.Finish(take);
  EXPECT_EQ(lines, (Lines{"ok", "", "123 4", "end"}));
  EXPECT_EQ(overlong, (std::vector<bool>{false, true, false, false}));
}

// Each line end is found once: the bytes the splitter's searches look at
// grow with the text's size, whatever its line ends and however short its
// lines. Searching for an LF to the end of the block after every lone CR
// looked at a block's bytes once per line.
TEST(LineSplitter, LooksAtEachByteABoundedNumberOfTimes) {
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"lone CR, empty lines", "\r"},
      {"lone LF, empty lines", "\n"},
      {"CR LF, empty lines", "\r\n"},
      {"lone CR", "x\r"},
      {"lone LF", "x\n"},
      {"LF CR", "x\n\r"},
      {"lone CR, longer lines",
       "ASTRA 8192 11836000 h 27500 2 28106 101 102 101 0 0 \"K\" 7 \"B\"\r"},
      {"CR LF, longer lines",
       "ASTRA 8192 11836000 h 27500 2 28106 101 102 101 0 0 \"K\" 7 \"B\"\r\n"},
      {"CR runs, then an LF", "xy\r\r\r\r\r\r\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    while (text.size() < 3 * files::kReadBlockBytes) text += c.line;
    LineSplitter splitter(kMaxRecordLineBytes);
    size_t lines = 0;
    auto take = [&lines](std::string_view, bool) { ++lines; };
    for (size_t at = 0; at < text.size(); at += files::kReadBlockBytes)
      splitter.Feed(std::string_view(text).substr(at, files::kReadBlockBytes), take);
    splitter.Finish(take);
    EXPECT_EQ(lines, SplitLines(text).size());
    EXPECT_LE(splitter.BytesSearched(), 3 * text.size());
    EXPECT_GE(splitter.BytesSearched(), text.size());
  }
}

}  // namespace
}  // namespace programlist
