// The file a download goes into.
//
// It is checked (and created empty when missing) before the port is touched,
// so that a name that cannot be written fails at once. The lines go into a
// temporary file beside it, which takes the file's place only once the list
// is complete: a wrong port, a silent receiver or one that breaks off in the
// middle never costs the user the list saved before, and leaves no temporary
// file behind. A file that its user may write in a folder that takes no new
// file from him (his own list in a folder of root's, say) cannot be replaced
// so: the list is kept in memory until it is complete and then written over
// the file, which it opened at the start. A device or a FIFO named as the
// output has no content to keep and cannot be replaced by a file; it gets the
// lines directly.
#pragma once

#include "platform/files/FileReplace.h"

#include <memory>
#include <string>

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Checks the file at `name` and prepares the writing. False, with errno
  // set, when it cannot be written.
  bool Open(const std::string& name);

  // Writes one record line with CR LF. False, with errno set, when it
  // cannot be written.
  bool WriteRecord(const char* line, std::size_t length);

  // The list is complete: it takes the file's place. False, with errno set,
  // when it cannot.
  bool Complete();

 private:
  std::unique_ptr<files::FileReplacement> replacement_;
  int fd_ = -1;         // a device, or the file the list is written over
  bool held_ = false;   // whether the lines wait in `list_` for the end
  std::string list_;    // the lines received, when they wait
  std::string record_;  // the line being written, with its line end
};
