// Fuzzes the program list reader with arbitrary file contents and checks what
// the rest of the program relies on after any read: every placed channel has
// known flag, satellite and polarity texts, no grid holds more than 999 FAV,
// the header row and the row numbers stay untouched, and the grids can be
// written back without an error or refusal and read again to the same
// channels and, written once more, the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/ValueTables.h"

using namespace programlist;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsFlag(const std::string& text) {
  return text == "ja" || text == "nein";
}

// Whether two grids hold the same channels (named rows, columns 1 to 14) in
// the same order.
bool SameChannels(const CellGrid& a, const CellGrid& b) {
  int rowA = 1;
  int rowB = 1;
  for (;;) {
    while (rowA < a.RowCount() && a.Cell(colName, rowA).empty()) ++rowA;
    while (rowB < b.RowCount() && b.Cell(colName, rowB).empty()) ++rowB;
    if (rowA == a.RowCount() || rowB == b.RowCount())
      return rowA == a.RowCount() && rowB == b.RowCount();
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      if (a.Cell(col, rowA) != b.Cell(col, rowB)) return false;
    }
    ++rowA;
    ++rowB;
  }
}

// Checks the rows the read placed and empties them for the next input.
void CheckAndClear(CellGrid& grid) {
  int favourites = 0;
  for (int row = 1; row < grid.RowCount() && !grid.Cell(colSatellite, row).empty(); ++row) {
    Require(FindSatelliteByName(grid.Cell(colSatellite, row)) != nullptr);
    Require(grid.Cell(colPolarity, row) == "horizontal" ||
            grid.Cell(colPolarity, row) == "vertikal");
    Require(FileCodeFor(FecTable, grid.Cell(colFec, row)) != nullptr);
    Require(IsFlag(grid.Cell(colFav, row)) && IsFlag(grid.Cell(colEpg, row)));
    Require(grid.Cell(colEpg, row) == "nein" || grid.Cell(colFav, row) == "ja");
    favourites += grid.Cell(colFav, row) == "ja" ? 1 : 0;
    Require(grid.Cell(colName, row).size() <= 50);
    Require(grid.Cell(colBouquetNumber, row) != "0" ||
            grid.Cell(colBouquetName, row) == "Sonstige");
    Require(grid.Cell(colNumber, row).empty());
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col)
      grid.SetCell(col, row, std::string());
  }
  Require(favourites <= kMaxFavouritesPerGrid);
  for (int col = 0; col < grid.ColCount(); ++col) Require(grid.Cell(col, 0).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
  static CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
  ReadProgramListText(std::string(reinterpret_cast<const char*>(data), size), tv, radio);

  std::string text;
  const WriteResult result = BuildProgramListText(tv, radio, text);  // must not throw
  Require(result == WriteResult::Written || result == WriteResult::NoData);
  Require((result == WriteResult::Written) == !text.empty());

  if (result == WriteResult::Written) {
    static CellGrid tvBack(kChannelColumnCount, kChannelGridRowCount);
    static CellGrid radioBack(kChannelColumnCount, kChannelGridRowCount);
    ReadProgramListText(text, tvBack, radioBack);
    Require(SameChannels(tv, tvBack) && SameChannels(radio, radioBack));
    std::string again;
    Require(BuildProgramListText(tvBack, radioBack, again) == WriteResult::Written);
    Require(again == text);
    CheckAndClear(tvBack);
    CheckAndClear(radioBack);
  }
  CheckAndClear(tv);
  CheckAndClear(radio);
  return 0;
}
