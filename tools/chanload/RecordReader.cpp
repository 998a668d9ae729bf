#include "RecordReader.h"

namespace {

constexpr unsigned kPolarisationField = 3;

}  // namespace

char TogglePolarisation(char c, unsigned fieldIndex) {
  if (fieldIndex != kPolarisationField) return c;
  if (c == 'h' || c == 'H') return 'v';
  if (c == 'v' || c == 'V') return 'h';
  return c;
}

bool ReadRecordText(std::FILE* file, bool togglePolarisation, std::string& text) {
  text.clear();
  unsigned fieldIndex = 0;
  while (text.size() < kMaxRecordText) {
    int c = std::fgetc(file);
    if (c == EOF) return !text.empty();
    if (c == '\r') continue;
    if (c == '\n') return true;
    char stored = static_cast<char>(c);
    // A blank opens the next field unless it continues a run of blanks
    // or follows a TAB; blanks before the first field open nothing.
    if (stored == ' ' && !text.empty() && text.back() != ' ' && text.back() != '\t') ++fieldIndex;
    if (togglePolarisation) stored = TogglePolarisation(stored, fieldIndex);
    text.push_back(stored);
  }
  // A line of just the longest length ends here: its line end is no record
  // of its own. The rest of a longer line is the next record text.
  int c;
  do {
    c = std::fgetc(file);
  } while (c == '\r');
  if (c != '\n' && c != EOF) std::ungetc(c, file);
  return true;
}
