#include "ManualResetEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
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

TEST(ManualResetEvent, ReleasesAWaiterOnAnotherThread) {
  ManualResetEvent event;
  auto waited = std::async(std::launch::async, [&] { return event.Wait(-1); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  event.Set();
  EXPECT_TRUE(waited.get());
}

}  // namespace
