#include "platform/SingleInstance.h"

#include "platform/PrivateFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
// The running instance's answer once its main window is in front, so that
// what the later start shows next is not covered by it.
const QByteArray kRaisedAnswer = QByteArrayLiteral("raised\n");
// How long a second start waits for the running instance; it answers from its
// event loop, so this only matters when that loop is stuck.
const int kConnectTimeoutMs = 2000;

// How long a second start waits for the holder of the lock to answer: it
// may have taken the lock a moment ago and not be listening yet.
const int kHolderAnswerTimeoutMs = 5000;
const int kRetryIntervalMs = 50;

// What lies at the path a local server of this name listens on.
enum class MarkPath { Free, Socket, OtherFile, OthersSocket };

// The path a local server of this name listens on.
QString SocketPath(const QString& name) {
  return name.contains(QLatin1Char('/')) ? name : QDir::tempPath() + QLatin1Char('/') + name;
}

MarkPath LookAtMarkPath(const QString& name) {
  const QString path = SocketPath(name);
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return MarkPath::Free;
  if (!S_ISSOCK(info.st_mode)) return MarkPath::OtherFile;
  return info.st_uid == geteuid() ? MarkPath::Socket : MarkPath::OthersSocket;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name) {}

TSingleInstance::~TSingleInstance() {
  // Closing lets go of the lock. The file stays: removing it could let a
  // start that has it open and one that makes a new one both hold a lock.
  if (lockFd_ >= 0) close(lockFd_);
}

TSingleInstance::TLock TSingleInstance::TakeLock() {
  if (name_.isEmpty()) return TLock::Unavailable;
  const QByteArray path = QFile::encodeName(SocketPath(name_) + QStringLiteral(".lock"));
  int fd = -1;
  do {
    fd = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return TLock::Unavailable;
  // Only a file of this user's own can stand for this user's instance.
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    close(fd);
    return TLock::Unavailable;
  }
  int locked = -1;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? TLock::HeldByAnother : TLock::Unavailable;
  }
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = fd;
  return TLock::Taken;
}

bool TSingleInstance::Claim() {
  QDeadlineTimer deadline(kHolderAnswerTimeoutMs);
  for (;;) {
    switch (TakeLock()) {
      case TLock::Taken:
        return true;
      case TLock::Unavailable:
        return !AskRunningInstanceToRaise();
      case TLock::HeldByAnother:
        if (AskRunningInstanceToRaise() || deadline.hasExpired()) return false;
        QThread::msleep(kRetryIntervalMs);
        break;  // the holder may also have ended meanwhile: the lock is tried again
    }
  }
}

QString TSingleInstance::DefaultName(const QString& program, TPrivateFolder* refused) {
  const QString runtime = UserRuntimeFolder();
  if (!runtime.isEmpty()) return runtime + QLatin1Char('/') + program;
  const TPrivateFolder own = UserPrivateCacheFolder(program);
  if (!own.Usable()) {
    if (refused) *refused = own;
    return QString();
  }
  return own.Path + QLatin1Char('/') + program + QLatin1Char('-') + QSysInfo::machineHostName();
}

bool TSingleInstance::AskRunningInstanceToRaise() {
  // Only a socket of the user's own stands for the user's instance.
  if (name_.isEmpty() || LookAtMarkPath(name_) != MarkPath::Socket) return false;
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kRaiseRequest);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  QDeadlineTimer deadline(kConnectTimeoutMs);
  while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
         socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
  }
  socket.disconnectFromServer();
  return true;
}

bool TSingleInstance::Listen(std::function<void()> onRaise) {
  onRaise_ = std::move(onRaise);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::ServeConnection);
  if (name_.isEmpty()) return false;
  // Listening moves the new socket over whatever lies at the path: only a
  // socket of the user's own may be replaced, never some other file.
  const MarkPath before = LookAtMarkPath(name_);
  if (before == MarkPath::OtherFile || before == MarkPath::OthersSocket) return false;
  if (server_->listen(name_)) return true;
  // This process holds the lock (or, without one, nobody answered on the
  // name), so a socket still lying there was left by an instance that did
  // not end cleanly.
  if (LookAtMarkPath(name_) != MarkPath::Socket) return false;
  QLocalServer::removeServer(name_);
  return server_->listen(name_);
}

void TSingleInstance::ServeConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto serve = [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() != kRaiseRequest) continue;
        if (onRaise_) onRaise_();
        socket->write(kRaisedAnswer);
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, serve);
    serve();  // what arrived before the connection was taken
  }
}
