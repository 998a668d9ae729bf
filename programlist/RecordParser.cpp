#include "programlist/RecordParser.h"

#include "programlist/IntegerConversion.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

constexpr int kFieldCount = 15;
constexpr int kBlankFieldCount = 11;  // fields 1 to 11 end at a blank, 12 to 15 at a quote
constexpr size_t kFrequencyDigits = 5;
constexpr size_t kMaxNameBytes = 50;

// Cuts the fields of a collapsed line from the front, one at a time.
class FieldCutter {
 public:
  explicit FieldCutter(const std::string& text) : text_(text) {}

  // The text before the next `separator`, after which the rest continues; the
  // empty text, with the rest untouched, when no separator is left.
  std::string Cut(char separator) {
    const size_t found = text_.find(separator, pos_);
    if (found == std::string::npos) return {};
    std::string field(text_, pos_, found - pos_);
    pos_ = found + 1;
    return field;
  }

 private:
  const std::string& text_;
  size_t pos_ = 0;
};

// True when `field` converts strictly to a whole number from min to max.
bool IsNumberInRange(const std::string& field, int32_t min, int32_t max) {
  int32_t value = 0;
  return TryStrToInt(field, value) && value >= min && value <= max;
}

// Checks the tuning fields 1 to 10 (index 0 is field 1) and fills their cells.
bool TakeTuningFields(const std::array<std::string, kFieldCount>& f, ChannelRecord& record) {
  auto& cells = record.cells;
  cells[colSatellite] = SatelliteNameFromCode(f[1], f[0]);
  if (cells[colSatellite] == "Falsch") return false;
  // The file holds kHz; the first five digits are the MHz of the grid.
  cells[colFrequency] = f[2].substr(0, kFrequencyDigits);
  if (!IsNumberInRange(cells[colFrequency], 10000, 14000)) return false;
  cells[colPolarity] = PolarityName(f[3]);
  if (cells[colPolarity] == "0") return false;
  if (!IsNumberInRange(f[4], 1000, 40000)) return false;
  cells[colSymbolRate] = f[4];
  if (!IsNumberInRange(f[5], 0, 10)) return false;
  cells[colFec] = FecName(f[5]);
  const TChannelColumn pidColumns[] = {colServiceId, colPcrPid, colAudioPid, colVideoPid};
  for (int i = 0; i < 4; ++i) {
    const std::string& field = f[static_cast<size_t>(6 + i)];
    if (!IsNumberInRange(field, 0, 99999)) return false;
    cells[pidColumns[i]] = field;
  }
  record.isRadio = LeadingDigitsValue(f[9]) == 0;
  return true;
}

// Fills the FAV and QIV cells from fields 11 and 12. Only FAV 1 with QIV 1
// gives QIV "ja"; any other QIV with FAV 1 is "nein", so both cells always
// hold texts the rest of the program knows.
void TakeFlags(const std::string& fav, const std::string& qiv, ChannelRecord& record) {
  const bool favourite = LeadingDigitsValue(fav) != 0;
  const bool guide = favourite && LeadingDigitsValue(qiv) == 1;
  record.cells[colFav] = favourite ? kFlagYes : kFlagNo;
  record.cells[colEpg] = guide ? kFlagYes : kFlagNo;
}

// Fills the bouquet cells from fields 14 and 15. The number field carries a
// blank on each side, so its first and last character are dropped unread.
void TakeBouquet(const std::string& numberField, const std::string& name, ChannelRecord& record) {
  const std::string number = numberField.size() > 2 ? numberField.substr(1, numberField.size() - 2) : "";
  if (IsNumberInRange(number, 1, 99999)) {
    record.cells[colBouquetNumber] = number;
    record.cells[colBouquetName] = DecodeChannelText(name);
  } else {
    record.cells[colBouquetNumber] = "0";
    record.cells[colBouquetName] = "Sonstige";
  }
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

bool ParseRecordLine(const std::string& line, ChannelRecord& record) {
  const std::string collapsed = CollapseBlanks(line);
  FieldCutter cutter(collapsed);
  std::array<std::string, kFieldCount> f;
  for (int i = 0; i < kFieldCount; ++i) f[static_cast<size_t>(i)] = cutter.Cut(i < kBlankFieldCount ? ' ' : '"');

  if (!TakeTuningFields(f, record)) return false;
  if (!IsNumberInRange(f[10], 0, 1)) return false;
  TakeFlags(f[10], f[11], record);
  if (f[12].size() > kMaxNameBytes) return false;
  record.cells[colName] = DecodeChannelText(f[12]);
  TakeBouquet(f[13], f[14], record);
  return true;
}

}  // namespace programlist
