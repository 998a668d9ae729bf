// FileErrors: why a file could not be read or written, and the exception that
// carries it out of a save.
//
// The exception stands in for the platform's file exception class: the
// editor's exception handler shows what() with the application title as
// caption.
#pragma once

#include <stdexcept>
#include <string>

namespace files {

// Why a file could not be read or written: an errno value (ENOENT, EACCES,
// EISDIR, ENOSPC, ...) or this one, for a path that names a device, a FIFO or
// a socket where a regular file belongs.
constexpr int kNotARegularFile = -1;

// The system's own text for a reason: strerror for an errno value.
std::string FileReasonText(int reason);

// A file could not be created or written; what() names the file and the
// operating system's reason, e.g. "Cannot create file \"/x/y.txt\". No such
// file or directory". Path() and Reason() give the two apart, so the editor
// can say the same in the user's language.
class EFileError : public std::runtime_error {
 public:
  EFileError(const std::string& what, const std::string& path, int reason,
             const std::string& unwritableFolder = std::string())
      : std::runtime_error(what + " \"" + path + "\". " + FileReasonText(reason)),
        path_(path),
        reason_(reason),
        unwritableFolder_(unwritableFolder) {}

  const std::string& Path() const { return path_; }
  int Reason() const { return reason_; }
  // The folder, when the save failed because it would not take a new file:
  // a save replaces the file in one step through a new file beside it, so
  // the folder must be writable even where the file is. Empty otherwise.
  const std::string& UnwritableFolder() const { return unwritableFolder_; }

 private:
  std::string path_;
  int reason_;
  std::string unwritableFolder_;
};

}  // namespace files
