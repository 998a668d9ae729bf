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

// Converts text as described above into *value and returns true; returns
// false and leaves *value alone for anything else (empty text, a sign without
// digits, stray characters, a value outside the signed 32-bit range).
bool TryStrToInt(std::string_view text, int32_t& value);

// As TryStrToInt, but throws EConvertError("'<text>' is not a valid integer
// value") where TryStrToInt returns false.
int32_t StrToInt(std::string_view text);

// True when `text` converts as TryStrToInt does to a value from min to max.
bool IsWholeNumberInRange(std::string_view text, int32_t min, int32_t max);

// Skips leading white space (blank, tab, LF, VT, FF, CR), takes an optional
// sign and the decimal digits that follow and returns their value; ignores
// the rest of the text. Returns 0 when no digit follows; a value beyond the
// 32-bit range is clamped to INT32_MIN or INT32_MAX.
int32_t LeadingDigitsValue(std::string_view text);

}  // namespace programlist
