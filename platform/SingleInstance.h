// SingleInstance: the mark that an instance of the program runs, and the
// request of a second start to bring that instance to the front.
//
// Who runs is decided by a lock: a file beside the socket, locked for as long
// as the running instance lives. Taking the lock is one atomic step, so of
// two starts at the same moment exactly one gets it; the system lets go of it
// when the process ends, a crash included, so a lock left behind is simply
// taken by the next start. Only the holder listens on a local socket; a later
// start connects to it, sends "raise", waits until the running instance has
// come to the front and ends. A socket left by a killed holder is replaced by
// the next one. Lock and socket lie in a folder that only the user can write
// to (platform/PrivateFolder), and a lock file or socket that is not the
// user's own is never trusted.
#pragma once

#include "platform/PrivateFolder.h"

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

class TSingleInstance : public QObject {
  Q_OBJECT

 public:
  // The mark named name (see DefaultName); nothing happens before the calls below.
  explicit TSingleInstance(const QString& name, QObject* parent = nullptr);
  ~TSingleInstance() override;

  // The name for program: a socket named after the program in the user's
  // runtime folder (UserRuntimeFolder), or, without one, named after the
  // program and the machine in the program's private cache folder
  // (UserPrivateCacheFolder), as a home folder may be shared by machines.
  // Either way each user has an instance of their own. "" when neither
  // folder can be had: the program then runs without a mark, and *refused
  // (when given) is the cache folder and why it cannot be used.
  static QString DefaultName(const QString& program, TPrivateFolder* refused = nullptr);

  // Decides whether this process is the running instance. True: it holds
  // the lock now and should Listen, or there is no mark to go by (no name, or
  // a lock path that is no file of the user's own) and no instance of the
  // user's own answers. False: another instance holds it; that one has been
  // asked to come to the front (when it answered within a few seconds; it
  // may still be starting). Needs no event loop.
  bool Claim();

  // Whether another instance answers on the mark, on a socket of the user's
  // own; if it does, it has been asked to come to the front, and the call
  // returns once it has (or after a few seconds without its answer). Needs
  // no event loop.
  bool AskRunningInstanceToRaise();

  // Makes this process the running instance (after Claim): from now on
  // onRaise runs on the GUI thread whenever a later start asks. Returns false
  // when the socket could not be made; later starts then find the lock held
  // and nobody answering.
  bool Listen(std::function<void()> onRaise);

 private:
  enum class TLock { Taken, HeldByAnother, Unavailable };
  TLock TakeLock();
  void ServeConnection();

  QString name_;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
  std::function<void()> onRaise_;
};
