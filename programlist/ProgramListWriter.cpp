#include "programlist/ProgramListWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "programlist/FileReplace.h"
#include "programlist/IntegerConversion.h"
#include "programlist/RecordParser.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

constexpr size_t kNumberColumns = 6;

// The file codes of one row's coded cells, each nullptr where the cell holds
// no text its table knows. Looked up once per row: the check and the line
// both need them.
struct RowCodes {
  const SatelliteCode* satellite;
  const char* polarity;
  const char* fec;
  const char* fav;
  const char* epg;
};

RowCodes LookUpCodes(const CellGrid& grid, int row) {
  return {FindSatelliteByName(grid.Cell(colSatellite, row)),
          FileCodeFor(PolarityTable, grid.Cell(colPolarity, row)),
          FileCodeFor(FecTable, grid.Cell(colFec, row)),
          FileCodeFor(FlagTable, grid.Cell(colFav, row)),
          FileCodeFor(FlagTable, grid.Cell(colEpg, row))};
}

// Bytes a record line needs besides its cells' own texts: separators,
// padding, quotes, the satellite's word and code, the file codes and the line
// end, with room to spare.
constexpr size_t kLineOverheadBytes = 128;

// What a record line with a name and a bouquet of usual length takes.
constexpr size_t kTypicalLineBytes = 100;

// Writes a record line into room made for it beforehand, so that each piece
// costs a copy and not a string append with its own capacity check (a list
// has some 25 pieces a line).
class LineWriter {
 public:
  explicit LineWriter(char* at) : at_(at) {}

  char* End() const { return at_; }

  void Put(char c) { *at_++ = c; }
  void Put(std::string_view text) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (text.empty()) return;
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // `code` and then `after`, or nothing when the table gave no code.
  void PutCode(const char* code, std::string_view after = {}) {
    if (code == nullptr) return;
    Put(std::string_view(code));
    Put(after);
  }
  // `text` right-aligned in six columns; a longer text gets one blank in
  // front, so that it never runs into the field before it.
  void PutRightAligned(std::string_view text) {
    const size_t blanks = text.size() < kNumberColumns ? kNumberColumns - text.size() : 1;
    std::memset(at_, ' ', blanks);
    at_ += blanks;
    Put(text);
  }
  // What QuoteChannelText gives, without a string of its own.
  void PutQuoted(std::string_view text) {
    Put('"');
    for (const char c : text) Put(c == '{' ? '\x86' : c == '}' ? '\x87' : c);
    Put('"');
  }

 private:
  char* at_;
};

// Appends the record line of `row` to `line`, its coded cells given by
// `codes` (RecordLine, without a copy).
void AppendRecordLine(std::string& line, const CellGrid& grid, int row, const RowCodes& codes) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  const std::string& bouquet = cell(colBouquetNumber);
  // Before any room is made: this is what throws for a bad number.
  const bool noBouquet = bouquet.empty() || StrToInt(bouquet) == 0;
  size_t room = kLineOverheadBytes;
  for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) room += grid.Cell(col, row).size();
  const size_t start = line.size();
  line.resize(start + room);
  LineWriter out(&line[start]);
  if (codes.satellite != nullptr) {
    out.Put(std::string_view(codes.satellite->word));
    out.Put(' ');
    out.Put(std::string_view(codes.satellite->code));
    out.Put(' ');
    // The grid holds MHz, the file kHz.
    out.Put(cell(colFrequency));
    out.Put("000 ");
  }
  out.PutCode(codes.polarity);
  out.PutRightAligned(cell(colSymbolRate));
  out.Put("   ");
  out.PutCode(codes.fec);
  for (TChannelColumn col : {colServiceId, colPcrPid, colAudioPid, colVideoPid})
    out.PutRightAligned(cell(col));
  out.Put(' ');
  out.PutCode(codes.fav, " ");
  out.PutCode(codes.epg, " ");
  out.PutQuoted(cell(colName));
  out.Put(' ');
  if (noBouquet) {
    out.Put("0 \"\"");
  } else {
    out.Put(bouquet);
    out.Put(' ');
    out.PutQuoted(cell(colBouquetName));
  }
  line.resize(static_cast<size_t>(out.End() - line.data()));
}

// Why a text between double quotes would not come back as it stands, or
// nullopt when it would: the reader collapses two blanks into one and takes
// the bytes 0x86 and 0x87 for braces, and a quote, a line end or a NUL would
// cut the line.
std::optional<UnwritableReason> QuotingFault(const std::string& text) {
  char previous = '\0';
  for (const char c : text) {
    switch (c) {
      case '"':
        return UnwritableReason::DoubleQuote;
      case '\r':
      case '\n':
      case '\0':
        return UnwritableReason::LineBreakOrNul;
      case '\x86':
      case '\x87':
        return UnwritableReason::BraceByte;
      case ' ':
        if (previous == ' ') return UnwritableReason::TwoBlanks;
        break;
      default:
        break;
    }
    previous = c;
  }
  return std::nullopt;
}

// A cell that cannot be written: its column, the reason and the bounds the
// reason names. No column (-1) when the row can be written.
struct CellFault {
  int column = -1;
  UnwritableReason reason = UnwritableReason::NotInTable;
  int64_t low = 0;
  int64_t high = 0;
};

// Why a name of at most maxBytes would not come back, or nullopt.
std::optional<CellFault> NameFault(TChannelColumn column, const std::string& name,
                                   size_t maxBytes) {
  if (name.size() > maxBytes)
    return CellFault{column, UnwritableReason::TooLong, 0, static_cast<int64_t>(maxBytes)};
  if (const auto reason = QuotingFault(name)) return CellFault{column, *reason};
  return std::nullopt;
}

// Why a number cell is no whole number from min to max, or nullopt.
std::optional<CellFault> RangeFault(TChannelColumn column, const std::string& cell, int32_t min,
                                    int32_t max) {
  if (IsWholeNumberInRange(cell, min, max)) return std::nullopt;
  return CellFault{column, UnwritableReason::NotInRange, min, max};
}

// Why the bouquet cells would not come back, or nullopt: no bouquet (empty
// or 0) always does; a bouquet number the reader keeps needs a name it can
// find between the quotes. A bad name is named before a bad number.
std::optional<CellFault> BouquetFault(const std::string& number, const std::string& name) {
  int32_t value = 0;
  if (number.empty() || (TryStrToInt(number, value) && value == 0)) return std::nullopt;
  if (auto fault = NameFault(colBouquetName, name, kMaxBouquetNameBytes)) return fault;
  return RangeFault(colBouquetNumber, number, 0, 99999);
}

// The first cell of the row that cannot be written, with the row's codes
// already looked up.
CellFault FirstUnwritableCell(const CellGrid& grid, int row, const RowCodes& codes) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  auto notInTable = [](TChannelColumn col) { return CellFault{col, UnwritableReason::NotInTable}; };
  if (auto fault = NameFault(colName, cell(colName), kMaxNameBytes)) return *fault;
  if (codes.satellite == nullptr) return CellFault{colSatellite, UnwritableReason::NoSatellite};
  // The reader takes the first five characters of the kHz the writer makes.
  const std::string& frequency = cell(colFrequency);
  if (frequency.size() != kFrequencyDigits || !IsWholeNumberInRange(frequency, 10000, 14000))
    return CellFault{colFrequency, UnwritableReason::NotFiveDigits, 10000, 14000};
  if (codes.polarity == nullptr) return notInTable(colPolarity);
  if (auto fault = RangeFault(colSymbolRate, cell(colSymbolRate), 1000, 40000)) return *fault;
  if (codes.fec == nullptr) return notInTable(colFec);
  for (TChannelColumn col : {colServiceId, colPcrPid, colAudioPid, colVideoPid}) {
    if (auto fault = RangeFault(col, cell(col), 0, 99999)) return *fault;
  }
  if (codes.fav == nullptr) return notInTable(colFav);
  if (codes.epg == nullptr) return notInTable(colEpg);
  if (auto fault = BouquetFault(cell(colBouquetNumber), cell(colBouquetName))) return *fault;
  return CellFault{};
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
    const RowCodes codes = LookUpCodes(grid, row);
    const CellFault fault = FirstUnwritableCell(grid, row, codes);
    if (fault.column >= 0) {
      if (where != nullptr) {
        *where = {radio, row, static_cast<TChannelColumn>(fault.column), fault.reason, fault.low,
                  fault.high};
      }
      return false;
    }
    AppendRecordLine(text, grid, row, codes);
    text += "\r\n";
  }
  return true;
}

// The data column of `row` with the longest cell.
TChannelColumn LongestCellColumn(const CellGrid& grid, int row) {
  int longest = kFirstDataColumn;
  for (int col = kFirstDataColumn + 1; col <= kLastDataColumn; ++col) {
    if (grid.Cell(col, row).size() > grid.Cell(longest, row).size()) longest = col;
  }
  return static_cast<TChannelColumn>(longest);
}

// FindOverlongRecordLine for one grid; `line` is room to build lines in.
bool FindOverlongLineIn(const CellGrid& grid, bool radio, std::string& line,
                        UnwritableCell& where) {
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (grid.Cell(colName, row).empty()) continue;
    line.clear();
    AppendRecordLine(line, grid, row, LookUpCodes(grid, row));
    if (line.size() > kMaxUploadLineBytes) {
      where = {radio, row, LongestCellColumn(grid, row)};
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindOverlongRecordLine(const CellGrid& tv, const CellGrid& radio, UnwritableCell& where) {
  std::string line;
  return FindOverlongLineIn(tv, false, line, where) || FindOverlongLineIn(radio, true, line, where);
}

int FirstUnwritableColumn(const CellGrid& grid, int row) {
  return FirstUnwritableCell(grid, row, LookUpCodes(grid, row)).column;
}

std::string RecordLine(const CellGrid& grid, int row) {
  std::string line;
  AppendRecordLine(line, grid, row, LookUpCodes(grid, row));
  return line;
}

WriteResult BuildProgramListText(const CellGrid& tv, const CellGrid& radio, std::string& text,
                                 UnwritableCell* where) {
  text.clear();
  if (CountFavourites(tv) > kMaxFavouritesPerGrid ||
      CountFavourites(radio) > kMaxFavouritesPerGrid) {
    return WriteResult::TooManyFavourites;
  }
  // Room for a typical line per row, so that the text seldom moves while it
  // grows (a full list is some 400 kB).
  const int rows = std::max(0, LastChannelRow(tv)) + std::max(0, LastChannelRow(radio));
  text.reserve(static_cast<size_t>(rows) * kTypicalLineBytes);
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
