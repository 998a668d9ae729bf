#include "programlist/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <utility>

#include "programlist/Errors.h"

namespace programlist {
namespace {

// As the kernel, which gives up on a longer chain with ELOOP.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(const char* what, const std::string& path, int reason) {
  throw EFileError(what, path, reason);
}

// The folder part of `path`, with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save to `path` really writes: the end of its chain of symbolic
// links, which need not exist yet. 0, or the errno of a broken chain.
int ResolveTarget(const std::string& path, std::string* target) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = current;
      return 0;
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), link, sizeof link);
    if (length < 0) return errno;
    if (static_cast<size_t>(length) >= sizeof link) return ENAMETOOLONG;
    const std::string next(link, static_cast<size_t>(length));
    // A relative link is taken from the folder the link lies in.
    current = next[0] == '/' ? next : FolderOf(current) + next;
  }
  return ELOOP;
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

// Gives the new file the old one's owner and group where the process may,
// and its permission bits. The set-ID bits stay behind: a list file is never
// a program, and a copy must not gain another user's rights.
void KeepOwnerAndPermissions(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Not the owner's to give: at least the group, when we belong to it.
    (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  fchmod(fd, old.st_mode & 0777);
}

}  // namespace

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  std::string target;
  if (const int error = ResolveTarget(path, &target)) Fail("Cannot create file", path, error);
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) Fail("Cannot create file", path, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) Fail("Cannot create file", path, kNotARegularFile);
  // The rename below would replace even a read-only file; refuse it as
  // overwriting it in place would.
  if (exists && access(target.c_str(), W_OK) != 0) Fail("Cannot create file", path, errno);

  std::string temporary;
  const int fd = CreateTemporaryBeside(FolderOf(target), &temporary);
  if (fd < 0) Fail("Cannot create file", path, errno);

  if (exists) KeepOwnerAndPermissions(fd, old);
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
