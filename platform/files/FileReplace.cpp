#include "platform/files/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <string_view>
#include <utility>

#include "platform/files/FileErrors.h"

namespace files {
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

// The temporary files of saves to a target are hidden beside it and named
// after it: "." + its name + ".quorvandel-" + ten characters from 0-9 and a-z
// + ".tmp". A save that is killed part way leaves one behind; the next
// successful save of the same file knows it by that name. A name this exact
// is never one a user gives a file. A save holds a lock on its temporary file
// until it lies at the target, so that a save running beside it never takes
// it for a leftover; the system drops the lock of a save that was killed.
constexpr char kTemporaryMark[] = ".quorvandel-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr size_t kRandomLength = 10;
constexpr char kRandomDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
// The longest file name the usual file systems take.
constexpr size_t kMaxNameBytes = 255;

// The file name part of `path`.
std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What every temporary name of saves to `target` begins with. A long name
// is cut so that the temporary name still fits.
std::string TemporaryPrefix(const std::string& target) {
  std::string name = NameOf(target);
  const size_t room =
      kMaxNameBytes - 1 - (sizeof kTemporaryMark - 1) - kRandomLength - (sizeof kTemporaryEnd - 1);
  if (name.size() > room) name.resize(room);
  return "." + name + kTemporaryMark;
}

// Whether `entry` is a temporary name made from `prefix`.
bool IsTemporaryName(const std::string& entry, const std::string& prefix) {
  const size_t endLength = sizeof kTemporaryEnd - 1;
  if (entry.size() != prefix.size() + kRandomLength + endLength) return false;
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < prefix.size() + kRandomLength; ++i) {
    const char c = entry[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  }
  return entry.compare(prefix.size() + kRandomLength, endLength, kTemporaryEnd) == 0;
}

// Whether the name at `path` still stands for the open file `fd`.
bool NameStillHolds(const std::string& path, int fd) {
  struct stat named {}, opened {};
  return lstat(path.c_str(), &named) == 0 && fstat(fd, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Creates a new, empty temporary file for a save to `target` beside it, with
// the permission bits `mode` (the umask may narrow them further), and
// returns its descriptor (-1 with errno set on failure); on success *name
// receives its path. Never waits: a name whose lock cannot be taken at once
// is given up for another.
int CreateTemporaryBeside(const std::string& target, mode_t mode, std::string* name) {
  std::random_device seed;
  std::mt19937 random(seed());
  const std::string start = FolderOf(target) + TemporaryPrefix(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = start;
    for (size_t i = 0; i < kRandomLength; ++i) candidate += kRandomDigits[random() % 36];
    candidate += kTemporaryEnd;
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      // Nothing may run between the failed open and the caller's look at errno.
      if (errno != EEXIST) return -1;
      continue;
    }
    // Marks the file as in use. A save cleaning up beside this one may have
    // taken it for a leftover before the lock: then it is gone. Someone who
    // opened it in that moment and holds a lock on it must not make the
    // save wait: the file is given up.
    int locked = -1;
    do {
      locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    struct stat info {};
    if (locked == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
      *name = std::move(candidate);
      return fd;
    }
    if (locked != 0 && NameStillHolds(candidate, fd)) unlink(candidate.c_str());
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// Removes the entry of `dir` when it is a leftover: a regular file of this
// user with no other link, whose save no longer holds it. It is removed
// under the lock, so a save that has just created it and waits for the lock
// finds it gone and takes another name.
void RemoveIfAbandoned(int dir, const char* entry) {
  const int fd = openat(dir, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
      info.st_nlink == 1 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    unlinkat(dir, entry, 0);
  }
  close(fd);
}

// Removes what earlier saves to `target` that were killed part way left
// behind. Only regular files of this user with no other link and no save
// still writing them are taken, so that nothing but such a leftover can ever
// go; what cannot be removed stays.
void RemoveLeftovers(const std::string& target) {
  const std::string folder = FolderOf(target);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    RemoveIfAbandoned(dirfd(dir), entry->d_name);
  }
  closedir(dir);
}

// The folder a failed save names to the user: `target`'s, absolute where the
// target is a bare name.
std::string FolderForMessage(const std::string& target) {
  std::string folder = FolderOf(target);
  if (folder.size() > 1) folder.pop_back();  // the trailing slash, but not of "/"
  if (!folder.empty()) return folder;
  char here[PATH_MAX];
  return getcwd(here, sizeof here) != nullptr ? std::string(here) : std::string(".");
}

// Writes all of `bytes` to fd; returns 0, or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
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
//
// The bits are set only once the group is settled, since until then the
// file has the saver's group. A group the new file cannot have keeps its
// bits to itself: given to the saver's group they would open the list to
// users the old file kept out, and the old group's members, who now count
// as others, get no more than both classes allowed them before.
void KeepOwnerAndPermissions(int fd, const struct stat& old) {
  bool groupKept = fchown(fd, old.st_uid, old.st_gid) == 0;
  // Not the owner's to give: at least the group, when we belong to it.
  if (!groupKept) groupKept = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  mode_t mode = old.st_mode & 0777;
  if (!groupKept) mode = (mode & 0700) | (mode & (mode >> 3) & 0007);
  fchmod(fd, mode);
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(path) {
  if (const int error = ResolveTarget(path, &target_)) Fail("Cannot create file", path, error);
  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) Fail("Cannot create file", path, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) Fail("Cannot create file", path, kNotARegularFile);
  // The rename in Commit would replace even a read-only file; refuse it as
  // overwriting it in place would.
  if (exists && access(target_.c_str(), W_OK) != 0) Fail("Cannot create file", path, errno);

  // Nobody may open the temporary file who could not open the file it
  // becomes: it is created with no more than the old file's owner bits, and
  // gets the old file's group and other bits only once it has the old
  // file's group. A new file gets what the umask allows.
  const mode_t mode = exists ? (old.st_mode & 0700) : 0666;
  fd_ = CreateTemporaryBeside(target_, mode, &temporary_);
  if (fd_ < 0) {
    const int error = errno;
    // The file may be writable, but its folder takes no new file.
    const bool folderRefused = error == EACCES || error == EPERM;
    throw EFileError("Cannot create file", path, error,
                     folderRefused ? FolderForMessage(target_) : std::string());
  }
  if (exists) KeepOwnerAndPermissions(fd_, old);
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
  if (const int error = WriteAll(fd_, bytes)) Fail("Cannot write file", path_, error);
}

void FileReplacement::Commit() {
  int error = fsync(fd_) != 0 ? errno : 0;
  // Renamed while still open, so that its lock holds until it lies at the
  // target; fsync has already seen the bytes on disk.
  if (error == 0 && rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  close(fd_);
  fd_ = -1;
  if (error != 0) Fail("Cannot write file", path_, error);
  temporary_.clear();
  RemoveLeftovers(target_);
}

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  FileReplacement replacement(path);
  replacement.Write(bytes);
  replacement.Commit();
}

}  // namespace files
