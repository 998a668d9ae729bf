#include "programlist/ProgramListWriter.h"

#include <algorithm>
#include <array>

#include "programlist/FileReplace.h"
#include "programlist/IntegerConversion.h"
#include "programlist/RecordParser.h"
#include "programlist/ValueTables.h"

namespace programlist {

// Appends the record line of `row` to `line` (RecordLine, without a copy).
void AppendRecordLine(std::string& line, const CellGrid& grid, int row);

namespace {

constexpr size_t kNumberColumns = 6;

// Appends `text` right-aligned in six columns; a longer text gets one blank
// in front, so that it never runs into the field before it.
void AppendRightAligned(std::string& line, const std::string& text) {
  line.append(text.size() < kNumberColumns ? kNumberColumns - text.size() : 1, ' ');
  line += text;
}

// Appends what QuoteChannelText gives, without a string of its own.
void AppendQuoted(std::string& line, const std::string& text) {
  const size_t start = line.size() + 1;
  line += '"';
  line += text;
  line += '"';
  for (size_t i = start; i < line.size() - 1; ++i) {
    if (line[i] == '{') line[i] = '\x86';
    if (line[i] == '}') line[i] = '\x87';
  }
}

// Appends the code that `table` gives `cellText`, if any, and then `after`.
template <size_t N>
void AppendCode(std::string& line, const std::array<CodedValue, N>& table,
                const std::string& cellText, const char* after = "") {
  if (const char* code = FileCodeFor(table, cellText)) {
    line += code;
    line += after;
  }
}

template <size_t N>
bool InTable(const std::array<CodedValue, N>& table, const std::string& cellText) {
  return FileCodeFor(table, cellText) != nullptr;
}

// A text between double quotes that the reader takes back as it stands: the
// reader collapses two blanks into one and takes the bytes 0x86 and 0x87 for
// braces, and a quote, a line end or a NUL would cut the line.
bool IsQuotableText(const std::string& text) {
  char previous = '\0';
  for (const char c : text) {
    switch (c) {
      case '"':
      case '\r':
      case '\n':
      case '\0':
      case '\x86':
      case '\x87':
        return false;
      case ' ':
        if (previous == ' ') return false;
        break;
      default:
        break;
    }
    previous = c;
  }
  return true;
}

// A real bouquet's name: quotable, and no longer than the reader takes.
bool IsWritableBouquetName(const std::string& name) {
  return name.size() <= kMaxBouquetNameBytes && IsQuotableText(name);
}

// Whether the bouquet cells come back: no bouquet (empty or 0), or a number
// the reader keeps with a name it can find between the quotes.
bool IsWritableBouquet(const std::string& number, const std::string& name) {
  int32_t value = 0;
  if (number.empty() || (TryStrToInt(number, value) && value == 0)) return true;
  return IsWholeNumberInRange(number, 1, 99999) && IsWritableBouquetName(name);
}

// The rows 1 to 1999 of `grid` (at most its own last row).
int LastChannelRow(const CellGrid& grid) {
  return std::min(kMaxChannelsPerGrid, grid.RowCount() - 1);
}

// Number of rows with FAV "ja", empty slots included.
int CountFavourites(const CellGrid& grid) {
  int count = 0;
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (grid.Cell(colFav, row) == kFlagYes) ++count;
  }
  return count;
}

// Appends the record line of every named row of `grid`, each with CR LF.
// False, with *where filled, at the first row that cannot be written.
bool AppendGridLines(const CellGrid& grid, bool radio, std::string& text, UnwritableCell* where) {
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (grid.Cell(colName, row).empty()) continue;
    const int column = FirstUnwritableColumn(grid, row);
    if (column >= 0) {
      if (where != nullptr) *where = {radio, row, static_cast<TChannelColumn>(column)};
      return false;
    }
    AppendRecordLine(text, grid, row);
    text += "\r\n";
  }
  return true;
}

}  // namespace

int FirstUnwritableColumn(const CellGrid& grid, int row) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  const std::string& name = cell(colName);
  if (name.size() > kMaxNameBytes || !IsQuotableText(name)) return colName;
  if (FindSatelliteByName(cell(colSatellite)) == nullptr) return colSatellite;
  // The reader takes the first five characters of the kHz the writer makes.
  const std::string& frequency = cell(colFrequency);
  if (frequency.size() != kFrequencyDigits || !IsWholeNumberInRange(frequency, 10000, 14000))
    return colFrequency;
  if (!InTable(PolarityTable, cell(colPolarity))) return colPolarity;
  if (!IsWholeNumberInRange(cell(colSymbolRate), 1000, 40000)) return colSymbolRate;
  if (!InTable(FecTable, cell(colFec))) return colFec;
  for (TChannelColumn col : {colServiceId, colPcrPid, colAudioPid, colVideoPid}) {
    if (!IsWholeNumberInRange(cell(col), 0, 99999)) return col;
  }
  if (!InTable(FlagTable, cell(colFav))) return colFav;
  if (!InTable(FlagTable, cell(colEpg))) return colEpg;
  if (!IsWritableBouquet(cell(colBouquetNumber), cell(colBouquetName))) {
    return IsWritableBouquetName(cell(colBouquetName)) ? colBouquetNumber : colBouquetName;
  }
  return -1;
}

void AppendRecordLine(std::string& line, const CellGrid& grid, int row) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  if (const SatelliteCode* satellite = FindSatelliteByName(cell(colSatellite))) {
    line += satellite->word;
    line += ' ';
    line += satellite->code;
    line += ' ';
    // The grid holds MHz, the file kHz.
    line += cell(colFrequency);
    line += "000 ";
  }
  AppendCode(line, PolarityTable, cell(colPolarity));
  AppendRightAligned(line, cell(colSymbolRate));
  line += "   ";
  AppendCode(line, FecTable, cell(colFec));
  for (TChannelColumn col : {colServiceId, colPcrPid, colAudioPid, colVideoPid})
    AppendRightAligned(line, cell(col));
  line += ' ';
  AppendCode(line, FlagTable, cell(colFav), " ");
  AppendCode(line, FlagTable, cell(colEpg), " ");
  AppendQuoted(line, cell(colName));
  line += ' ';
  const std::string& bouquet = cell(colBouquetNumber);
  if (bouquet.empty() || StrToInt(bouquet) == 0) {
    line += "0 \"\"";
  } else {
    line += bouquet;
    line += ' ';
    AppendQuoted(line, cell(colBouquetName));
  }
}

std::string RecordLine(const CellGrid& grid, int row) {
  std::string line;
  AppendRecordLine(line, grid, row);
  return line;
}

WriteResult BuildProgramListText(const CellGrid& tv, const CellGrid& radio, std::string& text,
                                 UnwritableCell* where) {
  text.clear();
  if (CountFavourites(tv) > kMaxFavouritesPerGrid ||
      CountFavourites(radio) > kMaxFavouritesPerGrid) {
    return WriteResult::TooManyFavourites;
  }
  if (!AppendGridLines(tv, false, text, where) || !AppendGridLines(radio, true, text, where)) {
    text.clear();
    return WriteResult::UnwritableCell;
  }
  return text.empty() ? WriteResult::NoData : WriteResult::Written;
}

WriteResult WriteProgramList(const std::string& path, const CellGrid& tv, const CellGrid& radio,
                             UnwritableCell* where) {
  std::string text;
  const WriteResult result = BuildProgramListText(tv, radio, text, where);
  if (result == WriteResult::Written) ReplaceFileContents(path, text);
  return result;
}

}  // namespace programlist
