// A manual-reset event: once set it stays set, releasing every wait, until
// it is reset. A mutex with a condition variable, so waiters sleep instead
// of polling.
#pragma once

#include <condition_variable>
#include <mutex>

class ManualResetEvent {
 public:
  void Set();
  void Reset();
  // Waits until the event is set or `timeoutMs` has passed (-1: no limit).
  // True when it is set.
  bool Wait(int timeoutMs);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
};
