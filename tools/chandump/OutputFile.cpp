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

// Writes `bytes` over the file `fd` from its start and cuts off what it held
// beyond them, through to the disk. False with errno set. The room is taken
// first, so that a full disk refuses before the old list is touched.
bool WriteOver(int fd, const std::string& bytes) {
  if (!bytes.empty()) {
    const int error = posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
      errno = error;
      return false;
    }
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

// The errno value for a failure of the replacement.
int ErrnoOf(const files::EFileError& error) {
  return error.Reason() > 0 ? error.Reason() : EIO;
}

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) close(fd_);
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
  fd_ = fd;
  if (!S_ISREG(info.st_mode)) return true;
  try {
    replacement_ = std::make_unique<files::FileReplacement>(name);
  } catch (const files::EFileError&) {
    // No temporary file can be made beside it; the file is ours to write.
    held_ = true;
    return true;
  }
  close(fd_);
  fd_ = -1;
  return true;
}

bool OutputFile::WriteRecord(const char* line, std::size_t length) {
  if (held_) {
    list_.append(line, length).append("\r\n");
    return true;
  }
  record_.assign(line, length).append("\r\n");
  if (fd_ >= 0) return WriteAll(fd_, record_.data(), record_.size());
  try {
    replacement_->Write(record_);
  } catch (const files::EFileError& error) {
    errno = ErrnoOf(error);
    return false;
  }
  return true;
}

bool OutputFile::Complete() {
  if (held_) return WriteOver(fd_, list_);
  if (fd_ >= 0) return true;
  try {
    replacement_->Commit();
  } catch (const files::EFileError& error) {
    errno = ErrnoOf(error);
    return false;
  }
  return true;
}
