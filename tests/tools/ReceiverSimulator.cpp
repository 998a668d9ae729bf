/*
 * Plays the receiver on a pseudo-terminal: master_ is the receiver's end, and the tool opens the
 * slave at path_. Bytes the tool writes are read from master_ into pending_, which WaitFor and
 * NextLine consume, and into log_ with a timestamp, which Received and Log keep whole. keeper_
 * holds the slave open for reading settings, rate and the exclusive flag, and for StallWrites,
 * which fills the slave-to-master buffer with 0xFF so the tool's writes block until ResumeWrites.
 * Openings counts opens of the slave path through inotify.
 */
#include "ReceiverSimulator.h"

#include "CustomLineRate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// What the simulator pushes into the tool's output path while stalled; the
// tests never send it, so it is taken out of what was received.
constexpr unsigned char kFillerByte = 0xFF;

// Clamped at 0, so a passed deadline polls once without waiting.
int RemainingMs(Clock::time_point deadline) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

ReceiverSimulator::ReceiverSimulator() {
  // Non-blocking, so a read with nothing left returns instead of hanging the test.
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  Require(master_ >= 0, "posix_openpt");
  Require(grantpt(master_) == 0 && unlockpt(master_) == 0, "unlockpt");
  char name[128];
  Require(ptsname_r(master_, name, sizeof name) == 0, "ptsname_r");
  path_ = name;
  // Opened before the watch below is added, so this open is not counted by Openings.
  keeper_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  Require(keeper_ >= 0, "open slave");
  // Raw from the start, so nothing echoes before the tool sets the port up.
  termios settings{};
  Require(tcgetattr(keeper_, &settings) == 0, "tcgetattr");
  cfmakeraw(&settings);
  Require(tcsetattr(keeper_, TCSANOW, &settings) == 0, "tcsetattr");
  openWatch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  Require(openWatch_ >= 0 && inotify_add_watch(openWatch_, name, IN_OPEN) >= 0, "inotify");
}

ReceiverSimulator::~ReceiverSimulator() {
  ResumeWrites();
  close(openWatch_);
  close(keeper_);
  close(master_);
}

void ReceiverSimulator::ReadAvailable(int timeoutMs) {
  pollfd fds{master_, POLLIN, 0};
  int ready = poll(&fds, 1, timeoutMs);
  if (ready <= 0) return;
  // Woken without data, as on a hang-up: sleep at most 5 ms so the callers' loops do not spin.
  if (!(fds.revents & POLLIN)) {
    // No slave open at all: nothing to read for now.
    usleep(static_cast<useconds_t>(std::min(timeoutMs, 5)) * 1000);
    return;
  }
  unsigned char buffer[4096];
  // Reads until nothing is left; all bytes of one read share one timestamp.
  for (;;) {
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;  // EAGAIN, or EIO while no slave is open
    Clock::time_point now = Clock::now();
    for (ssize_t i = 0; i < got; ++i) {
      // Filler is dropped from both pending_ and log_, so it never shows up as received text.
      if (filtering_ && buffer[i] == kFillerByte) continue;
      pending_.push_back(static_cast<char>(buffer[i]));
      log_.push_back(SentByte{now, buffer[i]});
    }
  }
}

// Matching bytes and everything before them are consumed, so text already buffered is found
// without waiting, and a timeout of 0 still checks once.
bool ReceiverSimulator::WaitFor(const std::string& text, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::size_t found = pending_.find(text);
    if (found != std::string::npos) {
      pending_.erase(0, found + text.size());
      return true;
    }
    if (Clock::now() >= deadline) return false;
    ReadAvailable(RemainingMs(deadline));
  }
}

// An unfinished line stays in pending_ for a later call.
bool ReceiverSimulator::NextLine(std::string& line, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    if (Clock::now() >= deadline) return false;
    ReadAvailable(RemainingMs(deadline));
  }
}

// Keeps writing until every byte has gone, waiting up to 10 ms for room after each short or failed
// write, with no overall time limit.
void ReceiverSimulator::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t written = write(master_, bytes.data() + sent, bytes.size() - sent);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
      continue;
    }
    pollfd fds{master_, POLLOUT, 0};
    poll(&fds, 1, 10);
  }
}

void ReceiverSimulator::Listen(int ms) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < deadline) ReadAvailable(RemainingMs(deadline));
}

// Writes 256-byte chunks, then single bytes to fill the last gap below 256, until both fail;
// returns whether anything went in.
bool ReceiverSimulator::FillOnce() {
  unsigned char filler[256];
  std::memset(filler, kFillerByte, sizeof filler);
  bool wrote = false;
  while (write(keeper_, filler, sizeof filler) > 0 || write(keeper_, filler, 1) > 0) wrote = true;
  return wrote;
}

void ReceiverSimulator::KeepFull() {
  while (stalling_.load()) {
    FillOnce();
    usleep(2000);
  }
}

// Filled until keeper_ stays unwritable for 20 ms, because the kernel frees room in the
// background; only then does the refill thread start.
void ReceiverSimulator::StallWrites() {
  filtering_ = true;
  // The kernel moves bytes on in the background; full means it stays full.
  for (;;) {
    FillOnce();
    pollfd fds{keeper_, POLLOUT, 0};
    if (poll(&fds, 1, 20) == 0) break;
  }
  stalling_.store(true);
  filler_ = std::thread(&ReceiverSimulator::KeepFull, this);
}

// Returns at once when no stall is running, so the destructor can call it either way.
void ReceiverSimulator::ResumeWrites() {
  if (!filler_.joinable()) return;
  stalling_.store(false);
  filler_.join();
}

// Reads first so bytes still in the terminal count; built from log_, so it is unaffected by what
// WaitFor and NextLine consumed.
std::string ReceiverSimulator::Received() {
  ReadAvailable(0);
  std::string all;
  for (const SentByte& entry : log_) all.push_back(static_cast<char>(entry.byte));
  return all;
}

const std::vector<SentByte>& ReceiverSimulator::Log() {
  ReadAvailable(0);
  return log_;
}

termios ReceiverSimulator::Settings() const {
  termios settings{};
  tcgetattr(keeper_, &settings);
  return settings;
}

uint32_t ReceiverSimulator::LineRate() const {
  return ReadCustomLineRate(keeper_);
}

// The flag is set on the terminal by whoever opened it in exclusive mode.
bool ReceiverSimulator::Exclusive() const {
  int exclusive = 0;
  ioctl(keeper_, TIOCGEXCL, &exclusive);
  return exclusive != 0;
}

// Drains all queued events and adds them to openings_, so the count grows across calls; each event
// is its header plus len name bytes.
int ReceiverSimulator::Openings() {
  alignas(inotify_event) char events[4096];
  for (;;) {
    const ssize_t got = read(openWatch_, events, sizeof events);
    if (got <= 0) return openings_;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->mask & IN_OPEN) ++openings_;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}
