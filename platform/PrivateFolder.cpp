#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

using Problem = TPrivateFolderProblem;

// Whether st describes a folder of this user's own that nobody else may use.
bool OwnPrivateFolder(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0777) == 0700;
}

// The user's cache home: $XDG_CACHE_HOME when absolute, else ~/.cache.
QString CacheHome() {
  QString base = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.cache");
  return base;
}

// An open descriptor, closed when it goes.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

void Refuse(TPrivateFolder& folder, Problem problem, int error = 0) {
  folder.Problem = problem;
  folder.Error = error;
}

// The link `name` in the cache home: it stands for the folder only when
// nobody but the user could have made it or could replace it later, and it
// leads to a folder of the user's own with mode 0700, which is left as it is.
void CheckLink(int home, const char* name, const struct stat& link, TPrivateFolder& folder) {
  if (link.st_uid != geteuid()) return Refuse(folder, Problem::OthersLink);
  struct stat st {};
  if (fstat(home, &st) != 0) return Refuse(folder, Problem::CannotOpen, errno);
  if (st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return Refuse(folder, Problem::LinkInSharedFolder);
  }
  // What the link leads to, looked at through a descriptor of its own.
  const TDescriptor target(openat(home, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (target.Get() < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR || error == ELOOP) {
      return Refuse(folder, Problem::LinkToNoFolder);
    }
    return Refuse(folder, Problem::CannotOpen, error);
  }
  if (fstat(target.Get(), &st) != 0) return Refuse(folder, Problem::CannotOpen, errno);
  if (st.st_uid != geteuid()) return Refuse(folder, Problem::LinkToOthersFolder);
  if (!OwnPrivateFolder(st)) {
    folder.Mode = st.st_mode & 0777;
    return Refuse(folder, Problem::LinkToOpenFolder);
  }
}

// The folder `name` in the cache home (entry says what lay there, not
// following a link): used when it is a folder of the user's own, narrowed to
// mode 0700 first.
void CheckFolder(int home, const char* name, const struct stat& entry, TPrivateFolder& folder) {
  if (!S_ISDIR(entry.st_mode)) return Refuse(folder, Problem::NotAFolder);
  const TDescriptor fd(openat(home, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.Get() < 0) {
    const int error = errno;
    if (entry.st_uid != geteuid()) return Refuse(folder, Problem::OthersFolder);
    return Refuse(folder, Problem::CannotOpen, error);
  }
  struct stat st {};
  if (fstat(fd.Get(), &st) != 0) return Refuse(folder, Problem::CannotOpen, errno);
  if (!S_ISDIR(st.st_mode)) return Refuse(folder, Problem::NotAFolder);
  if (st.st_uid != geteuid()) return Refuse(folder, Problem::OthersFolder);
  if ((st.st_mode & 0777) != 0700 && fchmod(fd.Get(), 0700) != 0) {
    return Refuse(folder, Problem::CannotOpen, errno);
  }
}

}  // namespace

QString UserRuntimeFolder() {
  const QString folder = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
  if (!QDir::isAbsolutePath(folder)) return QString();
  struct stat st {};
  if (lstat(QFile::encodeName(folder).constData(), &st) != 0 || !OwnPrivateFolder(st)) {
    return QString();
  }
  return folder;
}

TPrivateFolder UserPrivateCacheFolder(const QString& program) {
  const QString home = CacheHome();
  TPrivateFolder folder;
  folder.Path = home + QLatin1Char('/') + program;
  std::error_code made;
  std::filesystem::create_directories(QFile::encodeName(home).toStdString(), made);
  if (made) {
    Refuse(folder, Problem::CannotMake, made.value());
    return folder;
  }
  // Everything below is looked up from this descriptor of the cache home.
  const TDescriptor cache(
      open(QFile::encodeName(home).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (cache.Get() < 0) {
    Refuse(folder, Problem::CannotOpen, errno);
    return folder;
  }
  const QByteArray name = QFile::encodeName(program);
  if (mkdirat(cache.Get(), name.constData(), 0700) != 0 && errno != EEXIST) {
    Refuse(folder, Problem::CannotMake, errno);
    return folder;
  }
  struct stat entry {};
  if (fstatat(cache.Get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    Refuse(folder, Problem::CannotOpen, errno);
  } else if (S_ISLNK(entry.st_mode)) {
    CheckLink(cache.Get(), name.constData(), entry, folder);
  } else {
    CheckFolder(cache.Get(), name.constData(), entry, folder);
  }
  return folder;
}
