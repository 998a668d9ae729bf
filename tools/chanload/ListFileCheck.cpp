#include "ListFileCheck.h"

#include "programlist/RecordParser.h"

std::size_t FirstBadLine(const std::string& bytes) {
  programlist::ChannelRecord record;
  std::string line;
  std::size_t number = 1;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    line.clear();
    for (std::size_t i = start; i < end; ++i) {
      if (bytes[i] != '\r') line.push_back(bytes[i]);
    }
    if (!line.empty() &&
        (line.find('\0') != std::string::npos || !programlist::ParseRecordLine(line, record))) {
      return number;
    }
    ++number;
    start = end + 1;
  }
  return 0;
}
