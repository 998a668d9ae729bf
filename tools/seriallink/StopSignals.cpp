#include "StopSignals.h"

#include "SerialLink.h"
#include "ToolConsole.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace {

volatile sig_atomic_t StopSignal = 0;
int WakePipe[2] = {-1, -1};

void NoteStop(int signal) {
  const int saved = errno;
  StopSignal = signal;
  const char wake = 1;
  // A full pipe is readable already; nothing more to do.
  ssize_t ignored = write(WakePipe[1], &wake, 1);
  (void)ignored;
  errno = saved;
}

}  // namespace

int CatchStopSignals() {
  if (WakePipe[0] < 0 && pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) < 0) return -1;
  struct sigaction action {};
  action.sa_handler = NoteStop;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking call returns with EINTR and looks again.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (sigaction(signal, &action, nullptr) < 0) return -1;
  }
  SetCancelFd(WakePipe[0]);
  return 0;
}

bool StopRequested() {
  return StopSignal != 0;
}

void AllowClosingAfterStop() {
  char drained[64];
  while (read(WakePipe[0], drained, sizeof drained) > 0) {
  }
}

int ReportInterrupted() {
  PrintError("\rtransfer interrupted\n");
  return 1;
}
