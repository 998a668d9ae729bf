#include "programlist/RecordParser.h"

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
using Fields = std::array<std::string, kFieldCount>;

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

// Checks the tuning fields (satellite to video PID) and fills their cells.
bool TakeTuningFields(const Fields& f, ChannelRecord& record) {
  auto& cells = record.cells;
  cells[colSatellite] = SatelliteNameFromCode(f[kSatelliteCode], f[kSatelliteWord]);
  if (cells[colSatellite] == "Falsch") return false;
  // The file holds kHz; the first five digits are the MHz of the grid.
  cells[colFrequency] = f[kFrequency].substr(0, kFrequencyDigits);
  if (!IsWholeNumberInRange(cells[colFrequency], 10000, 14000)) return false;
  cells[colPolarity] = PolarityName(f[kPolarity]);
  if (cells[colPolarity] == "0") return false;
  if (!IsWholeNumberInRange(f[kSymbolRate], 1000, 40000)) return false;
  cells[colSymbolRate] = f[kSymbolRate];
  // The receiver means the code's value: "03" and "x3" are 3, so they get
  // the cell text of 3 and are written back as the writer spells it.
  int32_t fec = 0;
  if (!TryStrToInt(f[kFec], fec) || fec < 0 || fec > 10) return false;
  cells[colFec] = FecName(std::to_string(fec));
  const std::pair<Field, TChannelColumn> ids[] = {{kServiceId, colServiceId},
                                                  {kPcrPid, colPcrPid},
                                                  {kAudioPid, colAudioPid},
                                                  {kVideoPid, colVideoPid}};
  for (const auto& [field, col] : ids) {
    if (!IsWholeNumberInRange(f[field], 0, 99999)) return false;
    cells[col] = f[field];
  }
  record.isRadio = LeadingDigitsValue(f[kVideoPid]) == 0;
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
  std::string number = numberField.size() > 2 ? numberField.substr(1, numberField.size() - 2) : "";
  // Blanks before the digits would not survive writing and reading again.
  number.erase(0, number.find_first_not_of(' '));
  if (IsWholeNumberInRange(number, 1, 99999)) {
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
  Fields f;
  for (int i = 0; i < kFieldCount; ++i)
    f[static_cast<size_t>(i)] = cutter.Cut(i < kQiv ? ' ' : '"');

  if (!TakeTuningFields(f, record)) return false;
  if (!IsWholeNumberInRange(f[kFav], 0, 1)) return false;
  TakeFlags(f[kFav], f[kQiv], record);
  if (f[kName].size() > kMaxNameBytes) return false;
  record.cells[colName] = DecodeChannelText(f[kName]);
  TakeBouquet(f[kBouquetNumber], f[kBouquetName], record);
  return true;
}

}  // namespace programlist
