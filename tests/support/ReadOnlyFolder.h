// ReadOnlyFolder: makes a folder take no new file while it lives, for the
// tests of a save into such a folder.
//
// Permission bits do not stop root, so a test run as root marks the folder
// immutable instead (the file system must support it; ext4 does, tmpfs does
// not). Done() tells whether the folder could be made read-only; a test skips
// without it. The folder is writable again when the object goes.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testsupport {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    if (geteuid() == 0) {
      immutable_ = SetImmutable(true);
    } else {
      unwritable_ = chmod(path_.c_str(), 0555) == 0;
    }
  }
  ~ReadOnlyFolder() {
    if (immutable_) SetImmutable(false);
    if (unwritable_) chmod(path_.c_str(), 0755);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Done() const { return immutable_ || unwritable_; }

 private:
  // Sets or clears the folder's immutable attribute; whether that worked.
  bool SetImmutable(bool on) const {
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
  }

  std::string path_;
  bool immutable_ = false;
  bool unwritable_ = false;
};

}  // namespace testsupport
