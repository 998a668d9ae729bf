// SingleInstance: the mark that an instance of the program runs, and the
// request of a second start to bring that instance to the front.
//
// The running instance listens on a local socket whose name is private to the
// user; a later start that can connect to it knows that an instance runs,
// sends it "raise" and ends. Its existence alone is the mark: the socket goes
// with the process, and one left behind by a killed process is replaced by
// the next instance that finds nobody answering on it. Testing for a running
// instance and listening are two steps, so two starts at the same moment can
// both run, as with any such mark.
#pragma once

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
  // private runtime folder (XDG_RUNTIME_DIR), or, without one, the program's
  // name and the user's id in the shared temporary folder; either way each
  // user has an instance of their own.
  static QString DefaultName(const QString& program);

  // Whether another instance answers on the mark; if it does, it has been
  // asked to come to the front. Needs no event loop.
  bool AskRunningInstanceToRaise();

  // Makes this process the running instance: from now on onRaise runs on the
  // GUI thread whenever a later start asks. Returns false when the mark could
  // not be made; the program then runs without it.
  bool Listen(std::function<void()> onRaise);

 private:
  void ServeConnection();

  QString name_;
  QLocalServer* server_ = nullptr;
  std::function<void()> onRaise_;
};
