#include "ListFileCheck.h"

#include "programlist/RecordParser.h"

bool ListFileCheck::Take(const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size && badLine_ == 0; ++i) {
    const char c = bytes[i];
    if (c == '\n') {
      CheckLine();
      ++number_;
      line_.clear();
    } else if (c == '\0') {
      badLine_ = number_;
    } else if (c != '\r') {
      line_.push_back(c);
    }
  }
  return badLine_ == 0;
}

bool ListFileCheck::Finish() {
  if (badLine_ == 0) CheckLine();
  return badLine_ == 0;
}

void ListFileCheck::CheckLine() {
  programlist::ChannelRecord record;
  if (!line_.empty() && !programlist::ParseRecordLine(line_, record)) badLine_ = number_;
}
