/*
 * Holds the per-process link state and builds the port and line operations on ByteIo and
 * PortDevice. OpenComPort sets PortHandle only after a full set-up. SendBytes retries a timed-out
 * byte through ReopenAfterTimeout, and ReadLine assembles a line byte by byte. Both read the
 * LinkVariant stored by SetLinkVariant and the calling thread's CancelFd.
 */
#include "SerialLink.h"

#include "ByteIo.h"
#include "LineRate.h"
#include "PortDevice.h"

#include <termios.h>
#include <unistd.h>
#include <cerrno>

int PortHandle = -1;
uint32_t PortNumber = 0;
int32_t BaudRate = 0;
char RxLine[kRxLineSize];
char TxLine[kTxLineSize];

namespace {

LinkVariant Variant;
// Per thread, so the RX thread and the main thread each give up on their own descriptor.
thread_local int CancelFd = -1;

// The receiver needs a moment between a closing and the next opening.
constexpr int kPauseBeforeOpeningMs = 500;

int32_t FailOpening(int fd) {
  ClosePortDevice(fd);
  return E_FAIL;
}

int FailSend() {
  int error = errno;
  PurgePort(TCOFLUSH);
  errno = error;
  return 0;
}

// Closes and reopens the port after a write time-out, around the variant's
// hooks. 0, or a negative result when the port or the tool's hook failed.
int32_t ReopenAfterTimeout() {
  if (Variant.beforeReopen != nullptr) Variant.beforeReopen();
  if (OpenComPort(BaudRate) < 0) return E_FAIL;
  if (Variant.afterReopen != nullptr) return Variant.afterReopen();
  return 0;
}

}  // namespace

void SetLinkVariant(const LinkVariant& variant) {
  Variant = variant;
}

void SetCancelFd(int fd) {
  CancelFd = fd;
}

int32_t OpenComPort(int32_t baudRate) {
  if (PortHandle >= 0) {
    // Pending bytes of the old descriptor are thrown away in both directions before it is closed.
    PurgePort(TCIOFLUSH);
    CloseComPort();
  }
  std::string name = PortDeviceName(PortNumber);
  // The pause comes before every opening, the first one included. A cancel during it fails the
  // opening with the port already closed.
  if (PauseUnlessCancelled(kPauseBeforeOpeningMs, CancelFd) != ByteOutcome::Done) return E_FAIL;
  int fd = OpenPortDevice(name);
  if (fd < 0) return E_FAIL;
  if (ConfigurePortDevice(fd, baudRate) < 0) return FailOpening(fd);
  PortHandle = fd;
  return 0;
}

int32_t SetPortBaudrate() {
  if (PortHandle < 0) {
    errno = EBADF;
    return E_FAIL;
  }
  if (SetLineRate(PortHandle, BaudRate) < 0) return E_FAIL;
  return 0;
}

int SendBytes(const char* buffer, std::size_t length, int timeoutMs) {
  unsigned consecutiveTimeouts = 0;
  std::size_t sent = 0;
  while (sent < length) {
    ByteOutcome outcome =
        WriteOneByte(PortHandle, static_cast<unsigned char>(buffer[sent]), timeoutMs, CancelFd);
    if (outcome == ByteOutcome::Failed || outcome == ByteOutcome::Cancelled) return FailSend();
    // The byte after the last tolerated time-out is still written and
    // waited for, but the send fails whatever became of it.
    if (consecutiveTimeouts > Variant.timeoutLimit) {
      errno = ETIMEDOUT;
      return FailSend();
    }
    if (outcome == ByteOutcome::TimedOut) {
      ++consecutiveTimeouts;
      // A failed reopening returns without purging, as the port may be closed.
      if (ReopenAfterTimeout() < 0) return 0;
      continue;  // the same byte again
    }
    consecutiveTimeouts = 0;
    ++sent;
  }
  return 1;
}

int ReadLine(char* buffer, std::size_t capacity, int timeoutMs, std::size_t* storedCount,
             std::size_t* byteBudget) {
  if (capacity == 0) {
    errno = EINVAL;
    return 0;
  }
  std::size_t stored = 0;
  while (stored < capacity - 1) {
    if (byteBudget != nullptr) {
      // The budget is taken before each read, so CR, TAB and LF count too: "ab\r\n" costs 4 and
      // stores 2.
      if (*byteBudget == 0) {
        errno = EMSGSIZE;
        return 0;
      }
      --*byteBudget;
    }
    unsigned char byte = 0;
    ByteOutcome outcome = ReadOneByte(PortHandle, byte, timeoutMs, CancelFd);
    // A cancel leaves the input queue as it is.
    if (outcome == ByteOutcome::Cancelled) return 0;
    if (outcome != ByteOutcome::Done) {
      int error = errno;
      PurgePort(TCIFLUSH);
      errno = error;
      return 0;
    }
    if (byte == '\r' || (byte == '\t' && !Variant.keepTab)) continue;
    if (byte == '\n') break;
    buffer[stored++] = static_cast<char>(byte);
  }
  buffer[stored] = '\0';
  if (storedCount != nullptr) *storedCount = stored;
  return 1;
}

void PurgePort(int queues) {
  if (PortHandle >= 0) tcflush(PortHandle, queues);
}

void CloseComPort() {
  if (PortHandle < 0) return;
  ClosePortDevice(PortHandle);
  PortHandle = -1;
}
