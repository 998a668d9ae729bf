/*
 * Checks that only one instance holds a name: the first finds nobody and listens, and each later
 * instance that asks makes the first's raise callback run. That callback runs only when the Qt
 * event loop delivers the request, so the tests pump events until the count changes. Each test
 * keeps its mark in a temporary folder of its own. Other tests show that the name is freed when an
 * instance is destroyed, that a socket file left unremoved is taken over, and how DefaultName
 * chooses between the runtime folder and a user-id suffix.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Runs the event loop until done() holds or a generous deadline passes.
template <typename Pred>
bool ProcessEventsUntil(Pred done) {
  // 10000 ms in all, with each pass handling events for at most 50 ms.
  QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Checked again, so a condition that became true during the last pass still counts as success.
  return done();
}

class SingleInstanceTest : public testing::Test {
 protected:
  QTemporaryDir dir_;
  // A full path keeps the mark inside this test's own folder.
  QString Name() const { return dir_.filePath("mark"); }
};

TEST_F(SingleInstanceTest, FirstStartFindsNobodyAndSecondStartRaisesTheFirst) {
  TSingleInstance first(Name());
  EXPECT_FALSE(first.AskRunningInstanceToRaise());
  int raised = 0;
  ASSERT_TRUE(first.Listen([&raised] { ++raised; }));

  TSingleInstance second(Name());
  EXPECT_TRUE(second.AskRunningInstanceToRaise());
  // The count changes only once the event loop has handled the second instance's request.
  EXPECT_TRUE(ProcessEventsUntil([&raised] { return raised == 1; }));

  TSingleInstance third(Name());
  EXPECT_TRUE(third.AskRunningInstanceToRaise());
  EXPECT_TRUE(ProcessEventsUntil([&raised] { return raised == 2; }));
}

TEST_F(SingleInstanceTest, TheMarkGoesWithTheInstance) {
  {
    TSingleInstance first(Name());
    ASSERT_TRUE(first.Listen([] {}));
  }
  // The first instance is gone at the end of the scope above, so this one finds nobody and may
  // listen.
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
  // Copies at most one less than the buffer's size, so the zeroed address keeps its terminating
  // zero.
  std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // Closing without unlinking leaves the socket file on disk with nothing listening.
  close(fd);

  TSingleInstance next(Name());
  // The stale file has no listener, so the request fails, and Listen still succeeds on the same
  // path.
  EXPECT_FALSE(next.AskRunningInstanceToRaise());
  int raised = 0;
  ASSERT_TRUE(next.Listen([&raised] { ++raised; }));
  TSingleInstance later(Name());
  EXPECT_TRUE(later.AskRunningInstanceToRaise());
  EXPECT_TRUE(ProcessEventsUntil([&raised] { return raised == 1; }));
}

TEST(SingleInstanceName, LiesInTheUsersRuntimeFolderOrCarriesTheUserId) {
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), runtime.path() + "/Quorvandel");
  // A runtime folder that does not exist falls back to the name with the user id attached.
  qputenv("XDG_RUNTIME_DIR", runtime.filePath("missing").toLocal8Bit());
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), "Quorvandel-" + QString::number(getuid()));
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(TSingleInstance::DefaultName("Quorvandel"), "Quorvandel-" + QString::number(getuid()));
  // The variable is left unset if it was unset or empty before the test.
  if (!saved.isEmpty()) qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
