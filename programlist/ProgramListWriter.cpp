#include "programlist/ProgramListWriter.h"

#include <algorithm>
#include <array>

#include "programlist/ChannelColumn.h"
#include "programlist/FileReplace.h"
#include "programlist/IntegerConversion.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

constexpr size_t kNumberColumns = 6;

// Appends `text` right-aligned in six columns; a longer text gets no blank.
void AppendRightAligned(std::string& line, const std::string& text) {
  if (text.size() < kNumberColumns) line.append(kNumberColumns - text.size(), ' ');
  line += text;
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
void AppendGridLines(const CellGrid& grid, std::string& text) {
  for (int row = 1; row <= LastChannelRow(grid); ++row) {
    if (grid.Cell(colName, row).empty()) continue;
    text += RecordLine(grid, row);
    text += "\r\n";
  }
}

}  // namespace

std::string RecordLine(const CellGrid& grid, int row) {
  auto cell = [&grid, row](TChannelColumn col) -> const std::string& {
    return grid.Cell(col, row);
  };
  std::string line;
  line.reserve(128);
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
  line += QuoteChannelText(cell(colName));
  line += ' ';
  const std::string& bouquet = cell(colBouquetNumber);
  if (bouquet.empty() || StrToInt(bouquet) == 0) {
    line += "0 \"\"";
  } else {
    line += bouquet;
    line += ' ';
    line += QuoteChannelText(cell(colBouquetName));
  }
  return line;
}

WriteResult BuildProgramListText(const CellGrid& tv, const CellGrid& radio, std::string& text) {
  text.clear();
  if (CountFavourites(tv) > kMaxFavouritesPerGrid ||
      CountFavourites(radio) > kMaxFavouritesPerGrid) {
    return WriteResult::TooManyFavourites;
  }
  AppendGridLines(tv, text);
  AppendGridLines(radio, text);
  return text.empty() ? WriteResult::NoData : WriteResult::Written;
}

WriteResult WriteProgramList(const std::string& path, const CellGrid& tv, const CellGrid& radio) {
  std::string text;
  const WriteResult result = BuildProgramListText(tv, radio, text);
  if (result == WriteResult::Written) ReplaceFileContents(path, text);
  return result;
}

}  // namespace programlist
