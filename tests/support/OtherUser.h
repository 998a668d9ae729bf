// OtherUser: a second local user, for the tests of what one user can do to
// another user's files, locks and sockets.
//
// Only root can act as someone else, so these tests run their second user
// only where the test runs as root; the user is made as a system user
// without home the first time it is needed. OtherUserProcess forks a child
// that drops to that user and runs a piece of work there until the test
// tells it to stop; the work's result (a count, say) comes back to the test.
// The child runs plain system calls only: it must not touch the test
// framework or the Qt objects of the parent; RunProgram runs a program of
// its own instead. ActingAsOtherUser has the test's own process act as that
// user for a moment.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct TOtherUser {
  uid_t Uid;
  gid_t Gid;
};

// The name of the second user of these tests.
inline const char* OtherUserName() {
  return "quorvandel-other";
}

// The second user, made when missing; nullopt, with the reason in *whyNot,
// when the test does not run as root or no user can be made here.
inline std::optional<TOtherUser> OtherUser(std::string* whyNot) {
  if (geteuid() != 0) {
    *whyNot = "only root can act as a second user; this test runs as another user";
    return std::nullopt;
  }
  // Tests running beside each other may make the user at the same moment:
  // one of them waits for the lock of the user database and tries again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (const passwd* entry = getpwnam(OtherUserName())) {
      return TOtherUser{entry->pw_uid, entry->pw_gid};
    }
    const std::string command = std::string("useradd --system --no-create-home --user-group ") +
                                "--home-dir /nonexistent --shell /usr/sbin/nologin " +
                                OtherUserName() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) usleep(100 * 1000);
  }
  *whyNot = std::string("the user ") + OtherUserName() + " cannot be made here (useradd failed)";
  return std::nullopt;
}

// A process of the second user that runs `work` until the test stops it.
class OtherUserProcess {
 public:
  // The work gets a descriptor that turns readable when the test calls
  // Finish (include it in every wait), and a function it calls once it is
  // set up, which WaitUntilReady waits for. It returns its result.
  using Work = std::function<long(int stop, const std::function<void()>& ready)>;

  OtherUserProcess(const TOtherUser& user, const Work& work) {
    int stop[2], ready[2], result[2];
    // Close-on-exec: a program the test starts meanwhile must not hold them open.
    if (pipe2(stop, O_CLOEXEC) != 0 || pipe2(ready, O_CLOEXEC) != 0 ||
        pipe2(result, O_CLOEXEC) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(stop[1]);
      close(ready[0]);
      close(result[0]);
      long outcome = -1;
      if (setgroups(0, nullptr) == 0 && setgid(user.Gid) == 0 && setuid(user.Uid) == 0) {
        outcome = work(stop[0], [fd = ready[1]] { (void)!write(fd, "r", 1); });
      }
      (void)!write(result[1], &outcome, sizeof outcome);
      _exit(0);
    }
    close(stop[0]);
    close(ready[1]);
    close(result[1]);
    stop_ = stop[1];
    ready_ = ready[0];
    result_ = result[0];
    if (pid_ < 0) Finish();
  }
  ~OtherUserProcess() { Finish(); }
  OtherUserProcess(const OtherUserProcess&) = delete;
  OtherUserProcess& operator=(const OtherUserProcess&) = delete;

  // Whether the work has said it is set up (false when it ended first).
  bool WaitUntilReady() {
    char byte = 0;
    ssize_t got = -1;
    do {
      got = read(ready_, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1;
  }

  // Tells the work to stop, waits for the process and returns the work's
  // result (-1 when the process could not become the second user).
  long Finish() {
    if (pid_ <= 0) return outcome_;
    close(stop_);
    long outcome = -1;
    ssize_t got = -1;
    do {
      got = read(result_, &outcome, sizeof outcome);
    } while (got < 0 && errno == EINTR);
    if (got != sizeof outcome) outcome = -1;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    close(ready_);
    close(result_);
    pid_ = 0;
    outcome_ = outcome;
    return outcome;
  }

 private:
  pid_t pid_ = -1;
  int stop_ = -1;
  int ready_ = -1;
  int result_ = -1;
  long outcome_ = -1;
};

// While it lives, this process acts as the second user: its effective user
// and group and its groups are that user's, so that the system checks every
// access to a file as it does for that user; the real user stays root,
// which takes the process back when it goes. For a short piece of work of
// the test's own thread, between two steps done as root.
class ActingAsOtherUser {
 public:
  explicit ActingAsOtherUser(const TOtherUser& user) {
    const int count = getgroups(0, nullptr);
    if (count > 0) {
      groups_.resize(static_cast<size_t>(count));
      if (getgroups(count, groups_.data()) != count) groups_.clear();
    }
    acting_ = setgroups(0, nullptr) == 0 && setegid(user.Gid) == 0 && seteuid(user.Uid) == 0;
  }
  ~ActingAsOtherUser() {
    (void)!seteuid(0);
    (void)!setegid(0);
    (void)!setgroups(groups_.size(), groups_.data());
  }
  ActingAsOtherUser(const ActingAsOtherUser&) = delete;
  ActingAsOtherUser& operator=(const ActingAsOtherUser&) = delete;

  // Whether the process became the second user.
  bool Acting() const { return acting_; }

 private:
  std::vector<gid_t> groups_;
  bool acting_ = false;
};

// For the work: whether the test has told it to stop, waiting at most
// `milliseconds` for that (0: just look).
inline bool StopAsked(int stop, int milliseconds = 0) {
  pollfd watch{stop, POLLIN, 0};
  return poll(&watch, 1, milliseconds) > 0;
}

// Work for an OtherUserProcess that squats on an instance mark: it holds an
// exclusive lock on `name` + ".lock" (created with `lockMode`, which the
// umask does not narrow) and listens on a socket at `name` that everyone may
// connect to, until stopped. Its result is the number of connections it
// took, or -1 when it could not set up.
inline OtherUserProcess::Work SquatOnInstanceMark(const std::string& name, mode_t lockMode) {
  return [name, lockMode](int stop, const std::function<void()>& ready) {
    const std::string lock = name + ".lock";
    const int held = open(lock.c_str(), O_RDWR | O_CREAT, lockMode);
    if (held < 0 || fchmod(held, lockMode) != 0 || flock(held, LOCK_EX) != 0) return -1L;
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        chmod(name.c_str(), 0777) != 0 || listen(listening, 8) != 0) {
      return -1L;
    }
    ready();
    long connections = 0;
    for (;;) {
      pollfd fds[2] = {{listening, POLLIN, 0}, {stop, POLLIN, 0}};
      if (poll(fds, 2, -1) <= 0) continue;
      if (fds[1].revents) return connections;
      const int peer = accept(listening, nullptr, nullptr);
      if (peer >= 0) {
        ++connections;
        close(peer);
      }
    }
  };
}

// Work for an OtherUserProcess that runs the program `arguments[0]` with the
// rest as its arguments and waits for its end: the way to run code the
// child itself must not (Qt's, say) as the second user. Its result is the
// program's exit code, 127 when it could not be started, or -1 when it did
// not exit by itself.
inline OtherUserProcess::Work RunProgram(const std::vector<std::string>& arguments) {
  // The argument list is made here, before the fork.
  auto texts = std::make_shared<std::vector<std::string>>(arguments);
  auto argv = std::make_shared<std::vector<char*>>();
  for (std::string& text : *texts) argv->push_back(text.data());
  argv->push_back(nullptr);
  return [texts, argv](int, const std::function<void()>&) {
    const pid_t program = fork();
    if (program == 0) {
      execv((*argv)[0], argv->data());
      _exit(127);
    }
    int status = 0;
    while (program > 0 && waitpid(program, &status, 0) < 0) {
      if (errno != EINTR) return -1L;
    }
    return program > 0 && WIFEXITED(status) ? static_cast<long>(WEXITSTATUS(status)) : -1L;
  };
}

}  // namespace test
