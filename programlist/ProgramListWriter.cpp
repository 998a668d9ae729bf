#include "programlist/ProgramListWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/files/FileReplace.h"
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

// Each byte as it stands between the quotes of a record line: braces as the
// bytes 0x86 and 0x87, every other byte as it is. A table, so that a name
// costs a look-up per byte and no branch.
constexpr std::array<char, 256> kQuotedForm = [] {
  std::array<char, 256> form{};
  for (size_t byte = 0; byte < form.size(); ++byte) form[byte] = static_cast<char>(byte);
  form[static_cast<unsigned char>('{')] = '\x86';
  form[static_cast<unsigned char>('}')] = '\x87';
  return form;
}();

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
  // A table's NUL-terminated text, copied as it is read: the texts are a
  // few bytes, less than measuring them first and copying them after.
  void PutTableText(const char* text) {
    while (*text != '\0') *at_++ = *text++;
  }
  // `code` and then `after`, or nothing when the table gave no code.
  void PutCode(const char* code, std::string_view after = {}) {
    if (code == nullptr) return;
    PutTableText(code);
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
    for (const char c : text) Put(kQuotedForm[static_cast<unsigned char>(c)]);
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
    out.PutTableText(codes.satellite->word);
    out.Put(' ');
    out.PutTableText(codes.satellite->code);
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

// What each byte does between double quotes: most come back as they stand;
// the reader collapses two blanks into one and takes the bytes 0x86 and 0x87
// for braces, and a quote, a line end or a NUL would cut the line. A table,
// so that the common byte costs one look-up and one branch.
enum class QuotedByte : uint8_t { Plain, Blank, Quote, LineEnd, Brace };

constexpr std::array<QuotedByte, 256> kQuotedBytes = [] {
  std::array<QuotedByte, 256> bytes{};
  bytes[static_cast<unsigned char>(' ')] = QuotedByte::Blank;
  bytes[static_cast<unsigned char>('"')] = QuotedByte::Quote;
  for (const char c : {'\r', '\n', '\0'}) bytes[static_cast<unsigned char>(c)] = QuotedByte::LineEnd;
  for (const char c : {'\x86', '\x87'}) bytes[static_cast<unsigned char>(c)] = QuotedByte::Brace;
  return bytes;
}();

// A cell that cannot be written: its column, the reason and the bounds the
// reason names.
struct CellFault {
  int column = colName;
  UnwritableReason reason = UnwritableReason::NotInTable;
  int64_t low = 0;
  int64_t high = 0;
};

// The checks below return true when their cell comes back as it stands, and
// otherwise fill `fault` and return false: a row that passes, the usual case,
// builds no fault at all.

// A text between double quotes comes back as it stands.
bool CheckQuotable(TChannelColumn column, std::string_view text, CellFault& fault) {
  bool afterBlank = false;
  for (const char c : text) {
    const QuotedByte kind = kQuotedBytes[static_cast<unsigned char>(c)];
    if (kind == QuotedByte::Plain) {
      afterBlank = false;
      continue;
    }
    if (kind == QuotedByte::Blank && !afterBlank) {
      afterBlank = true;
      continue;
    }
    const UnwritableReason reason = kind == QuotedByte::Blank   ? UnwritableReason::TwoBlanks
                                    : kind == QuotedByte::Quote ? UnwritableReason::DoubleQuote
                                    : kind == QuotedByte::Brace ? UnwritableReason::BraceByte
                                                                : UnwritableReason::LineBreakOrNul;
    fault = CellFault{column, reason};
    return false;
  }
  return true;
}

// A name of at most maxBytes comes back.
bool CheckName(TChannelColumn column, const std::string& name, size_t maxBytes,
               CellFault& fault) {
  if (name.size() > maxBytes) {
    fault = CellFault{column, UnwritableReason::TooLong, 0, static_cast<int64_t>(maxBytes)};
    return false;
  }
  return CheckQuotable(column, name, fault);
}

// A number cell is a whole number from min to max.
bool CheckRange(TChannelColumn column, const std::string& cell, int32_t min, int32_t max,
                CellFault& fault) {
  if (IsWholeNumberInRange(cell, min, max)) return true;
  fault = CellFault{column, UnwritableReason::NotInRange, min, max};
  return false;
}

// A coded cell holds a text its table knows (`code` is what the table gave).
bool CheckCode(TChannelColumn column, const void* code, UnwritableReason reason,
               CellFault& fault) {
  if (code != nullptr) return true;
  fault = CellFault{column, reason};
  return false;
}

// The bouquet cells come back: no bouquet (empty or 0) always does; a bouquet
// number the reader keeps needs a name it can find between the quotes. A bad
// name is named before a bad number.
bool CheckBouquet(const std::string& number, const std::string& name, CellFault& fault) {
  int32_t value = 0;
  if (number.empty() || (TryStrToInt(number, value) && value == 0)) return true;
  return CheckName(colBouquetName, name, kMaxBouquetNameBytes, fault) &&
         CheckRange(colBouquetNumber, number, 0, 99999, fault);
}

// Whether every cell of the row can be written, with the row's codes already
// looked up; `fault` gets the first one that cannot.
bool CheckRow(const CellGrid& grid, int row, const RowCodes& codes, CellFault& fault) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  if (!CheckName(colName, cell(colName), kMaxNameBytes, fault) ||
      !CheckCode(colSatellite, codes.satellite, UnwritableReason::NoSatellite, fault))
    return false;
  // The reader takes the first five characters of the kHz the writer makes.
  const std::string& frequency = cell(colFrequency);
  if (frequency.size() != kFrequencyDigits || !IsWholeNumberInRange(frequency, 10000, 14000)) {
    fault = CellFault{colFrequency, UnwritableReason::NotFiveDigits, 10000, 14000};
    return false;
  }
  if (!CheckCode(colPolarity, codes.polarity, UnwritableReason::NotInTable, fault) ||
      !CheckRange(colSymbolRate, cell(colSymbolRate), 1000, 40000, fault) ||
      !CheckCode(colFec, codes.fec, UnwritableReason::NotInTable, fault))
    return false;
  for (TChannelColumn col : {colServiceId, colPcrPid, colAudioPid, colVideoPid}) {
    if (!CheckRange(col, cell(col), 0, 99999, fault)) return false;
  }
  return CheckCode(colFav, codes.fav, UnwritableReason::NotInTable, fault) &&
         CheckCode(colEpg, codes.epg, UnwritableReason::NotInTable, fault) &&
         CheckBouquet(cell(colBouquetNumber), cell(colBouquetName), fault);
}

// The rows 1 to 1999 of `grid` (at most its own last row).
int LastChannelRow(const CellGrid& grid) {
  return std::min(kMaxChannelsPerGrid, grid.RowCount() - 1);
}

// Number of rows with FAV "ja", empty slots included.
int CountFavourites(const CellGrid& grid) {
  int count = 0;
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (SameText(grid.Cell(colFav, row), kFlagYes)) ++count;
  }
  return count;
}

// Appends the record line of every named row of `grid`, each with CR LF.
// False, with *where filled, at the first row that cannot be written.
bool AppendGridLines(const CellGrid& grid, bool radio, std::string& text, UnwritableCell* where) {
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (grid.Cell(colName, row).empty()) continue;
    const RowCodes codes = LookUpCodes(grid, row);
    CellFault fault;
    if (!CheckRow(grid, row, codes, fault)) {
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
  CellFault fault;
  return CheckRow(grid, row, LookUpCodes(grid, row), fault) ? -1 : fault.column;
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
  if (result == WriteResult::Written) files::ReplaceFileContents(path, text);
  return result;
}

}  // namespace programlist
