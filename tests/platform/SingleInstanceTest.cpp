#include "platform/SingleInstance.h"
#include "tests/support/EventWait.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

class SingleInstanceTest : public testing::Test {
 protected:
  QTemporaryDir dir_;
  // A full path keeps the mark inside this test's own folder.
  QString Name() const { return dir_.filePath("mark"); }

  // Starts the instance that listens, counting the requests to raise it.
  void Listen(TSingleInstance& instance) {
    EXPECT_FALSE(instance.AskRunningInstanceToRaise());
    ASSERT_TRUE(instance.Listen([this] { ++raised_; }));
  }
  // A later start: it must find the running instance, which is raised once more.
  void ExpectLaterStartRaises() {
    const int before = raised_;
    EXPECT_TRUE(TSingleInstance(Name()).AskRunningInstanceToRaise());
    EXPECT_TRUE(ProcessEventsUntil([&] { return raised_ == before + 1; }));
  }

  int raised_ = 0;
};

TEST_F(SingleInstanceTest, FirstStartFindsNobodyAndSecondStartRaisesTheFirst) {
  TSingleInstance first(Name());
  Listen(first);
  ExpectLaterStartRaises();
  ExpectLaterStartRaises();
}

TEST_F(SingleInstanceTest, TheMarkGoesWithTheInstance) {
  {
    TSingleInstance first(Name());
    ASSERT_TRUE(first.Listen([] {}));
  }
  TSingleInstance next(Name());
  EXPECT_FALSE(next.AskRunningInstanceToRaise());
  EXPECT_TRUE(next.Listen([] {}));
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledInstanceIsTakenOver) {
  // A bound socket closed without removing its file: what a killed instance leaves.
  const QByteArray path = Name().toLocal8Bit();
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  close(fd);

  TSingleInstance next(Name());
  Listen(next);
  ExpectLaterStartRaises();
}

TEST_F(SingleInstanceTest, AnOrdinaryFileOfTheSameNameIsNeverRemoved) {
  QFile file(Name());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a socket");
  file.close();

  TSingleInstance next(Name());
  EXPECT_FALSE(next.Listen([] {}));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "not a socket");
}

TEST(SingleInstanceName, LiesInTheUsersRuntimeFolderOrCarriesTheUserId) {
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), runtime.path() + "/Quorvandel");
  qputenv("XDG_RUNTIME_DIR", runtime.filePath("missing").toLocal8Bit());
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), "Quorvandel-" + QString::number(getuid()));
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), "Quorvandel-" + QString::number(getuid()));
  if (!saved.isEmpty()) qputenv("XDG_RUNTIME_DIR", saved);
}

TEST_F(SingleInstanceTest, OnlyOneClaimHoldsTheLockAndALaterClaimRaisesTheHolder) {
  {
    TSingleInstance first(Name());
    ASSERT_TRUE(first.Claim());
    ASSERT_TRUE(first.Listen([this] { ++raised_; }));
    EXPECT_FALSE(TSingleInstance(Name()).Claim());
    EXPECT_TRUE(ProcessEventsUntil([&] { return raised_ == 1; }));
    EXPECT_FALSE(TSingleInstance(Name()).Claim());
    EXPECT_TRUE(ProcessEventsUntil([&] { return raised_ == 2; }));
  }
  // The lock file stays behind, as after a crash; the next start takes it.
  EXPECT_TRUE(QFile::exists(Name() + ".lock"));
  TSingleInstance next(Name());
  EXPECT_TRUE(next.Claim());
  EXPECT_TRUE(next.Listen([] {}));
}

TEST_F(SingleInstanceTest, WithoutALockOfItsOwnAClaimGoesByWhoAnswers) {
  // What another user could leave in the shared temporary folder: a lock
  // path that is no file of ours.
  ASSERT_TRUE(QDir().mkpath(Name() + ".lock"));
  TSingleInstance first(Name());
  ASSERT_TRUE(first.Claim());  // nobody answers
  ASSERT_TRUE(first.Listen([this] { ++raised_; }));
  EXPECT_FALSE(TSingleInstance(Name()).Claim());
  EXPECT_TRUE(ProcessEventsUntil([&] { return raised_ == 1; }));
}

}  // namespace
