/*
 * Tests ListFileCheck, which is fed a file's bytes through Take in reads of any size, is closed by
 * Finish, and then reports a Refusal, the line it refused at, and the text it kept. Check feeds
 * each piece in turn, stops at the first Take that returns false, and calls Finish only when every
 * piece was taken. Each case runs at three read sizes, so a CR LF pair, a NUL or an overlong line
 * split across reads must give the same outcome. The kept text is the content with every CR
 * removed.
 */
#include "ListFileCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Index 20 holds the polarisation letter 'h', which upperCase below replaces.
const std::string kChannel =
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Kanal\" 7 \"Paket A\"";

using Refusal = ListFileCheck::Refusal;

struct Outcome {
  Refusal refusal;
  std::size_t line;  // where it was refused, 0 at the end
  std::string text;  // what was kept, when nothing was refused
};

// What the check makes of `content` when the file arrives in pieces of
// `piece` bytes.
Outcome Check(const std::string& content, std::size_t piece) {
  ListFileCheck check;
  bool taken = true;
  // Feeding stops at the first false Take, and Finish is then skipped because the refusal is
  // already known.
  for (std::size_t at = 0; at < content.size() && taken; at += piece) {
    // The last piece may be short: 10 bytes in pieces of 7 go in as 7, then 3.
    taken = check.Take(content.data() + at, std::min(piece, content.size() - at));
  }
  if (taken) check.Finish();
  const bool refused = check.Refused() != Refusal::None;
  // The kept text is compared only for accepted files, so it is left empty on a refusal.
  return {check.Refused(), check.RefusedLine(), refused ? std::string() : check.Text()};
}

// `count` lines of `line`, each ended with CR LF.
std::string Repeat(const std::string& line, int count) {
  std::string content;
  for (int i = 0; i < count; ++i) content += line + "\r\n";
  return content;
}

// The same without the CR bytes, as the check keeps it.
std::string Kept(const std::string& content) {
  std::string kept = content;
  // Every CR goes, including a lone CR inside a line and CR bytes after the last line end.
  kept.erase(std::remove(kept.begin(), kept.end(), '\r'), kept.end());
  return kept;
}

TEST(ListFileCheck, RefusesOnlyWhatIsNoProgramListWhereverTheReadsEnd) {
  // Padded with q to 2047 characters, the longest accepted line; one more q makes 2048 and a
  // LongLine refusal.
  const std::string longest = kChannel + std::string(2047 - kChannel.size(), 'q');
  // An uppercase polarisation letter gives a line the editor cannot read, but the check still
  // accepts it once the file holds a channel line.
  const std::string upperCase = kChannel.substr(0, 20) + "H" + kChannel.substr(21);
  struct Case {
    const char* what;
    std::string content;
    Refusal refusal;
    std::size_t line;
  };
  const Case cases[] = {
      {"empty file", "", Refusal::None, 0},
      {"as the editor writes it", Repeat(kChannel, 2), Refusal::None, 0},
      {"empty lines between", "\n" + kChannel + "\r\n\r\n\n" + kChannel + "\n\n", Refusal::None, 0},
      {"last line without a line end", kChannel + "\n" + kChannel, Refusal::None, 0},
      {"lone CR inside a channel", kChannel.substr(0, 30) + "\r" + kChannel.substr(30) + "\n",
       Refusal::None, 0},
      {"lines the editor cannot read after a channel", kChannel + "\nhello\n \n" + upperCase,
       Refusal::None, 0},
      {"lines the editor cannot read before a channel", "hello\r\n\x86\r\n" + kChannel,
       Refusal::None, 0},
      {"blank lines only", "   \r\n\r\n \r\n", Refusal::None, 0},
      {"the longest line", kChannel + "\n" + longest + "\r\r\n", Refusal::None, 0},
      {"10,000 records", Repeat(kChannel, 10000), Refusal::None, 0},
      {"10,000 records and CR bytes", Repeat(kChannel, 10000) + "\r\r", Refusal::None, 0},
      {"text", "hello\nworld\n", Refusal::NoChannelLine, 0},
      {"text without a line end", "hello", Refusal::NoChannelLine, 0},
      {"text and blank lines", "  \r\n\thello\r\n", Refusal::NoChannelLine, 0},
      {"a TAB is no blank", "\t\n", Refusal::NoChannelLine, 0},
      {"NUL in a name", kChannel + "\n" + kChannel.substr(0, 65) + std::string(1, '\0') + "x\"\n",
       Refusal::NulByte, 2},
      {"NUL after the last line", kChannel + "\n" + std::string(1, '\0'), Refusal::NulByte, 2},
      {"a line of 2048 characters", kChannel + "\n" + longest + "q\n", Refusal::LongLine, 2},
      {"a long last line without a line end", "\n" + longest + "q", Refusal::LongLine, 2},
      {"10,001 records", Repeat(kChannel, 10001), Refusal::TooManyRecords, 10001},
      {"10,001 records, the last empty", Repeat(kChannel, 10000) + "\n", Refusal::TooManyRecords,
       10001},
      {"10,001 records, the last without a line end", Repeat(kChannel, 10000) + "x",
       Refusal::TooManyRecords, 10001},
  };
  for (const Case& test : cases) {
    // A size of 1 splits every CR LF pair and every line, and 7 splits at shifting places.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
      SCOPED_TRACE(std::string(test.what) + ", pieces of " + std::to_string(piece));
      const Outcome outcome = Check(test.content, piece);
      EXPECT_EQ(outcome.refusal, test.refusal);
      EXPECT_EQ(outcome.line, test.line);
      if (test.refusal == Refusal::None) {
        EXPECT_EQ(outcome.text, Kept(test.content));
      }
    }
  }
}

// A wrong file is refused at its first NUL byte, overlong line or record too
// many, without taking what follows.
TEST(ListFileCheck, StopsTakingAtTheFirstRefusal) {
  ListFileCheck check;
  const std::string first = kChannel + "\n" + std::string(3000, 'x');
  // The second line passes 2047 characters inside this first read, so Take already refuses.
  EXPECT_FALSE(check.Take(first.data(), first.size()));
  const std::string second(65536, 'y');
  EXPECT_FALSE(check.Take(second.data(), second.size()));
  EXPECT_FALSE(check.Finish());
  EXPECT_EQ(check.Refused(), Refusal::LongLine);
  EXPECT_EQ(check.RefusedLine(), 2u);
  // At most the first line, its LF and 2047 characters of the second line are stored, so neither
  // the 3000 x nor the 65536 y are kept whole.
  EXPECT_LE(check.Text().size(), kChannel.size() + 1 + 2047);
}

}  // namespace
