#include "ListFileCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

const std::string kChannel =
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Kanal\" 7 \"Paket A\"";

// The first bad line of `content` when the file arrives in pieces of `piece`
// bytes.
std::size_t FirstBadLine(const std::string& content, std::size_t piece) {
  ListFileCheck check;
  for (std::size_t at = 0; at < content.size(); at += piece) {
    if (!check.Take(content.data() + at, std::min(piece, content.size() - at))) {
      return check.BadLine();
    }
  }
  check.Finish();
  return check.BadLine();
}

TEST(ListFileCheck, FindsTheFirstLineThatIsNoChannelWhereverTheReadsEnd) {
  struct Case {
    const char* what;
    std::string content;
    std::size_t badLine;
  };
  const Case cases[] = {
      {"empty file", "", 0},
      {"as the editor writes it", kChannel + "\r\n" + kChannel + "\r\n", 0},
      {"empty lines between", "\n" + kChannel + "\r\n\r\n\n" + kChannel + "\n\n", 0},
      {"last line without a line end", kChannel + "\n" + kChannel, 0},
      // The upload drops a lone CR and sends the two parts as one line.
      {"lone CR inside a channel", kChannel.substr(0, 30) + "\r" + kChannel.substr(30) + "\n", 0},
      {"text", kChannel + "\nhello\n", 2},
      {"bad last line without a line end", kChannel + "\n\n" + kChannel + "\nx", 4},
      {"blanks only", kChannel + "\n \n", 2},
      {"NUL in a name", kChannel + "\n" + kChannel.substr(0, 65) + std::string(1, '\0') + "x\"\n",
       2},
      {"NUL after the last line", kChannel + "\n" + std::string(1, '\0'), 2},
      {"upper-case polarity", kChannel + "\n" + kChannel.substr(0, 20) + "H" + kChannel.substr(21),
       2},
  };
  for (const Case& test : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
      SCOPED_TRACE(std::string(test.what) + ", pieces of " + std::to_string(piece));
      EXPECT_EQ(FirstBadLine(test.content, piece), test.badLine);
    }
  }
}

}  // namespace
