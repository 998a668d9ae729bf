#include "programlist/RecordParser.h"

#include <cstring>
#include <utility>

#include "programlist/IntegerConversion.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// The fields of a record line in file order (field 1 is kSatelliteWord).
enum Field {
  kSatelliteWord,
  kSatelliteCode,
  kFrequency,
  kPolarity,
  kSymbolRate,
  kFec,
  kServiceId,
  kPcrPid,
  kAudioPid,
  kVideoPid,
  kFav,
  kQiv,  // the first field cut at a double quote
  kName,
  kBouquetNumber,
  kBouquetName,
  kFieldCount
};
using Fields = std::array<std::string_view, kFieldCount>;

// Cuts the fields of a line from the front, one at a time, as they would be
// cut from the line with its runs of blanks collapsed: a blank ends a field
// and the rest of its run goes with it.
class FieldCutter {
 public:
  explicit FieldCutter(std::string_view text) : text_(text) {}

  // The text before the next blank, after which the rest continues with the
  // blank's whole run skipped; the empty text, with the rest untouched, when
  // no blank is left. Fields cut at blanks are short: a plain scan beats a
  // library call.
  std::string_view CutAtBlank() {
    size_t found = pos_;
    while (found < text_.size() && text_[found] != ' ') ++found;
    if (found >= text_.size()) return {};
    const std::string_view field = text_.substr(pos_, found - pos_);
    pos_ = found + 1;
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return field;
  }

  // As CutAtBlank, at a double quote, and nothing skipped after it. Names
  // run longer, so the library's byte search pays here.
  std::string_view CutAtQuote() {
    if (pos_ >= text_.size()) return {};
    const void* at = std::memchr(text_.data() + pos_, '"', text_.size() - pos_);
    if (at == nullptr) return {};
    const size_t found = static_cast<size_t>(static_cast<const char*>(at) - text_.data());
    const std::string_view field = text_.substr(pos_, found - pos_);
    pos_ = found + 1;
    return field;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// What `field` holds that Collapsed must rewrite.
struct RewriteNeeds {
  bool doubleBlanks = false;
  bool braceBytes = false;
};

RewriteNeeds ScanForRewrite(std::string_view field) {
  RewriteNeeds needs;
  for (size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == ' ' && i > 0 && field[i - 1] == ' ') needs.doubleBlanks = true;
    if (c == '\x86' || c == '\x87') needs.braceBytes = true;
  }
  return needs;
}

// `field` with its runs of blanks collapsed and, when `decode`, the bytes
// that stand for braces in the file turned back into braces: the field itself
// where that changes nothing (nearly always), else the text built in *buffer.
std::string_view Collapsed(std::string_view field, bool decode, std::string& buffer) {
  const RewriteNeeds needs = ScanForRewrite(field);
  decode = decode && needs.braceBytes;
  if (!needs.doubleBlanks && !decode) return field;
  if (needs.doubleBlanks) {
    buffer.clear();
    for (size_t i = 0; i < field.size(); ++i) {
      if (field[i] == ' ' && i > 0 && field[i - 1] == ' ') continue;
      buffer += field[i];
    }
  } else {
    // Braces alone (a bouquet written from "{...}") change no length.
    buffer.assign(field);
  }
  if (decode) {
    for (char& c : buffer) {
      if (c == '\x86') c = '{';
      if (c == '\x87') c = '}';
    }
  }
  return buffer;
}

// The FEC cell of each code value 0 to 10.
const std::array<std::string, 11>& FecCells() {
  static const std::array<std::string, 11> cells = [] {
    std::array<std::string, 11> texts;
    for (size_t code = 0; code < texts.size(); ++code) texts[code] = FecName(std::to_string(code));
    return texts;
  }();
  return cells;
}

// Checks the tuning fields (satellite to video PID) and fills their cells.
bool TakeTuningFields(const Fields& f, RecordCells& record) {
  auto& cells = record.cells;
  const char* satellite = SatelliteCellText(f[kSatelliteCode], f[kSatelliteWord]);
  if (satellite == nullptr) return false;
  cells[colSatellite] = satellite;
  // The file holds kHz; the first five digits are the MHz of the grid.
  const std::string_view frequency = f[kFrequency].substr(0, kFrequencyDigits);
  if (!IsWholeNumberInRange(frequency, 10000, 14000)) return false;
  cells[colFrequency] = frequency;
  const char* polarity = PolarityCellText(f[kPolarity]);
  if (polarity == nullptr) return false;
  cells[colPolarity] = polarity;
  if (!IsWholeNumberInRange(f[kSymbolRate], 1000, 40000)) return false;
  cells[colSymbolRate] = f[kSymbolRate];
  // The receiver means the code's value: "03" and "x3" are 3, so they get
  // the cell text of 3 and are written back as the writer spells it.
  int32_t fec = 0;
  if (!TryStrToInt(f[kFec], fec) || fec < 0 || fec > 10) return false;
  cells[colFec] = FecCells()[static_cast<size_t>(fec)];
  const std::pair<Field, TChannelColumn> ids[] = {{kServiceId, colServiceId},
                                                  {kPcrPid, colPcrPid},
                                                  {kAudioPid, colAudioPid},
                                                  {kVideoPid, colVideoPid}};
  int32_t value = 0;
  for (const auto& [field, col] : ids) {
    if (!TryStrToInt(f[field], value) || value < 0 || value > 99999) return false;
    cells[col] = f[field];
  }
  // The PID's value, in whatever form it is written ("0x200" is TV too).
  record.isRadio = value == 0;
  return true;
}

// Fills the FAV and QIV cells from fields 11 and 12. Only FAV 1 with QIV 1
// gives QIV "ja"; any other QIV with FAV 1 is "nein", so both cells always
// hold texts the rest of the program knows.
void TakeFlags(std::string_view fav, std::string_view qiv, RecordCells& record) {
  // Measured once: every line takes one of the two.
  static const std::string_view yes = kFlagYes;
  static const std::string_view no = kFlagNo;
  const bool favourite = LeadingDigitsValue(fav) != 0;
  const bool guide = favourite && LeadingDigitsValue(qiv) == 1;
  record.cells[colFav] = favourite ? yes : no;
  record.cells[colEpg] = guide ? yes : no;
}

// Fills the bouquet cells from fields 14 and 15. The number field carries a
// blank on each side, so its first and last character are dropped unread.
// False for a bouquet name too long to be written again.
bool TakeBouquet(std::string_view numberField, std::string_view name, RecordCells& record) {
  std::string_view number = Collapsed(numberField, false, record.bouquetNumberBuffer);
  number = number.size() > 2 ? number.substr(1, number.size() - 2) : std::string_view();
  // Blanks before the digits would not survive writing and reading again.
  const size_t digits = number.find_first_not_of(' ');
  number = digits == std::string_view::npos ? std::string_view() : number.substr(digits);
  if (IsWholeNumberInRange(number, 1, 99999)) {
    record.cells[colBouquetNumber] = number;
    record.cells[colBouquetName] = Collapsed(name, true, record.bouquetNameBuffer);
    return record.cells[colBouquetName].size() <= kMaxBouquetNameBytes;
  }
  record.cells[colBouquetNumber] = "0";
  record.cells[colBouquetName] = "Sonstige";
  return true;
}

}  // namespace

std::string CollapseBlanks(const std::string& line) {
  std::string collapsed;
  collapsed.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ' && i > 0 && line[i - 1] == ' ') continue;
    collapsed += line[i];
  }
  return collapsed;
}

bool ParseRecordCells(std::string_view line, RecordCells& record) {
  FieldCutter c(line);
  // Built in one go, in field order (a braced list runs left to right): a
  // default-made array would be zeroed first, on every line, for nothing.
  const Fields f = {c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(),
                    c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(), c.CutAtBlank(),
                    c.CutAtBlank(), c.CutAtQuote(), c.CutAtQuote(), c.CutAtQuote(), c.CutAtQuote()};
  static_assert(kQiv == 11 && kFieldCount == 15,
                "fields 1 to 11 are cut at blanks, 12 to 15 at quotes");

  if (!TakeTuningFields(f, record)) return false;
  if (!IsWholeNumberInRange(f[kFav], 0, 1)) return false;
  TakeFlags(f[kFav], f[kQiv], record);
  record.cells[colName] = Collapsed(f[kName], true, record.nameBuffer);
  if (record.cells[colName].size() > kMaxNameBytes) return false;
  return TakeBouquet(f[kBouquetNumber], f[kBouquetName], record);
}

bool ParseRecordLine(std::string_view line, ChannelRecord& record) {
  RecordCells parsed;
  if (!ParseRecordCells(line, parsed)) return false;
  for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
    const size_t c = static_cast<size_t>(col);
    record.cells[c].assign(parsed.cells[c]);
  }
  record.isRadio = parsed.isRadio;
  return true;
}

}  // namespace programlist
