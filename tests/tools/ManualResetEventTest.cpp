#include "ManualResetEvent.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <string>
#include <thread>

namespace {

TEST(ManualResetEvent, StaysSetUntilReset) {
  ManualResetEvent event;
  EXPECT_FALSE(event.Wait(0));
  event.Set();
  EXPECT_TRUE(event.Wait(0));
  EXPECT_TRUE(event.Wait(10));
  event.Reset();
  EXPECT_FALSE(event.Wait(10));
}

// Returns once the thread `tid` of this process is asleep in a futex wait:
// the only place a waiter of the event sleeps, as nothing else holds its
// lock meanwhile.
void WaitUntilAsleepInAFutex(pid_t tid) {
  const std::string path = "/proc/self/task/" + std::to_string(tid) + "/syscall";
  for (;;) {
    std::ifstream file(path);
    long number = -1;
    if (file >> number && number == SYS_futex) return;
    std::this_thread::yield();
  }
}

// The waiter is asleep before the event is set, so only the wake-up of Set
// can release it: a waiter that came late would find the event set anyway.
TEST(ManualResetEvent, ReleasesAWaiterOnAnotherThread) {
  ManualResetEvent event;
  std::atomic<pid_t> waiter{0};
  auto waited = std::async(std::launch::async, [&] {
    waiter = static_cast<pid_t>(syscall(SYS_gettid));
    return event.Wait(-1);
  });
  while (waiter == 0) std::this_thread::yield();
  WaitUntilAsleepInAFutex(waiter);
  event.Set();
  EXPECT_TRUE(waited.get());
}

}  // namespace
