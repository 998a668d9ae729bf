#include "ListFileCheck.h"

#include "RecordReader.h"
#include "programlist/RecordParser.h"

namespace {

// As many records as chandump takes from a receiver.
constexpr std::size_t kMaxRecords = 10000;

bool IsBlankLine(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

bool ListFileCheck::Take(const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size && refusal_ == Refusal::None; ++i) {
    const char c = bytes[i];
    if (c == '\r') continue;
    if (c == '\0') {
      Refuse(Refusal::NulByte);
    } else if (!StartRecord()) {
      Refuse(Refusal::TooManyRecords);
    } else if (c == '\n') {
      text_.push_back(c);
      EndLine();
    } else if (++lineLength_ > kMaxRecordText) {
      Refuse(Refusal::LongLine);
    } else {
      text_.push_back(c);
      if (!channelLine_) line_.push_back(c);
    }
  }
  return refusal_ == Refusal::None;
}

bool ListFileCheck::Finish() {
  if (refusal_ != Refusal::None) return false;
  // A last line without a line end is sent too.
  if (inRecord_) EndLine();
  if (nonBlankLine_ && !channelLine_) refusal_ = Refusal::NoChannelLine;
  return refusal_ == Refusal::None;
}

// Counts the record the next byte belongs to, if it begins one. False when
// that is one record too many.
bool ListFileCheck::StartRecord() {
  if (inRecord_) return true;
  inRecord_ = true;
  return ++records_ <= kMaxRecords;
}

void ListFileCheck::EndLine() {
  // Once a channel line was met the lines need no further look.
  if (!channelLine_ && !IsBlankLine(line_)) {
    nonBlankLine_ = true;
    programlist::ChannelRecord record;
    channelLine_ = programlist::ParseRecordLine(line_, record);
  }
  line_.clear();
  lineLength_ = 0;
  ++lineNumber_;
  inRecord_ = false;
}
