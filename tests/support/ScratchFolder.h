// ScratchFolder: a fresh folder for a test's files, and reading and writing
// such files whole.
#pragma once

#include <string>

namespace testsupport {

// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);
// Creates or replaces a file with exactly `bytes`.
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // `name` inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Number of entries in the folder.
  int EntryCount() const;

 private:
  std::string path_;
};

}  // namespace testsupport
