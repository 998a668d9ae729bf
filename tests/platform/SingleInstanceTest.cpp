#include "platform/SingleInstance.h"
#include "tests/support/EnvironmentValue.h"
#include "tests/support/EventWait.h"
#include "tests/support/OtherUser.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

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

// Mode bits of a path, not following a link.
mode_t ModeOf(const QString& path) {
  struct stat info {};
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
  return info.st_mode & 07777;
}

using test::EnvironmentValue;

// The mark lies in a folder that only the user can write to: the runtime
// folder where it is the user's own with mode 0700, else the program's own
// folder in the cache home, made with mode 0700; never in a shared folder.
TEST(SingleInstanceName, LiesInAFolderOnlyTheUserCanWriteTo) {
  QTemporaryDir dir;
  const QString runtime = dir.filePath("runtime");
  ASSERT_EQ(mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
  const QString wide = dir.filePath("wide");
  ASSERT_EQ(mkdir(QFile::encodeName(wide).constData(), 0700), 0);
  ASSERT_EQ(chmod(QFile::encodeName(wide).constData(), 0755), 0);
  const QString linked = dir.filePath("linked");
  ASSERT_EQ(symlink("runtime", QFile::encodeName(linked).constData()), 0);
  const QString cacheHome = dir.filePath("cache");
  EnvironmentValue cache("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
  const QString fallback = cacheHome + "/Quorvandel/Quorvandel-" + QSysInfo::machineHostName();

  const struct {
    QByteArray runtimeDir;
    QString name;
  } cases[] = {
      {QFile::encodeName(runtime), runtime + "/Quorvandel"},
      {QFile::encodeName(wide), fallback},                  // others may read it
      {QFile::encodeName(linked), fallback},                // a link, not the folder
      {QFile::encodeName(dir.filePath("missing")), fallback},
      {"relative/runtime", fallback},
      {"", fallback},                                       // not set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runtimeDir.toStdString());
    EnvironmentValue runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
    EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), c.name);
  }
  EXPECT_EQ(ModeOf(cacheHome + "/Quorvandel"), 0700u);

  // A folder of the user's own that others could write to is closed first;
  // a link in its place is used only when it leads to a folder of the user's
  // own with mode 0700, and that folder is never changed.
  EnvironmentValue noRuntime("XDG_RUNTIME_DIR", "");
  ASSERT_EQ(chmod(QFile::encodeName(cacheHome + "/Quorvandel").constData(), 0777), 0);
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), fallback);
  EXPECT_EQ(ModeOf(cacheHome + "/Quorvandel"), 0700u);
  ASSERT_TRUE(QDir(cacheHome + "/Quorvandel").removeRecursively());
  ASSERT_EQ(symlink(QFile::encodeName(wide).constData(),
                    QFile::encodeName(cacheHome + "/Quorvandel").constData()),
            0);
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), "");
  EXPECT_EQ(ModeOf(wide), 0755u) << "the link's target is left alone";
  ASSERT_EQ(chmod(QFile::encodeName(wide).constData(), 0700), 0);
  ASSERT_EQ(chmod(QFile::encodeName(cacheHome).constData(), 0755), 0);  // whatever the umask
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"),
            cacheHome + "/Quorvandel/Quorvandel-" + QSysInfo::machineHostName());
}

// Where no mark can be had, the program still runs: nobody stands in for it.
TEST(SingleInstanceName, WithoutANameTheProgramRunsWithoutAMark) {
  TSingleInstance unmarked{QString()};
  EXPECT_TRUE(unmarked.Claim());
  EXPECT_FALSE(unmarked.AskRunningInstanceToRaise());
  EXPECT_FALSE(unmarked.Listen([] {}));
}

// In a folder that another user can write to (only root can set that up
// for real), that user's socket and lock file are never trusted: the start
// runs, and the other user's socket hears nothing from it.
TEST_F(SingleInstanceTest, AnotherUsersSocketAndLockFileAreNotTrusted) {
  std::string whyNot;
  const auto other = test::OtherUser(&whyNot);
  if (!other) GTEST_SKIP() << whyNot;
  const QString shared = dir_.filePath("shared");
  ASSERT_EQ(mkdir(QFile::encodeName(shared).constData(), 0700), 0);
  ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
  ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
  const QByteArray name = QFile::encodeName(shared + "/mark");

  test::OtherUserProcess squatter(*other, test::SquatOnInstanceMark(name.toStdString(), 0644));
  ASSERT_TRUE(squatter.WaitUntilReady());

  TSingleInstance start(QFile::decodeName(name));
  EXPECT_TRUE(start.Claim());
  EXPECT_FALSE(start.AskRunningInstanceToRaise());
  EXPECT_FALSE(start.Listen([] {})) << "another user's socket is not replaced";
  EXPECT_EQ(squatter.Finish(), 0) << "the other user's socket was asked";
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
