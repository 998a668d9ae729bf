#include "programlist/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "programlist/Errors.h"

namespace programlist {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
  throw EFileError(std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

// The file a save to `path` really replaces: the target of a symbolic link,
// else `path` itself.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// The folder part of `path`, with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a new, empty file with a fresh name in `folder` and returns its
// descriptor (-1 with errno set on failure); on success *name receives its
// path.
int CreateTemporaryBeside(const std::string& folder, std::string* name) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = folder + ".quorvandel-";
    for (int i = 0; i < 10; ++i) candidate += kDigits[random() % 36];
    candidate += ".tmp";
    // 0666 so that the umask decides, as for any newly saved file.
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *name = std::move(candidate);
      return fd;
    }
    // Nothing may run between the failed open and the caller's look at errno.
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Writes all of `bytes` to fd; returns 0, or the errno of the failure.
int WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Gives the new file the old one's permission bits, when there is an old one.
void KeepPermissions(int fd, const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) fchmod(fd, info.st_mode & 07777);
}

}  // namespace

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  const std::string target = ResolveTarget(path);
  // The rename below would replace even a read-only file; refuse it as
  // overwriting it in place would.
  if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) {
    Fail("Cannot create file", path, errno);
  }
  std::string temporary;
  const int fd = CreateTemporaryBeside(FolderOf(target), &temporary);
  if (fd < 0) Fail("Cannot create file", path, errno);

  KeepPermissions(fd, target);
  int error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail("Cannot write file", path, error);
  }
}

}  // namespace programlist
