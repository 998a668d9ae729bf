/*
 * Tests the receiving thread on a port that is opened in SetUp. When the receiver sends an
 * "added!" or "Failed!" line, the thread stores the matching AnswerCode and sets RxEvent. Once
 * retired, it takes nothing more from the port. A retire-and-restart around a reopening brings
 * back a thread only if one was running.
 */
#include "LinkFixture.h"
#include "RxThread.h"

#include <chrono>
#include <thread>

namespace {

class RxThreadFixture : public LinkFixture {
 protected:
  void SetUp() override {
    LinkFixture::SetUp();
    SetLinkVariant(Variant(3, true));
    RxEvent = std::make_unique<ManualResetEvent>();
    AnswerCode.store(kAnswerNone);
    ASSERT_EQ(OpenComPort(115200), 0);
  }
  void TearDown() override {
    // The thread is retired before RxEvent is dropped, because the thread sets that event.
    RetireRxThread();
    RxEvent.reset();
    LinkFixture::TearDown();
  }
};

TEST_F(RxThreadFixture, ReportsAddedAndFailedAnswers) {
  ASSERT_EQ(StartRxThread(), 0);
  struct Case {
    const char* line;
    int32_t code;
  };
  for (const Case& test :
       {Case{"1 added!", kAnswerAdded}, Case{"\tFailed! checksum", kAnswerFailed}}) {
    SCOPED_TRACE(test.line);
    // Clearing the event and the code for each case keeps a result left by the previous case from
    // passing this one.
    RxEvent->Reset();
    AnswerCode.store(kAnswerNone);
    // An unrelated line goes first, so the case also shows that only the answer line sets the
    // code.
    receiver.SendLine("something else");
    receiver.SendLine(test.line);
    EXPECT_TRUE(RxEvent->Wait(5000));
    EXPECT_EQ(AnswerCode.load(), test.code);
  }
}

// A retired thread leaves the port alone: what arrives afterwards is still
// there for the next reader.
TEST_F(RxThreadFixture, ARetiredThreadReadsNothingMore) {
  ASSERT_EQ(StartRxThread(), 0);
  EXPECT_TRUE(RetireRxThread());
  EXPECT_FALSE(RxThread);
  receiver.SendLine("late added!");
  // Gives a thread that wrongly still ran time to take the line before the checks.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(RxEvent->Wait(0));
  ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
  EXPECT_STREQ(RxLine, "late added!");
  // A second retire reports false because no thread is left.
  EXPECT_FALSE(RetireRxThread());
}

TEST_F(RxThreadFixture, AReopeningReplacesOnlyARunningThread) {
  // With no thread running, the restart succeeds but starts none.
  RetireRxThreadForReopen();
  EXPECT_EQ(RestartRxThreadAfterReopen(), 0);
  EXPECT_FALSE(RxThread);

  ASSERT_EQ(StartRxThread(), 0);
  RetireRxThreadForReopen();
  EXPECT_FALSE(RxThread);
  ASSERT_EQ(RestartRxThreadAfterReopen(), 0);
  ASSERT_TRUE(RxThread);
  receiver.SendLine("added!");
  EXPECT_TRUE(RxEvent->Wait(5000));
}

}  // namespace
