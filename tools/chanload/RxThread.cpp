/*
 * Runs the background reader that turns the receiver's answer lines into AnswerCode values and
 * RxEvent signals, and replaces it around a port reopening. StartRxThread retires any running
 * thread, then makes a wake pipe and a thread running RxThreadProc. RetireRxThread sets retiring,
 * writes one byte to the pipe that the thread handed to SetCancelFd, joins the thread and closes
 * the pipe. RetireRxThreadForReopen records whether a thread was retired, so
 * RestartRxThreadAfterReopen starts one only in that case.
 */
#include "RxThread.h"

#include "SerialLink.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <system_error>

std::atomic<int32_t> AnswerCode{kAnswerNone};
std::unique_ptr<ManualResetEvent> RxEvent;
std::unique_ptr<RxThreadState> RxThread;

namespace {

constexpr int kAnswerByteTimeout = 1000;
// After a read that failed at once (not a time-out) the next read waits a
// little, so that a broken port does not keep a core busy.
constexpr int kErrorPauseMs = 50;

bool RxThreadWasRunning = false;

void PauseAfterError(int wakeFd) {
  pollfd wake{wakeFd, POLLIN, 0};
  poll(&wake, 1, kErrorPauseMs);
}

void ClosePipe(RxThreadState& state) {
  if (state.wakeRead >= 0) close(state.wakeRead);
  if (state.wakeWrite >= 0) close(state.wakeWrite);
}

}  // namespace

void RxThreadProc(RxThreadState* self) {
  SetCancelFd(self->wakeRead);
  while (!self->retiring.load()) {
    if (ReadLine(RxLine, sizeof RxLine, kAnswerByteTimeout) == 0) {
      // The pause waits on the wake pipe, so a retire that comes during it ends it at once.
      if (errno != ETIMEDOUT && errno != ECANCELED) PauseAfterError(self->wakeRead);
      continue;
    }
    if (std::strstr(RxLine, "added!") != nullptr) {
      AnswerCode.store(kAnswerAdded);
      RxEvent->Set();
    }
    // Both checks run on every line: one holding both words stores kAnswerFailed last.
    if (std::strstr(RxLine, "Failed!") != nullptr) {
      AnswerCode.store(kAnswerFailed);
      RxEvent->Set();
    }
  }
  SetCancelFd(-1);
}

bool RetireRxThread() {
  if (!RxThread) return false;
  RxThread->retiring.store(true);
  const char wake = 1;
  ssize_t ignored = write(RxThread->wakeWrite, &wake, 1);
  (void)ignored;
  if (RxThread->thread.joinable()) RxThread->thread.join();
  // The pipe is closed only after the join, because the thread may still be waiting on wakeRead
  // until it ends.
  ClosePipe(*RxThread);
  RxThread.reset();
  return true;
}

int32_t StartRxThread() {
  RetireRxThread();
  auto state = std::make_unique<RxThreadState>();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) < 0) return E_FAIL;
  state->wakeRead = fds[0];
  state->wakeWrite = fds[1];
  try {
    state->thread = std::thread(RxThreadProc, state.get());
  } catch (const std::system_error& error) {
    ClosePipe(*state);
    errno = error.code().value();
    return E_FAIL;
  }
  RxThread = std::move(state);
  return 0;
}

void RetireRxThreadForReopen() {
  RxThreadWasRunning = RetireRxThread();
}

int32_t RestartRxThreadAfterReopen() {
  if (!RxThreadWasRunning) return 0;
  return StartRxThread();
}
