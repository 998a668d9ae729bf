/*
 * Moves single bytes over a non-blocking descriptor, each move bounded by a Deadline and abandoned
 * when an optional cancel descriptor becomes readable. Reads and writes loop between the system
 * call and WaitReady, which polls the device and the cancel descriptor together. A write also
 * waits in WaitOutputEmpty for the output queue to drain, under the same deadline. TimedOut and
 * Cancelled set errno so callers see the cause.
 */
#include "ByteIo.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Deadline of one operation; "no limit" when the time-out is negative.
class Deadline {
 public:
  explicit Deadline(int timeoutMs)
      : unlimited_(timeoutMs < 0),
        end_(Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs)) {}
  // Milliseconds left for poll(): -1 without limit, 0 when passed.
  int Remaining() const {
    if (unlimited_) return -1;
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(end_ - Clock::now()).count();
    if (left <= 0) return 0;
    // Rounds up so that a fraction of a millisecond does not become 0, which poll would take as an
    // immediate time-out: 1200 µs left gives (1200 + 999) / 1000 = 2.
    return static_cast<int>((left + 999) / 1000);
  }
  bool Passed() const { return !unlimited_ && Clock::now() >= end_; }

 private:
  bool unlimited_;
  Clock::time_point end_;
};

ByteOutcome TimedOut() {
  errno = ETIMEDOUT;
  return ByteOutcome::TimedOut;
}

ByteOutcome Cancelled() {
  errno = ECANCELED;
  return ByteOutcome::Cancelled;
}

// Waits until `fd` is ready for `events`. Done when ready.
ByteOutcome WaitReady(int fd, short events, const Deadline& deadline, int cancelFd) {
  pollfd fds[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
  for (;;) {
    int count = poll(fds, cancelFd >= 0 ? 2 : 1, deadline.Remaining());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ByteOutcome::Failed;
    if (count == 0) return TimedOut();
    // Checked before the device, so a cancel wins even when the byte could also move.
    if (cancelFd >= 0 && fds[1].revents != 0) return Cancelled();
    if (fds[0].revents & events) return ByteOutcome::Done;
    // Woken without the wanted event means only error bits came back: POLLNVAL, a closed
    // descriptor, maps to EBADF, and POLLERR or POLLHUP to EIO.
    errno = (fds[0].revents & POLLNVAL) ? EBADF : EIO;
    return ByteOutcome::Failed;
  }
}

bool IsReadable(int fd) {
  pollfd probe{fd, POLLIN, 0};
  return fd >= 0 && poll(&probe, 1, 0) > 0;
}

// The output queue drains at the line rate; a real port needs a few hundred
// microseconds per byte, a pseudo-terminal none.
ByteOutcome WaitOutputEmpty(int fd, const Deadline& deadline, int cancelFd) {
  for (;;) {
    int queued = 0;
    // A failing ioctl counts as an empty queue, so a device without TIOCOUTQ does not hold up the
    // write.
    if (ioctl(fd, TIOCOUTQ, &queued) < 0 || queued <= 0) return ByteOutcome::Done;
    if (deadline.Passed()) return TimedOut();
    if (IsReadable(cancelFd)) return Cancelled();
    usleep(100);
  }
}

ByteOutcome RejectClosed(int fd) {
  if (fd >= 0) return ByteOutcome::Done;
  errno = EBADF;
  return ByteOutcome::Failed;
}

}  // namespace

ByteOutcome WriteOneByte(int fd, unsigned char byte, int timeoutMs, int cancelFd) {
  if (RejectClosed(fd) != ByteOutcome::Done) return ByteOutcome::Failed;
  Deadline deadline(timeoutMs);
  for (;;) {
    ByteOutcome ready = WaitReady(fd, POLLOUT, deadline, cancelFd);
    if (ready != ByteOutcome::Done) return ready;
    ssize_t written = write(fd, &byte, 1);
    if (written == 1) return WaitOutputEmpty(fd, deadline, cancelFd);
    if (written < 0 && errno != EAGAIN && errno != EINTR) return ByteOutcome::Failed;
    if (deadline.Passed()) return TimedOut();
  }
}

// A byte already waiting is taken at once; only an empty queue costs a wait.
ByteOutcome ReadOneByte(int fd, unsigned char& byte, int timeoutMs, int cancelFd) {
  if (RejectClosed(fd) != ByteOutcome::Done) return ByteOutcome::Failed;
  std::optional<Deadline> deadline;
  for (;;) {
    ssize_t got = read(fd, &byte, 1);
    if (got == 1) return ByteOutcome::Done;
    // A zero-byte read is end of file, as on a hung-up line, and is reported as a device error.
    if (got == 0) {
      errno = EIO;
      return ByteOutcome::Failed;
    }
    if (errno != EAGAIN && errno != EINTR) return ByteOutcome::Failed;
    // The deadline starts only at the first empty read, so a byte already queued costs no time;
    // later turns give up once it has passed.
    if (!deadline)
      deadline.emplace(timeoutMs);
    else if (deadline->Passed())
      return TimedOut();
    ByteOutcome ready = WaitReady(fd, POLLIN, *deadline, cancelFd);
    if (ready != ByteOutcome::Done) return ready;
  }
}

ByteOutcome PauseUnlessCancelled(int ms, int cancelFd) {
  Deadline deadline(ms);
  pollfd wake{cancelFd, POLLIN, 0};
  for (;;) {
    int count = poll(&wake, cancelFd >= 0 ? 1 : 0, deadline.Remaining());
    if (count > 0) return Cancelled();
    if (count == 0 || errno != EINTR) return ByteOutcome::Done;
  }
}
