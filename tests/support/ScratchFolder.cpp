/*
 * Gives each test a uniquely named folder under the system temp folder through mkdtemp, removes it
 * with everything in it when the object goes, and reads or writes whole files through binary
 * streams.
 */
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write test file " + path);
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

ScratchFolder::ScratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quorvandel-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why the pattern is a mutable string, and
  // creates the folder for its owner only.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The folder's permissions are reset first so one a test made unwritable can still be emptied;
  // errors are ignored because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

int ScratchFolder::EntryCount() const {
  int count = 0;
  // Counts only the folder's direct entries; the iterator throws when the folder cannot be opened.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
  return count;
}

}  // namespace testsupport
