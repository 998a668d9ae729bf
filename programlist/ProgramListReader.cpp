#include "programlist/ProgramListReader.h"

#include <algorithm>

#include "programlist/ChannelColumn.h"
#include "programlist/RecordParser.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// One grid being filled by this call, with its own row and FAV counters.
class ListTarget {
 public:
  explicit ListTarget(CellGrid& grid)
      : grid_(grid), lastRow_(std::min(kMaxChannelsPerGrid, grid.RowCount() - 1)) {}

  // Puts the channel into the next row; drops it when the grid is full, and
  // clears its flags once this call has placed the allowed number of FAVs.
  void Place(ChannelRecord& record) {
    if (nextRow_ > lastRow_) return;
    if (favCount_ >= kMaxFavouritesPerGrid) {
      record.cells[colFav] = kFlagNo;
      record.cells[colEpg] = kFlagNo;
    }
    if (record.cells[colFav] == kFlagYes) ++favCount_;
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      grid_.SetCell(col, nextRow_, std::move(record.cells[static_cast<size_t>(col)]));
    }
    ++nextRow_;
  }

 private:
  CellGrid& grid_;
  const int lastRow_;
  int nextRow_ = 1;
  int favCount_ = 0;
};

}  // namespace

void ReadProgramLines(const std::vector<std::string>& lines, CellGrid& tv, CellGrid& radio) {
  try {
    ListTarget tvTarget(tv);
    ListTarget radioTarget(radio);
    ChannelRecord record;
    for (const std::string& line : lines) {
      if (!ParseRecordLine(line, record)) continue;
      (record.isRadio ? radioTarget : tvTarget).Place(record);
    }
  } catch (...) {
    // Only running out of memory can get here; the caller is promised that
    // reading never fails, so whatever was placed stays placed.
  }
}

void ReadProgramListText(const std::string& bytes, CellGrid& tv, CellGrid& radio) {
  try {
    ReadProgramLines(SplitLines(bytes), tv, radio);
  } catch (...) {
    // As above: a list too large for memory reads as empty.
  }
}

void ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio) {
  try {
    std::string bytes;
    if (!LoadFileBytes(path, bytes)) return;
    ReadProgramListText(bytes, tv, radio);
  } catch (...) {
    // As above.
  }
}

}  // namespace programlist
