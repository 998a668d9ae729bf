/*
 * Tests the upload line format (LineChecksum, and FormatUploadLine writing into TxLine) and
 * SetReceiverBaudrate against the simulated receiver of LinkFixture.
 */
#include "LinkFixture.h"
#include "ReceiverProtocol.h"

#include <future>
#include <string>

namespace {

// Only bytes 0x21 to 0x7F add their value: "abc" is 97 + 98 + 99 = 294, "a b" is 195 because the
// blank adds nothing, and TAB, control bytes and bytes from 0x80 up add 0.
TEST(LineChecksum, CountsOnlyThePrintableAsciiBytes) {
  struct Case {
    std::string text;
    uint32_t sum;
  };
  const Case cases[] = {
      {"", 0},     {"abc", 294},    {"a b", 195}, {"\xB0 \t\x01", 0}, {"~\x7F", 0x7E + 0x7F},
      {"!", 0x21}, {"\x80\xFF", 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(LineChecksum(test.text.data(), test.text.size()), test.sum);
  }
}

TEST(UploadLine, IsTheTextABlankAndTheChecksumInEightColumns) {
  struct Case {
    std::string text;
    std::string line;
  };
  // The checksum fills nine columns, right-aligned: 2047 bytes of 0x7F give 2047 × 127 = 259969,
  // and a NUL stays in the line but adds nothing.
  const Case cases[] = {
      {"abc", "abc      294\n"},
      {"", "        0\n"},
      {std::string("a\0b", 3), std::string("a\0b", 3) + "      195\n"},
      {std::string(2047, '\x7F'), std::string(2047, '\x7F') + "   259969\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.substr(0, 10));
    std::size_t length = FormatUploadLine(test.text);
    EXPECT_EQ(std::string(TxLine, length), test.line);
  }
}

using RateSwitch = LinkFixture;

// The rate command goes out at the opening rate, then the port follows; the
// answer only decides between 0 and 1.
TEST_F(RateSwitch, SwitchesReceiverAndPortWhateverTheAnswer) {
  struct Case {
    const char* answer;  // null: none
    int32_t result;
  };
  // Only an answer that begins with "S_OK:" gives 0, so a leading blank, ERROR or silence all give
  // 1.
  const Case cases[] = {{"S_OK: baudrate set", 0}, {" S_OK:", 1}, {"ERROR", 1}, {nullptr, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.answer != nullptr ? test.answer : "(none)");
    BaudRate = 38400;
    ASSERT_EQ(OpenComPort(115200), 0);
    BaudRate = 57600;
    // Run on another thread because the call waits for the receiver's answer, which the test sends
    // below.
    auto result = std::async(std::launch::async, [] { return SetReceiverBaudrate(500, 1000); });
    EXPECT_TRUE(receiver.WaitFor("baudrate57600\n", 3000));
    if (test.answer != nullptr) receiver.SendLine(test.answer);
    EXPECT_EQ(result.get(), test.result);
    EXPECT_EQ(receiver.LineRate(), 57600u);
    EXPECT_EQ(receiver.Unconsumed(), "");
  }
}

TEST_F(RateSwitch, FailsWhenThePortIsClosed) {
  BaudRate = 57600;
  // No port is open in this test, so the rate command cannot go out.
  EXPECT_EQ(SetReceiverBaudrate(500, 300), E_FAIL);
}

}  // namespace
