#include "programlist/TextLines.h"

#include <algorithm>
#include <cstdio>

namespace programlist {

bool LoadFileBytes(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bytes.clear();
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

std::vector<std::string> SplitLines(const std::string& text) {
  const size_t end = std::min(text.find('\0'), text.size());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < end) {
    size_t stop = start;
    while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
    lines.emplace_back(text, start, stop - start);
    if (stop == end) break;
    const bool crlf = text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n';
    start = stop + (crlf ? 2 : 1);
  }
  return lines;
}

}  // namespace programlist
