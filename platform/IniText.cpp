#include "platform/IniText.h"

#include "platform/Win1252.h"

#include <cstdint>
#include <vector>

namespace ini {
namespace {

using Lines = std::vector<std::string>;

// Splits text into lines without their CR LF or LF; a last line without a
// line end counts, an empty text has no lines.
Lines SplitLines(const std::string& text) {
  Lines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Removes blanks and tabs from both ends.
std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Removes one pair of equal quotes (single or double) enclosing the whole text.
std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

bool SameName(const std::string& a, const std::string& b) {
  return AnsiToQString(a).compare(AnsiToQString(b), Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt when the line has no '='.
std::optional<std::string> KeyOf(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

// Index of the header line of section, or lines.size() when it is missing.
size_t FindSection(const Lines& lines, const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (name && SameName(*name, section)) return i;
  }
  return lines.size();
}

// Index of the line after the last line of the section opened at header.
size_t SectionEnd(const Lines& lines, size_t header) {
  size_t i = header + 1;
  while (i < lines.size() && !SectionOf(lines[i])) ++i;
  return i;
}

// Index of key's line in the section opened at header, or nullopt.
std::optional<size_t> FindKey(const Lines& lines, size_t header, const std::string& key) {
  const size_t end = SectionEnd(lines, header);
  for (size_t i = header + 1; i < end; ++i) {
    const auto name = KeyOf(lines[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

// Index after the last key line of the section opened at header, so that a
// new key does not land behind the blank lines that part sections.
size_t InsertionPoint(const Lines& lines, size_t header) {
  size_t at = header + 1;
  const size_t end = SectionEnd(lines, header);
  for (size_t i = header + 1; i < end; ++i) {
    if (KeyOf(lines[i])) at = i + 1;
  }
  return at;
}

std::string WithoutLineBreaks(std::string s) {
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = '?';
  }
  return s;
}

// Value of a hexadecimal digit, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> FindValue(const std::string& text, const std::string& section,
                                     const std::string& key) {
  const Lines lines = SplitLines(text);
  const size_t header = FindSection(lines, section);
  if (header == lines.size()) return std::nullopt;
  const auto at = FindKey(lines, header, key);
  if (!at) return std::nullopt;
  const std::string& line = lines[*at];
  return Unquote(Trim(line.substr(line.find('=') + 1)));
}

std::string SetValue(const std::string& text, const std::string& section, const std::string& key,
                     const std::string& value) {
  Lines lines = SplitLines(text);
  const std::string entry = WithoutLineBreaks(key) + "=" + WithoutLineBreaks(value);
  const size_t header = FindSection(lines, section);
  if (header == lines.size()) {
    lines.push_back("[" + WithoutLineBreaks(section) + "]");
    lines.push_back(entry);
  } else if (const auto at = FindKey(lines, header, key)) {
    lines[*at] = entry;
  } else {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(InsertionPoint(lines, header)), entry);
  }
  return JoinLines(lines);
}

std::optional<int> ParseInteger(const std::string& value) {
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
    // Hexadecimal takes the full 32 bits, as the platform does: 0xFFFFFFFF is -1.
    uint64_t n = 0;
    for (size_t i = 2; i < value.size(); ++i) {
      const int d = HexDigit(value[i]);
      if (d < 0) return std::nullopt;
      n = n * 16 + static_cast<uint64_t>(d);
      if (n > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(n)));
  }
  size_t i = 0;
  const bool negative = !value.empty() && value[0] == '-';
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) i = 1;
  if (i == value.size()) return std::nullopt;
  int64_t n = 0;
  for (; i < value.size(); ++i) {
    if (value[i] < '0' || value[i] > '9') return std::nullopt;
    n = n * 10 + (value[i] - '0');
    if (n > int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) n = -n;
  if (n > INT32_MAX || n < INT32_MIN) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace ini
