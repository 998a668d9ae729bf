#include "programlist/TextLines.h"

#include <gtest/gtest.h>

#include "ChannelGridFixture.h"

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

TEST(LoadFileBytes, ReadsEveryByteAndReportsAMissingFile) {
  test::ScratchFolder folder;
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  test::WriteFileBytes(folder.File("all.txt"), bytes);
  std::string loaded;
  ASSERT_TRUE(LoadFileBytes(folder.File("all.txt"), loaded));
  EXPECT_EQ(loaded, bytes);
  EXPECT_FALSE(LoadFileBytes(folder.File("missing.txt"), loaded));
  EXPECT_FALSE(LoadFileBytes(folder.Path(), loaded)) << "a folder is no file";
}

}  // namespace
}  // namespace programlist
