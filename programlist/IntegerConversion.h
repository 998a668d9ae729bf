// IntegerConversion: the two ways the program list file turns text into numbers.
//
// StrToInt is the strict conversion: the whole text must be one signed 32-bit
// whole number, written as optional leading blanks (0x20 only), an optional
// "+" or "-", and then either decimal digits or hexadecimal digits after "$",
// "x" or "0x" (letters of either case, the x too). Nothing may follow the
// digits.
//
// LeadingDigitsValue is the lenient one: it reads whatever number the text
// starts with and ignores the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace programlist {

// The value of a text of one to nine decimal digits and nothing else, the
// form nearly every number in a list file has, or -1 for any other text.
// Nine digits cannot overflow, so this needs none of the general checks.
// Inline, as the short path of the conversions below: the reader and the
// writer convert about ten numbers a line.
inline int32_t PlainDecimalValue(std::string_view text) {
  if (text.empty() || text.size() > 9) return -1;
  int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// TryStrToInt for any text, plain digits included.
bool TryStrToIntInFull(std::string_view text, int32_t& value);

// Converts text as described above into *value and returns true; returns
// false and leaves *value alone for anything else (empty text, a sign without
// digits, stray characters, a value outside the signed 32-bit range).
inline bool TryStrToInt(std::string_view text, int32_t& value) {
  const int32_t plain = PlainDecimalValue(text);
  if (plain < 0) return TryStrToIntInFull(text, value);
  value = plain;
  return true;
}

// As TryStrToInt, but throws EConvertError("'<text>' is not a valid integer
// value") where TryStrToInt returns false.
int32_t StrToInt(std::string_view text);

// True when `text` converts as TryStrToInt does to a value from min to max.
inline bool IsWholeNumberInRange(std::string_view text, int32_t min, int32_t max) {
  int32_t value = 0;
  return TryStrToInt(text, value) && value >= min && value <= max;
}

// Skips leading white space (blank, tab, LF, VT, FF, CR), takes an optional
// sign and the decimal digits that follow and returns their value; ignores
// the rest of the text. Returns 0 when no digit follows; a value beyond the
// 32-bit range is clamped to INT32_MIN or INT32_MAX.
int32_t LeadingDigitsValue(std::string_view text);

}  // namespace programlist
