/*
 * Holds the general paths of the integer conversions, which the inline fast path in the header
 * falls back to for anything but plain short decimals. The strict parse walks blanks, sign, an
 * optional hex prefix and digits, refusing the text at the first bad byte or overflow. StrToInt
 * only adds the exception. The lenient scan reads leading decimal digits and clamps instead of
 * refusing.
 */
#include "programlist/IntegerConversion.h"

#include "programlist/Errors.h"

namespace programlist {
namespace {

// Value of one hexadecimal digit, or -1 for any other byte.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHexMark(char c) {
  return c == 'x' || c == 'X';
}

// Length of the hexadecimal prefix at text[pos] ("$", "x" or "0x", the x in
// either case), or 0 when the digits there are decimal.
size_t HexPrefixLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const char c = text[pos];
  if (c == '$' || IsHexMark(c)) return 1;
  // A lone "0" or "0" followed by a digit stays decimal, so "0" converts to zero.
  if (c == '0' && pos + 1 < text.size() && IsHexMark(text[pos + 1])) return 2;
  return 0;
}

}  // namespace

bool TryStrToIntInFull(std::string_view text, int32_t& value) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const size_t prefix = HexPrefixLength(text, pos);
  const int base = prefix > 0 ? 16 : 10;
  pos += prefix;
  // Refuses a text with no digits: empty, a bare sign or a bare prefix such as "-$".
  if (pos == text.size()) return false;

  // One past the largest magnitude; anything at or beyond it cannot fit.
  const uint64_t limit = negative ? 0x80000001ULL : 0x80000000ULL;
  uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = HexDigitValue(text[pos]);
    // HexDigitValue also maps letters to 10 to 15, so this is what refuses them in base 10.
    if (digit < 0 || digit >= base) return false;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Checking after each digit keeps magnitude small, so it never wraps; "-2147483648" reaches
    // 0x80000000, below its limit, while "2147483648" is refused.
    if (magnitude >= limit) return false;
  }
  // Negated in 64 bits because 0x80000000 has no positive int32 form.
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                   : static_cast<int32_t>(magnitude);
  return true;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

int32_t LeadingDigitsValue(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // Growth stops once past INT32_MAX, so "99999999999" stops at 9999999999 and clamps to
    // INT32_MAX.
    if (magnitude <= INT32_MAX) magnitude = magnitude * 10 + (text[pos] - '0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace programlist
