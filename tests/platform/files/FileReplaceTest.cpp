#include "platform/files/FileReplace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ios>
#include <map>
#include <string>
#include <thread>

#include "platform/files/FileErrors.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScratchFolder.h"

namespace files {
namespace {

class FileReplaceTest : public ::testing::Test {
 protected:
  testsupport::ScratchFolder folder_;
  std::string path_ = folder_.File("list.txt");
};

// Mode bits of a file.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST_F(FileReplaceTest, CreatesAndReplacesWithoutLeftovers) {
  ReplaceFileContents(path_, "first\r\n");
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "first\r\n");
  ReplaceFileContents(path_, "");
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "");
  ReplaceFileContents(path_, "third");
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "third");
  EXPECT_EQ(folder_.EntryCount(), 1);
}

// Content that comes piece by piece reaches the file only with the commit;
// a replacement given up before it leaves the old file and no temporary one.
TEST_F(FileReplaceTest, PiecesReplaceTheFileOnlyWhenCommitted) {
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "given up");
    testsupport::WriteFileBytes(path_, "the list saved before\r\n");
    {
      FileReplacement replacement(path_);
      replacement.Write("one\r\n");
      replacement.Write("");
      replacement.Write("two\r\n");
      EXPECT_EQ(testsupport::ReadFileBytes(path_), "the list saved before\r\n");
      EXPECT_EQ(folder_.EntryCount(), 2);
      if (commit) replacement.Commit();
    }
    EXPECT_EQ(testsupport::ReadFileBytes(path_),
              commit ? "one\r\ntwo\r\n" : "the list saved before\r\n");
    EXPECT_EQ(folder_.EntryCount(), 1);
  }
}

TEST_F(FileReplaceTest, KeepsPermissionsButNoSetIdBits) {
  testsupport::WriteFileBytes(path_, "old");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ReplaceFileContents(path_, "new");
  EXPECT_EQ(ModeOf(path_), 0640u);

  ASSERT_EQ(chmod(path_.c_str(), 06755), 0);
  ReplaceFileContents(path_, "newer");
  EXPECT_EQ(ModeOf(path_), 0755u) << "a saved list never carries set-user-ID or set-group-ID";
}

TEST_F(FileReplaceTest, KeepsTheOwnerAndGroupOfAnotherUsersFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to someone else";
  testsupport::WriteFileBytes(path_, "old");
  ASSERT_EQ(chown(path_.c_str(), 4321, 8765), 0);
  ReplaceFileContents(path_, "newest");
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
}

// Watches a folder from the moment it is made until it goes and notes the
// permission bits of every new entry as soon as it is seen, and again
// whenever its bits, owner or group change, as someone who wants to open a
// save's temporary file would.
class CreationWatcher {
 public:
  explicit CreationWatcher(const std::string& folder) {
    watch_ = inotify_init1(IN_CLOEXEC);
    folderFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_ATTRIB), 0);
    EXPECT_EQ(pipe2(stop_, O_CLOEXEC), 0);
    thread_ = std::thread([this] { Run(); });
  }
  ~CreationWatcher() { Stop(); }

  // Stops watching; the bits of every new entry seen, or-ed together.
  mode_t Stop() {
    if (thread_.joinable()) {
      (void)!write(stop_[1], "s", 1);
      thread_.join();
      close(watch_);
      close(folderFd_);
      close(stop_[0]);
      close(stop_[1]);
    }
    return widest_;
  }
  int Seen() const { return seen_; }
  // After Stop: the bits seen on entries while their group was not `group`.
  mode_t WidestOutside(gid_t group) const {
    mode_t widest = 0;
    for (const auto& [seenGroup, bits] : widestByGroup_) {
      if (seenGroup != group) widest |= bits;
    }
    return widest;
  }

 private:
  void Run() {
    alignas(inotify_event) char events[8192];
    for (;;) {
      pollfd fds[2] = {{watch_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[0].revents & POLLIN) {
        const ssize_t got = read(watch_, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
          const auto* event = reinterpret_cast<const inotify_event*>(events + at);
          struct stat info {};
          if (event->len > 0 &&
              fstatat(folderFd_, event->name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            widest_ |= info.st_mode & 07777;
            widestByGroup_[info.st_gid] |= info.st_mode & 07777;
            ++seen_;
          }
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      } else if (fds[1].revents & POLLIN) {
        return;
      }
    }
  }

  int watch_ = -1;
  int folderFd_ = -1;
  int stop_[2] = {-1, -1};
  std::thread thread_;
  mode_t widest_ = 0;
  std::map<gid_t, mode_t> widestByGroup_;
  int seen_ = 0;
};

// Nobody may open a save's temporary file who could not open the file it
// becomes: from its creation on, it has no bit the old file lacks, even
// where the umask would allow every bit.
TEST_F(FileReplaceTest, TheTemporaryFileIsNeverWiderThanTheOldFile) {
  const mode_t savedMask = umask(0);
  for (const mode_t mode : {0600u, 0640u, 0604u, 0400u}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    testsupport::WriteFileBytes(path_, "old");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    CreationWatcher watcher(folder_.Path());
    for (int save = 0; save < 100; ++save) ReplaceFileContents(path_, std::string(4096, 's'));
    const mode_t widest = watcher.Stop();
    EXPECT_GT(watcher.Seen(), 0);
    EXPECT_EQ(widest & ~mode, 0u) << std::oct << widest;
    EXPECT_EQ(ModeOf(path_), mode);
  }
  umask(savedMask);
  // A new file gets what the umask allows.
  const mode_t mask = umask(027);
  ReplaceFileContents(folder_.File("new.txt"), "new");
  umask(mask);
  EXPECT_EQ(ModeOf(folder_.File("new.txt")), 0640u);
}

// Runs `work` in a child process and says whether it ended, and ended
// well, within a generous bound: a guard against a wait without end, not a
// measure of speed. A child still running then is killed.
bool EndsWithoutWaiting(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      std::_Exit(1);
    }
    std::_Exit(0);
  }
  if (child < 0) return false;
  int status = 0;
  for (int tenth = 0; tenth < 1200; ++tenth) {
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    usleep(100 * 1000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

// Another user, with a folder open to be listed, watches for every new file
// of a save and opens it at once, holding a shared lock on whatever it can
// open; it also holds a lock on a leftover of an earlier save. Of a private
// list it opens nothing, and no save ever waits for its locks.
TEST_F(FileReplaceTest, AnotherUserNeitherOpensNorHoldsUpASave) {
  std::string whyNot;
  const auto other = ::test::OtherUser(&whyNot);
  if (!other) GTEST_SKIP() << whyNot;
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0755), 0);
  const std::string folder = folder_.Path();
  const std::string leftover = folder_.File(".list.txt.quorvandel-leftover00.tmp");
  const std::string secret(65536, 'g');

  for (const mode_t mode : {0600u, 0644u}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    testsupport::WriteFileBytes(path_, "old");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    testsupport::WriteFileBytes(leftover, "left by a killed save");
    ASSERT_EQ(chmod(leftover.c_str(), 0644), 0);

    ::test::OtherUserProcess spy(*other, [&](int stop, const std::function<void()>& ready) {
      const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
      const int watch = inotify_init1(0);
      if (dir < 0 || watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) {
        return -1L;
      }
      const int held = open(leftover.c_str(), O_RDONLY);
      if (held < 0 || flock(held, LOCK_EX) != 0) return -1L;
      ready();
      long opened = 0;
      alignas(inotify_event) char events[8192];
      while (!::test::StopAsked(stop)) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(fds, 2, -1) <= 0 || !(fds[0].revents & POLLIN)) continue;
        const ssize_t got = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
          const auto* event = reinterpret_cast<const inotify_event*>(events + at);
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
          if (event->len == 0 || event->name[0] != '.') continue;
          const int fd = openat(dir, event->name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
          if (fd < 0) continue;
          ++opened;
          flock(fd, LOCK_SH | LOCK_NB);  // and kept open, the lock with it
        }
      }
      return opened;
    });
    ASSERT_TRUE(spy.WaitUntilReady());

    EXPECT_TRUE(EndsWithoutWaiting([&] {
      for (int save = 0; save < 200; ++save) ReplaceFileContents(path_, secret);
    })) << "a save waited for the other user's lock";

    const long opened = spy.Finish();
    ASSERT_GE(opened, 0) << "the second user's process did not run";
    if (mode == 0600u) {
      EXPECT_EQ(opened, 0) << "the second user opened a temporary file of a private list";
    }
    EXPECT_EQ(testsupport::ReadFileBytes(path_), secret);
    EXPECT_EQ(ModeOf(path_), mode);
    EXPECT_EQ(testsupport::ReadFileBytes(leftover), "left by a killed save") << "held, so it stays";
    EXPECT_EQ(folder_.EntryCount(), 2) << "no temporary file may stay behind";
  }
}

// The owner of a list whose group he is not in saves it: the new file
// cannot have that group and gets the owner's own instead. The old group's
// bits must not go to that group, nor may the old group's members, who now
// count as others, read more than before; and the temporary file, which has
// the owner's group from the start, is never open to more. A group the
// owner is in is kept, bits and all.
TEST_F(FileReplaceTest, AGroupTheOwnerIsNotInTakesItsBitsAlong) {
  std::string whyNot;
  const auto other = ::test::OtherUser(&whyNot);
  if (!other) GTEST_SKIP() << whyNot;
  ASSERT_EQ(chown(folder_.Path().c_str(), other->Uid, other->Gid), 0);
  struct Case {
    gid_t group;
    mode_t mode;
    mode_t saved;
    gid_t savedGroup;
  };
  const Case cases[] = {
      {0, 0640, 0600, other->Gid},
      {0, 0660, 0600, other->Gid},
      {0, 0644, 0604, other->Gid},
      {0, 0604, 0600, other->Gid},  // the old group was kept from reading
      {other->Gid, 0640, 0640, other->Gid},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "group " << test.group << " mode " << std::oct << test.mode);
    testsupport::WriteFileBytes(path_, "old");
    ASSERT_EQ(chown(path_.c_str(), other->Uid, test.group), 0);
    ASSERT_EQ(chmod(path_.c_str(), test.mode), 0);
    const std::string path = path_;
    CreationWatcher watcher(folder_.Path());
    ::test::OtherUserProcess owner(*other, [&path](int, const std::function<void()>&) {
      try {
        for (int save = 0; save < 100; ++save) ReplaceFileContents(path, "new");
      } catch (const EFileError&) {
        return 1L;
      }
      return 0L;
    });
    ASSERT_EQ(owner.Finish(), 0) << "the owner's save failed";
    watcher.Stop();
    EXPECT_GT(watcher.Seen(), 0);
    // While a temporary file has another group than the old file, it is
    // open to nobody in that group nor to anyone the old file kept out.
    const mode_t outside = watcher.WidestOutside(test.group);
    EXPECT_EQ(outside & ~test.saved, 0u) << std::oct << outside;
    EXPECT_EQ(testsupport::ReadFileBytes(path_), "new");
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, other->Uid);
    EXPECT_EQ(info.st_gid, test.savedGroup);
    EXPECT_EQ(info.st_mode & 07777, test.saved) << std::oct << (info.st_mode & 07777);
  }
}

TEST_F(FileReplaceTest, FollowsSymbolicLinksToTheFileTheyName) {
  testsupport::WriteFileBytes(path_, "old");
  const std::string link = folder_.File("link.txt");
  ASSERT_EQ(symlink(path_.c_str(), link.c_str()), 0);
  // A relative link to a link: each is taken from its own folder.
  ASSERT_EQ(mkdir(folder_.File("sub").c_str(), 0755), 0);
  const std::string chained = folder_.File("sub/chained.txt");
  ASSERT_EQ(symlink("../link.txt", chained.c_str()), 0);
  ReplaceFileContents(chained, "through two links");
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "through two links");
  struct stat info {};
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(lstat(chained.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));

  // A link whose file does not exist yet creates that file, not a file in
  // the link's place.
  const std::string dangling = folder_.File("dangling.txt");
  ASSERT_EQ(symlink("later.txt", dangling.c_str()), 0);
  ReplaceFileContents(dangling, "created");
  EXPECT_EQ(testsupport::ReadFileBytes(folder_.File("later.txt")), "created");
  ASSERT_EQ(lstat(dangling.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FileReplaceTest, OnlyARegularFileIsReplaced) {
  const std::string fifo = folder_.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string toFifo = folder_.File("to-fifo.txt");
  ASSERT_EQ(symlink(fifo.c_str(), toFifo.c_str()), 0);
  const std::string toFolder = folder_.File("to-folder.txt");
  ASSERT_EQ(mkdir(folder_.File("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink("sub", toFolder.c_str()), 0);
  const std::string loop = folder_.File("loop.txt");
  ASSERT_EQ(symlink("loop.txt", loop.c_str()), 0);

  const std::pair<std::string, int> refused[] = {
      {fifo, kNotARegularFile},
      {toFifo, kNotARegularFile},
      {folder_.File("sub"), EISDIR},
      {toFolder, EISDIR},
      {loop, ELOOP},
  };
  for (const auto& [path, reason] : refused) {
    try {
      ReplaceFileContents(path, "x");
      ADD_FAILURE() << "no EFileError for " << path;
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Path(), path);
      EXPECT_EQ(e.Reason(), reason) << path;
    }
  }
  struct stat info {};
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the node stays as it was";
  ASSERT_EQ(lstat(toFifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(folder_.EntryCount(), 5) << "no temporary file may be left behind";
}

TEST_F(FileReplaceTest, FailedWriteLeavesTheOldFileAndReportsTheError) {
  testsupport::WriteFileBytes(path_, "the list saved before\r\n");
  // A file size limit makes the write stop part way, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    ReplaceFileContents(path_, std::string(4096, 'x'));
  } catch (const EFileError& e) {
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(message, "Cannot write file \"" + path_ + "\". File too large");
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "the list saved before\r\n");
  EXPECT_EQ(folder_.EntryCount(), 1) << "the temporary file must be gone";
}

// Saves `bytes` to `path` in a process that a file size limit kills part way
// through the write, as a crash or a kill would, leaving the temporary file.
void KilledSave(const std::string& path, const std::string& bytes) {
  const struct rlimit small { 16, 16 };
  setrlimit(RLIMIT_FSIZE, &small);
  std::signal(SIGXFSZ, SIG_DFL);
  ReplaceFileContents(path, bytes);
  std::_Exit(0);
}

// What saves killed part way leave beside a file is removed by the next
// successful save of that file, also for a name so long that the temporary
// name has to shorten it.
TEST_F(FileReplaceTest, TheNextSaveRemovesWhatKilledSavesLeftBehind) {
  const std::string longPath = folder_.File(std::string(250, 'n') + ".txt");
  int entries = 0;
  for (const std::string& path : {path_, longPath}) {
    SCOPED_TRACE(path.size());
    testsupport::WriteFileBytes(path, "the list saved before\r\n");
    ++entries;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EXIT(KilledSave(path, std::string(4096, 'x')), ::testing::KilledBySignal(SIGXFSZ), "");
    }
    EXPECT_EQ(testsupport::ReadFileBytes(path), "the list saved before\r\n");
    EXPECT_EQ(folder_.EntryCount(), entries + 2) << "two saves left their temporary files";
    ReplaceFileContents(path, "new");
    EXPECT_EQ(testsupport::ReadFileBytes(path), "new");
    EXPECT_EQ(folder_.EntryCount(), entries);
  }
}

// Only what a save of this very file left can go: names that merely look
// alike, and nodes named like a leftover that are no plain file of its own,
// stay.
TEST_F(FileReplaceTest, TheCleanupLeavesEveryOtherFile) {
  testsupport::WriteFileBytes(path_, "old");
  const std::string lookAlikes[] = {
      ".other.txt.quorvandel-abcdefghij.tmp",   // another file's
      ".list.txt.quorvandel-abcdefghi.tmp",     // one character short
      ".list.txt.quorvandel-abcdefghiJ.tmp",    // a capital
      "list.txt.quorvandel-abcdefghij.tmp",     // not hidden
      ".list.txt.quorvandel-abcdefghij.tmp~",   // more after it
      ".list.txt.quorvandel-abcdefghij.tmp.1",  // the same
  };
  for (const std::string& name : lookAlikes) testsupport::WriteFileBytes(folder_.File(name), name);
  const std::string precious = folder_.File("precious.txt");
  testsupport::WriteFileBytes(precious, "precious");
  const std::string linked = folder_.File(".list.txt.quorvandel-hardlink00.tmp");
  ASSERT_EQ(link(precious.c_str(), linked.c_str()), 0);
  ASSERT_EQ(symlink("precious.txt", folder_.File(".list.txt.quorvandel-symlink000.tmp").c_str()),
            0);
  ASSERT_EQ(mkdir(folder_.File(".list.txt.quorvandel-folder0000.tmp").c_str(), 0755), 0);
  // The temporary file of a save still running beside this one: it holds it.
  const std::string running = folder_.File(".list.txt.quorvandel-running00.tmp");
  testsupport::WriteFileBytes(running, "half");
  const int held = open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  ReplaceFileContents(path_, "new");
  EXPECT_EQ(testsupport::ReadFileBytes(running), "half");
  close(held);
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "new");
  for (const std::string& name : lookAlikes)
    EXPECT_EQ(testsupport::ReadFileBytes(folder_.File(name)), name);
  EXPECT_EQ(testsupport::ReadFileBytes(precious), "precious");
  EXPECT_EQ(testsupport::ReadFileBytes(linked), "precious");
  EXPECT_EQ(folder_.EntryCount(), 12);
}

// A writable file in a folder that takes no new file cannot be saved, since
// a save puts a new file in its place in one step: the error names the
// folder, so the user can be told what to change.
TEST_F(FileReplaceTest, AFolderThatTakesNoNewFileIsNamed) {
  testsupport::WriteFileBytes(path_, "old");
  {
    testsupport::ReadOnlyFolder readOnly(folder_.Path());
    if (!readOnly.Done()) GTEST_SKIP() << "the folder cannot be made read-only here";
    try {
      ReplaceFileContents(path_, "new");
      ADD_FAILURE() << "no EFileError";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Path(), path_);
      EXPECT_EQ(e.UnwritableFolder(), folder_.Path());
    }
  }
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "old");
  EXPECT_EQ(folder_.EntryCount(), 1);
  try {
    ReplaceFileContents(folder_.File("missing/list.txt"), "new");
    ADD_FAILURE() << "no EFileError";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Reason(), ENOENT);
    EXPECT_EQ(e.UnwritableFolder(), "") << "only a folder that refuses a new file is named";
  }
}

// What a save of `bytes` to `path` ends in, as a number a second user's
// process can give back: 0 when it wrote the file, else the reason of its
// EFileError, plus kNamesTheFolder when the error names the file's folder as
// the one that takes no new file; kThrewSomethingElse for anything else.
constexpr long kNamesTheFolder = 1000;
constexpr long kThrewSomethingElse = -1000;
long SaveOutcome(const std::string& path, const std::string& bytes) {
  try {
    ReplaceFileContents(path, bytes);
  } catch (const EFileError& e) {
    const size_t slash = path.rfind('/');
    const bool namesTheFolder = e.UnwritableFolder() == path.substr(0, slash);
    return e.Reason() + (namesTheFolder ? kNamesTheFolder : 0);
  } catch (...) {
    return kThrewSomethingElse;
  }
  return 0;
}

// A file, or a folder, that its saver may not write to is refused and stays
// as it was. Root writes past permissions, so a test run as root saves as the
// second user, who owns the folder and the file.
TEST_F(FileReplaceTest, ReadOnlyFileOrFolderIsRefused) {
  std::string whyNot;
  const auto other = ::test::OtherUser(&whyNot);
  if (!other && geteuid() == 0) GTEST_SKIP() << whyNot;
  auto save = [&](const std::string& path, const std::string& bytes) {
    if (!other) return SaveOutcome(path, bytes);
    ::test::OtherUserProcess saver(
        *other, [&](int, const std::function<void()>&) { return SaveOutcome(path, bytes); });
    return saver.Finish();
  };
  testsupport::WriteFileBytes(path_, "old");
  if (other) {
    ASSERT_EQ(chown(folder_.Path().c_str(), other->Uid, other->Gid), 0);
    ASSERT_EQ(chown(path_.c_str(), other->Uid, other->Gid), 0);
  }
  ASSERT_EQ(save(path_, "saved"), 0) << "the saver cannot save even a file it may write";
  ASSERT_EQ(testsupport::ReadFileBytes(path_), "saved");

  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  EXPECT_EQ(save(path_, "new"), EACCES);
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "saved");

  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0555), 0);
  EXPECT_EQ(save(folder_.File("new.txt"), "new"), kNamesTheFolder + EACCES);
  EXPECT_FALSE(testsupport::FileExists(folder_.File("new.txt")));
  EXPECT_EQ(testsupport::ReadFileBytes(path_), "saved");
  EXPECT_EQ(folder_.EntryCount(), 1);
}

}  // namespace
}  // namespace files
