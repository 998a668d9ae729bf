#include "platform/files/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/files/FileErrors.h"
#include "tests/support/ScratchFolder.h"

namespace files {
namespace {

TEST(LoadFileBytes, ReadsEveryByteOfARegularFileAndNothingElse) {
  testsupport::ScratchFolder folder;
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  testsupport::WriteFileBytes(folder.File("all.txt"), bytes);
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
}  // namespace files
