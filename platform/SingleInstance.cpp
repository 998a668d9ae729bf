#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
// How long a second start waits for the running instance; it answers from its
// event loop, so this only matters when that loop is stuck.
const int kConnectTimeoutMs = 2000;

// What lies at the path a local server of this name listens on.
enum class MarkPath { Free, Socket, OtherFile };

MarkPath LookAtMarkPath(const QString& name) {
  const QString path =
      name.contains(QLatin1Char('/')) ? name : QDir::tempPath() + QLatin1Char('/') + name;
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return MarkPath::Free;
  return S_ISSOCK(info.st_mode) ? MarkPath::Socket : MarkPath::OtherFile;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name) {}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::DefaultName(const QString& program) {
  // Only the user can create files in the runtime folder, so nobody else can
  // put a socket of that name in the way.
  const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeFolder.isEmpty() && QFileInfo(runtimeFolder).isDir()) {
    return runtimeFolder + QLatin1Char('/') + program;
  }
  return program + QLatin1Char('-') + QString::number(getuid());
}

bool TSingleInstance::AskRunningInstanceToRaise() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kRaiseRequest);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

bool TSingleInstance::Listen(std::function<void()> onRaise) {
  onRaise_ = std::move(onRaise);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::ServeConnection);
  // Listening moves the new socket over whatever lies at the path: only a
  // socket may be replaced, never some other file of that name.
  if (LookAtMarkPath(name_) == MarkPath::OtherFile) return false;
  if (server_->listen(name_)) return true;
  // Nobody answered on the name before (AskRunningInstanceToRaise), so a socket
  // still lying there was left by an instance that did not end cleanly.
  if (LookAtMarkPath(name_) != MarkPath::Socket) return false;
  QLocalServer::removeServer(name_);
  return server_->listen(name_);
}

void TSingleInstance::ServeConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto serve = [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() == kRaiseRequest && onRaise_) onRaise_();
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, serve);
    serve();  // what arrived before the connection was taken
  }
}
