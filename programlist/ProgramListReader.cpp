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
  ListTarget(CellGrid& grid, ListReadCounts& counts)
      : grid_(grid),
        counts_(counts),
        lastRow_(std::min(kMaxChannelsPerGrid, grid.RowCount() - 1)) {}

  // Puts the channel into the next row; drops it when the grid is full, and
  // clears its flags once this call has placed the allowed number of FAVs.
  void Place(ChannelRecord& record) {
    if (nextRow_ > lastRow_) {
      ++counts_.dropped;
      return;
    }
    if (favCount_ >= kMaxFavouritesPerGrid) {
      if (record.cells[colFav] == kFlagYes) ++counts_.demoted;
      record.cells[colFav] = kFlagNo;
      record.cells[colEpg] = kFlagNo;
    }
    if (record.cells[colFav] == kFlagYes) ++favCount_;
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      grid_.SetCell(col, nextRow_, std::move(record.cells[static_cast<size_t>(col)]));
    }
    ++nextRow_;
    ++counts_.placed;
  }

 private:
  CellGrid& grid_;
  ListReadCounts& counts_;
  const int lastRow_;
  int nextRow_ = 1;
  int favCount_ = 0;
};

bool HoldsText(const std::string& line) {
  return line.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

ReadReport ReadProgramLines(const std::vector<std::string>& lines, CellGrid& tv, CellGrid& radio) {
  ReadReport report;
  try {
    ListTarget tvTarget(tv, report.tv);
    ListTarget radioTarget(radio, report.radio);
    ChannelRecord record;
    for (const std::string& line : lines) {
      if (!report.hadText && HoldsText(line)) report.hadText = true;
      if (!ParseRecordLine(line, record)) continue;
      (record.isRadio ? radioTarget : tvTarget).Place(record);
    }
  } catch (...) {
    // Only running out of memory can get here; the caller is promised that
    // reading never fails, so whatever was placed stays placed.
  }
  return report;
}

ReadReport ReadProgramListText(const std::string& bytes, CellGrid& tv, CellGrid& radio) {
  try {
    return ReadProgramLines(SplitLines(bytes), tv, radio);
  } catch (...) {
    // As above: a list too large for memory reads as empty.
    return ReadReport();
  }
}

ReadReport ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio) {
  try {
    std::string bytes;
    ReadReport report;
    report.fileProblem = LoadFileBytes(path, bytes);
    if (report.fileProblem != 0) return report;
    return ReadProgramListText(bytes, tv, radio);
  } catch (...) {
    // As above.
    return ReadReport();
  }
}

}  // namespace programlist
