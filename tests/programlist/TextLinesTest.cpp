#include "programlist/TextLines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "ChannelGridFixture.h"
#include "programlist/Errors.h"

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

TEST(LoadFileBytes, ReadsEveryByteOfARegularFileAndNothingElse) {
  test::ScratchFolder folder;
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  test::WriteFileBytes(folder.File("all.txt"), bytes);
  std::string loaded;
  ASSERT_EQ(LoadFileBytes(folder.File("all.txt"), loaded), 0);
  EXPECT_EQ(loaded, bytes);
  EXPECT_EQ(CheckFileReadable(folder.File("all.txt")), 0);

  // A FIFO without a writer would block an open for reading for good, and
  // /dev/zero would fill the memory: neither is waited for or read.
  ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
  const std::pair<std::string, int> refused[] = {
      {folder.File("missing.txt"), ENOENT},
      {folder.Path(), EISDIR},
      {folder.File("fifo"), kNotARegularFile},
      {"/dev/zero", kNotARegularFile},
  };
  for (const auto& [path, reason] : refused) {
    EXPECT_EQ(LoadFileBytes(path, loaded), reason) << path;
    EXPECT_EQ(CheckFileReadable(path), reason) << path;
  }
}
}  // namespace
}  // namespace programlist
