// One-byte operations on a non-blocking tty, each bounded by its own
// time-out. They stand in for an overlapped one-byte read or write and the
// wait on its event.
#pragma once

enum class ByteOutcome {
  Done,       // the byte was moved
  TimedOut,   // the time-out passed first (errno ETIMEDOUT)
  Cancelled,  // the cancel descriptor became readable (errno ECANCELED)
  Failed,     // the device reported an error (errno set)
};

// Writes `byte` and waits until the output queue is empty, all within
// `timeoutMs` (-1: no limit). A byte that is still queued at the time-out
// counts as not written. Gives up early when `cancelFd` (-1: none) becomes
// readable.
ByteOutcome WriteOneByte(int fd, unsigned char byte, int timeoutMs, int cancelFd);

// Waits for one byte within `timeoutMs` (-1: no limit) and reads it into
// `byte`. Gives up early when `cancelFd` (-1: none) becomes readable.
ByteOutcome ReadOneByte(int fd, unsigned char& byte, int timeoutMs, int cancelFd);

// Waits `ms` milliseconds, or less when `cancelFd` (-1: none) becomes
// readable first: Done, or Cancelled (errno ECANCELED).
ByteOutcome PauseUnlessCancelled(int ms, int cancelFd);
