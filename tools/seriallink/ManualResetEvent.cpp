/*
 * Keeps a flag under a mutex. Set notifies after unlocking, and Reset does not notify. The
 * predicate in Wait returns at once when the flag is already set and absorbs spurious wake-ups.
 */
#include "ManualResetEvent.h"

#include <chrono>

void ManualResetEvent::Set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
  }
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_ = false;
}

bool ManualResetEvent::Wait(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (timeoutMs < 0) {
    changed_.wait(lock, [this] { return signalled_; });
    return true;
  }
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return signalled_; });
}
