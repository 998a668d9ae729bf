#include "OutputFile.h"

#include "platform/files/FileErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>

namespace {

// Writes all of `length` bytes to `fd`. False with errno set.
bool WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t done = write(fd, bytes, length);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    bytes += done;
    length -= static_cast<std::size_t>(done);
  }
  return true;
}

// The errno value for a failure of the replacement.
int ErrnoOf(const files::EFileError& error) {
  return error.Reason() > 0 ? error.Reason() : EIO;
}

}  // namespace

OutputFile::~OutputFile() {
  if (device_ >= 0) close(device_);
}

bool OutputFile::Open(const std::string& name) {
  int fd;
  do {
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    device_ = fd;
    return true;
  }
  close(fd);
  try {
    replacement_ = std::make_unique<files::FileReplacement>(name);
  } catch (const files::EFileError& error) {
    errno = ErrnoOf(error);
    return false;
  }
  return true;
}

bool OutputFile::WriteRecord(const char* line, std::size_t length) {
  record_.assign(line, length).append("\r\n");
  if (device_ >= 0) return WriteAll(device_, record_.data(), record_.size());
  try {
    replacement_->Write(record_);
  } catch (const files::EFileError& error) {
    errno = ErrnoOf(error);
    return false;
  }
  return true;
}

bool OutputFile::Complete() {
  if (device_ >= 0) return true;
  try {
    replacement_->Commit();
  } catch (const files::EFileError& error) {
    errno = ErrnoOf(error);
    return false;
  }
  return true;
}
