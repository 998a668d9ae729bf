/*
 * Tests the integer parsers case by case. TryStrToInt and StrToInt must agree on every text: they
 * accept a signed decimal or hexadecimal whole number in the 32-bit range, with only blanks
 * allowed before it, and reject everything else. LeadingDigitsValue reads the decimal number at
 * the start of a text, clamps it to the 32-bit range, and gives 0 when there is none.
 */
#include "programlist/IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "programlist/Errors.h"

namespace programlist {
namespace {

struct StrToIntCase {
  std::string text;
  std::optional<int32_t> value;  // nullopt: the conversion error
};

TEST(StrToInt, ReadsWholeNumbersAndRejectsEverythingElse) {
  const StrToIntCase cases[] = {
      {"0", 0},
      {"27500", 27500},
      {"007", 7},
      {"+12", 12},
      {"-12", -12},
      {"-0", 0},
      {"   42", 42},  // leading blanks are skipped
      {"  -42", -42},
      {"$1F", 31},  // hexadecimal after "$", "x" and "0x", the x in either case
      {"$ff", 255},
      {"x10", 16},
      {"0x10", 16},
      {"0x1a", 26},
      {"X1F", 31},
      {"0X1F", 31},
      {"  +X1f", 31},
      {"-0X10", -16},
      {"-$10", -16},
      {"-0x10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", 2147483647},
      {"-$80000000", INT32_MIN},
      {"00000000000000000012", 12},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"x", std::nullopt},
      {"X", std::nullopt},
      {"0X", std::nullopt},
      {"0XG", std::nullopt},
      {"00X1", std::nullopt},
      {"12 ", std::nullopt},  // trailing blank
      {"1 2", std::nullopt},
      {"\t12", std::nullopt},  // only blanks may lead
      {"12a", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {" - 1", std::nullopt},
      {"$G", std::nullopt},
      {"0x-1", std::nullopt},
      {"$$1", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
  };
  for (const StrToIntCase& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    // The preset value shows whether a rejected text still wrote to value.
    int32_t value = -777;
    // The result must be true exactly when the case has an expected value.
    EXPECT_EQ(TryStrToInt(c.text, value), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(value, *c.value);
      // The throwing form must give the same value as TryStrToInt.
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      EXPECT_EQ(value, -777) << "a failed conversion must leave the value alone";
      EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
  }
}

TEST(StrToInt, ConversionErrorQuotesTheText) {
  try {
    StrToInt("12a");
    FAIL() << "no EConvertError";
  } catch (const EConvertError& e) {
    // The rejected text is quoted in single quotes inside the message.
    EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
  }
}

TEST(LeadingDigitsValue, ReadsTheNumberAtTheStartAndIgnoresTheRest) {
  // Unlike StrToInt, any leading whitespace is skipped here, including tab, CR and LF. Overflow
  // clamps: "99999999999" gives INT32_MAX. "$1F" gives 0 because $ is not a digit.
  const std::pair<std::string, int32_t> cases[] = {
      {"0", 0},
      {"1", 1},
      {"1 ", 1},
      {"0 ", 0},
      {"2 ", 2},
      {"101", 101},
      {"12abc", 12},
      {"  7", 7},
      {"\t\r\n 7", 7},
      {"-3x", -3},
      {"+5", 5},
      {"", 0},
      {" ", 0},
      {"abc", 0},
      {"-", 0},
      {"$1F", 0},  // no hexadecimal here
      {"0x10", 0},
      {"x1", 0},
      {"X1", 0},
      {"007", 7},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(LeadingDigitsValue(text), value) << "text '" << text << "'";
  }
}

}  // namespace
}  // namespace programlist
