#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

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

QString UserPrivateCacheFolder(const QString& program) {
  const QString home = CacheHome();
  const QString folder = home + QLatin1Char('/') + program;
  const QByteArray path = QFile::encodeName(folder);
  QDir().mkpath(home);
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return QString();
  // Looked at through the folder itself, never through a link in its place.
  const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return QString();
  struct stat st {};
  bool own = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
  if (own && (st.st_mode & 0777) != 0700) {
    own = fchmod(fd, 0700) == 0 && fstat(fd, &st) == 0 && OwnPrivateFolder(st);
  }
  close(fd);
  return own ? folder : QString();
}
