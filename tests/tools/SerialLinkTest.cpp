/*
 * Tests how a port number is turned into a device name, and how the link functions behave against
 * the simulated receiver. The tests cover opening, line settings and rates, line reading with its
 * splitting and time-outs, and sending. They also cover the write time-out limit with its
 * reopenings, and cancelling a blocked read through a descriptor.
 */
#include "LinkFixture.h"
#include "PortDevice.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Port N is /dev/ttyS(N-1) unless QUORVANDEL_COM<N> holds a non-empty path. An empty value falls
// back to the serial device.
TEST(PortDevice, NamesThePortFromTheEnvironmentOrTheSerialDevices) {
  unsetenv("QUORVANDEL_COM1");
  unsetenv("QUORVANDEL_COM4");
  EXPECT_EQ(PortDeviceName(1), "/dev/ttyS0");
  EXPECT_EQ(PortDeviceName(4), "/dev/ttyS3");
  setenv("QUORVANDEL_COM4", "/dev/ttyUSB0", 1);
  EXPECT_EQ(PortDeviceName(4), "/dev/ttyUSB0");
  setenv("QUORVANDEL_COM4", "", 1);
  EXPECT_EQ(PortDeviceName(4), "/dev/ttyS3");
  unsetenv("QUORVANDEL_COM4");
}

using SerialLink = LinkFixture;

TEST_F(SerialLink, OpeningAMissingOrForeignDeviceFails) {
  struct Case {
    const char* device;
    int error;
  };
  // A missing path fails with ENOENT. /dev/null opens but is no terminal, so it fails with ENOTTY.
  // In both cases PortHandle stays -1.
  const Case cases[] = {{"/nonexistent/ttyQ0", ENOENT}, {"/dev/null", ENOTTY}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.device);
    setenv("QUORVANDEL_COM7", test.device, 1);
    errno = 0;
    EXPECT_EQ(OpenComPort(115200), E_FAIL);
    EXPECT_EQ(errno, test.error);
    EXPECT_EQ(PortHandle, -1);
  }
}

// Expects raw 8N1 with RTS/CTS handshake and no software flow control, no CR mapping and no output
// processing. The exclusive mark must go away when the port is closed.
TEST_F(SerialLink, OpensRawWithHandshakeForExclusiveUse) {
  ASSERT_EQ(OpenComPort(115200), 0);
  termios settings = receiver.Settings();
  EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B115200));
  EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_NE(settings.c_cflag & CRTSCTS, 0u);
  EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0u);
  EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL), 0u);
  EXPECT_EQ(settings.c_oflag & OPOST, 0u);
  EXPECT_TRUE(receiver.Exclusive());
  CloseComPort();
  EXPECT_FALSE(receiver.Exclusive());
}

TEST_F(SerialLink, AppliesStandardAndFreeLineRates) {
  ASSERT_EQ(OpenComPort(115200), 0);
  // 250000 and 31250 have no B constant, so LineRate shows whether the free rate really reached
  // the line.
  for (int32_t rate : {38400, 57600, 9600, 250000, 31250}) {
    SCOPED_TRACE(rate);
    BaudRate = rate;
    EXPECT_EQ(SetPortBaudrate(), 0);
    EXPECT_EQ(receiver.LineRate(), static_cast<uint32_t>(rate));
  }
  BaudRate = -1;
  EXPECT_EQ(SetPortBaudrate(), E_FAIL);
}

TEST_F(SerialLink, ThrowsAwayWhatArrivedBeforeTheOpening) {
  // Bytes waiting before the opening must be discarded, so the first line read is "fresh".
  receiver.SendLine("stale");
  ASSERT_EQ(OpenComPort(115200), 0);
  receiver.SendLine("fresh");
  ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
  EXPECT_STREQ(RxLine, "fresh");
}

TEST_F(SerialLink, ReadsLinesAsEachToolWantsThem) {
  struct Case {
    std::string sent;
    bool keepTab;
    std::string line;
  };
  const Case cases[] = {
      {"A\r\tB\r\n", false, "AB"}, {"A\r\tB\r\n", true, "A\tB"},  {"\n", false, ""},
      {"\r\r\n", true, ""},        {"x\xB0y\n", false, "x\xB0y"},
  };
  ASSERT_EQ(OpenComPort(115200), 0);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    SetLinkVariant(Variant(5, test.keepTab));
    receiver.Send(test.sent);
    ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
    EXPECT_EQ(std::string(RxLine), test.line);
  }
}

TEST_F(SerialLink, SplitsALineLongerThanTheBuffer) {
  ASSERT_EQ(OpenComPort(115200), 0);
  // The rest after a 2047-byte piece comes as its own next line, here 953 bytes.
  receiver.SendLine(std::string(2047, 'a') + std::string(953, 'b'));
  ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
  EXPECT_EQ(std::string(RxLine), std::string(2047, 'a'));
  ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
  EXPECT_EQ(std::string(RxLine), std::string(953, 'b'));
}

TEST_F(SerialLink, ATimedOutReadLosesItsPartialLine) {
  ASSERT_EQ(OpenComPort(115200), 0);
  receiver.Send("partial");
  errno = 0;
  // The read times out with ETIMEDOUT, and "partial" is thrown away, so the next line is "whole"
  // and not "partialwhole".
  EXPECT_EQ(ReadLine(RxLine, sizeof RxLine, 100), 0);
  EXPECT_EQ(errno, ETIMEDOUT);
  receiver.SendLine("whole");
  ASSERT_EQ(ReadLine(RxLine, sizeof RxLine, 1000), 1);
  EXPECT_STREQ(RxLine, "whole");
}

TEST_F(SerialLink, SendsEveryByteAndNothingMore) {
  ASSERT_EQ(OpenComPort(115200), 0);
  EXPECT_EQ(SendBytes("chandumprams", 12, 1000), 1);
  // A zero-length send succeeds and adds nothing to what the receiver records.
  EXPECT_EQ(SendBytes("", 0, 1000), 1);
  receiver.Listen(50);
  EXPECT_EQ(receiver.Received(), "chandumprams");
}

TEST_F(SerialLink, SendAndReadFailAtOnceOnAClosedPort) {
  errno = 0;
  // On a closed port both calls fail with EBADF at once, even with no time-out given.
  EXPECT_EQ(SendBytes("x", 1, -1), 0);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(ReadLine(RxLine, sizeof RxLine, -1), 0);
  EXPECT_EQ(errno, EBADF);
}

// Counts the beforeReopen calls; CountReopeningsWithLimit sets it back to zero.
int Reopenings = 0;
void CountReopening() {
  ++Reopenings;
}

// Makes the link count its reopenings, with the given write time-out limit.
void CountReopeningsWithLimit(unsigned limit) {
  LinkVariant variant;
  variant.timeoutLimit = limit;
  variant.beforeReopen = CountReopening;
  SetLinkVariant(variant);
  Reopenings = 0;
}

// Each tool tolerates its own number of write time-outs in a row, reopening
// the port after every one; the byte after the last is written once more and
// the send fails whatever became of it.
TEST_F(SerialLink, GivesUpAfterTheToolsLimitOfWriteTimeouts) {
  struct Case {
    unsigned limit;
    int reopenings;
  };
  // With a 30 ms time-out, limit 5 yields 6 reopenings and limit 3 yields 4. The port stays open
  // after the failure. Resuming the writes empties the output path before the next case.
  for (const Case& test : {Case{5, 6}, Case{3, 4}}) {
    SCOPED_TRACE(test.limit);
    CountReopeningsWithLimit(test.limit);
    ASSERT_EQ(OpenComPort(115200), 0);
    receiver.StallWrites();
    errno = 0;
    EXPECT_EQ(SendBytes("z", 1, 30), 0);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(Reopenings, test.reopenings);
    EXPECT_GE(PortHandle, 0);
    receiver.ResumeWrites();
  }
}

// A stalled receiver that starts reading again gets the byte that timed out,
// on the reopened port.
TEST_F(SerialLink, ResendsTheTimedOutByteAfterReopening) {
  CountReopeningsWithLimit(3);
  ASSERT_EQ(OpenComPort(115200), 0);
  receiver.StallWrites();
  auto sent = std::async(std::launch::async, [] { return SendBytes("Z", 1, 200); });
  // A 300 ms stall outlasts the 200 ms time-out, so at least one reopening happens before the
  // receiver reads again.
  std::this_thread::sleep_for(300ms);
  receiver.ResumeWrites();
  EXPECT_TRUE(receiver.WaitFor("Z", 3000));
  EXPECT_EQ(sent.get(), 1);
  EXPECT_GE(Reopenings, 1);
}

TEST_F(SerialLink, WithoutATimeoutASendWaitsAndNeverReopens) {
  CountReopeningsWithLimit(3);
  ASSERT_EQ(OpenComPort(115200), 0);
  receiver.StallWrites();
  auto sent = std::async(std::launch::async, [] { return SendBytes("Q", 1, -1); });
  // With time-out -1 the send must still be blocked after 1200 ms, and it must not have reopened
  // the port.
  EXPECT_EQ(sent.wait_for(1200ms), std::future_status::timeout);
  receiver.ResumeWrites();
  EXPECT_TRUE(receiver.WaitFor("Q", 3000));
  EXPECT_EQ(sent.get(), 1);
  EXPECT_EQ(Reopenings, 0);
}

TEST_F(SerialLink, AReadOnAnotherThreadStopsWhenItsCancelDescriptorFires) {
  ASSERT_EQ(OpenComPort(115200), 0);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  auto read = std::async(std::launch::async, [&] {
    // The cancel descriptor is set inside the reading thread. errno is read there too, because
    // each thread has its own.
    SetCancelFd(fds[0]);
    int result = ReadLine(RxLine, sizeof RxLine, -1);
    return std::make_pair(result, errno);
  });
  // One byte in the pipe makes the blocked ReadLine return 0 with ECANCELED.
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  auto [result, error] = read.get();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, ECANCELED);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
