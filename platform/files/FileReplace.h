// FileReplace: saving a file so that a failed save never costs the old one.
//
// The new content goes into a temporary file beside the target and is flushed
// to the disk; only then is it renamed over the target, which the file system
// does in one step. Until that step the old file stays as it was, so a full
// disk or an I/O error part way leaves the user's previous save intact.
//
// The temporary file is hidden and named after the target, so that one left
// behind by a save that was killed part way is known again: the next
// successful save of the same file removes it. A save that fails removes its
// own temporary file.
//
// Only a regular file is ever replaced: a symbolic link is followed to the
// file it names, and when that is a device, a FIFO, a socket or a folder the
// save is refused, since renaming over it would put an ordinary file in the
// place of the node.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Makes the file at `path` hold exactly `bytes`, creating it if need be.
// A symbolic link at `path` (or a chain of them) is followed and its target
// replaced or created. The new file keeps the old one's permission bits
// (without set-user-ID and set-group-ID) and, where the process may set them,
// its owner and group. When it cannot have the old group, it gets no group
// bits, and no other bit the old group lacked: it is open to nobody the old
// file kept out. Throws EFileError naming `path` and the reason when the
// target is no regular file (EISDIR for a folder, kNotARegularFile for the
// rest) or when the file cannot be created or written (a missing folder, no
// write permission on the file or its folder, a full disk); the file at
// `path` is then untouched and no temporary file is left behind. When the
// folder takes no new file (no write permission) the error names the folder
// (EFileError::UnwritableFolder).
void ReplaceFileContents(const std::string& path, const std::string& bytes);

// The same replacement for content that comes piece by piece (a download):
// the pieces go into the temporary file as they come, and the file at the
// path is replaced only by Commit. A replacement destroyed without a
// successful Commit removes its temporary file and leaves the file at the
// path as it was.
class FileReplacement {
 public:
  // Checks the target and creates the temporary file beside it. Throws
  // EFileError for the reasons ReplaceFileContents gives.
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Appends `bytes` to the new content. Throws EFileError ("Cannot write
  // file") when they cannot be written; the replacement is then of no use.
  void Write(std::string_view bytes);

  // Puts the new content in place of the file at the path, once. Throws
  // EFileError when it cannot; the file at the path then stays as it was.
  void Commit();

 private:
  std::string path_;       // as the caller named it, for the messages
  std::string target_;     // the file the path's links lead to
  std::string temporary_;  // empty once it lies at the target
  int fd_ = -1;
};

}  // namespace files
