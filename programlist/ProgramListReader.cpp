#include "programlist/ProgramListReader.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "programlist/ChannelColumn.h"
#include "programlist/RecordParser.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// The channels of one grid gathered by this call, with its own row and FAV
// counters.
class ListTarget {
 public:
  ListTarget(const CellGrid& grid, ListReadCounts& counts)
      : counts_(counts), lastRow_(std::min(kMaxChannelsPerGrid, grid.RowCount() - 1)) {}

  // Keeps the channel for the next row; drops it when the grid is full, and
  // clears its flags once this call has kept the allowed number of FAVs.
  // A dropped channel leaves `record` as it was, so that its cells keep their
  // buffers for the next line.
  void Take(ChannelRecord& record) {
    if (counts_.placed >= lastRow_) {
      ++counts_.dropped;
      return;
    }
    if (favCount_ >= kMaxFavouritesPerGrid) {
      if (record.cells[colFav] == kFlagYes) ++counts_.demoted;
      record.cells[colFav] = kFlagNo;
      record.cells[colEpg] = kFlagNo;
    }
    if (record.cells[colFav] == kFlagYes) ++favCount_;
    if (kept_.empty()) kept_.reserve(static_cast<size_t>(lastRow_));
    kept_.push_back(std::move(record.cells));
    ++counts_.placed;
  }

  // Puts the kept channels into rows 1 on; moves only, so it cannot fail.
  void PlaceInto(CellGrid& grid) {
    int row = 1;
    for (auto& cells : kept_) {
      for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col)
        grid.SetCell(col, row, std::move(cells[static_cast<size_t>(col)]));
      ++row;
    }
  }

 private:
  ListReadCounts& counts_;
  const int lastRow_;
  int favCount_ = 0;
  std::vector<std::array<std::string, kChannelColumnCount>> kept_;
};

bool HoldsText(std::string_view line) {
  return line.find_first_not_of(' ') != std::string_view::npos;
}

// One call's reading: the text goes in piece by piece, the grids are filled
// at the end.
class ListReading {
 public:
  ListReading(const CellGrid& tv, const CellGrid& radio)
      : tv_(tv, report_.tv), radio_(radio, report_.radio), splitter_(kMaxRecordLineBytes) {}

  // False once a NUL byte has ended the text.
  bool Feed(std::string_view piece) {
    splitter_.Feed(piece, [this](std::string_view line, bool overlong) { Take(line, overlong); });
    return !splitter_.MetNul();
  }

  ReadReport Finish(CellGrid& tv, CellGrid& radio, bool emptyFirst) {
    splitter_.Finish([this](std::string_view line, bool overlong) { Take(line, overlong); });
    report_.stoppedAtNul = splitter_.MetNul();
    if (emptyFirst) {
      for (CellGrid* grid : {&tv, &radio})
        grid->ClearCells(kFirstDataColumn, kLastDataColumn, 1, grid->RowCount() - 1);
    }
    tv_.PlaceInto(tv);
    radio_.PlaceInto(radio);
    return report_;
  }

 private:
  void Take(std::string_view line, bool overlong) {
    if (!overlong && !HoldsText(line)) return;
    report_.hadText = true;
    if (overlong || !ParseRecordLine(line, record_)) {
      ++report_.unreadableLines;
      return;
    }
    (record_.isRadio ? radio_ : tv_).Take(record_);
  }

  ReadReport report_;
  ListTarget tv_;
  ListTarget radio_;
  LineSplitter splitter_;
  ChannelRecord record_;
};

ReadReport Problem(int reason) {
  ReadReport report;
  report.fileProblem = reason;
  return report;
}

}  // namespace

ReadReport ReadProgramListText(std::string_view bytes, CellGrid& tv, CellGrid& radio) {
  try {
    ListReading reading(tv, radio);
    // In the blocks a file would come in, so that a text reads as its file.
    for (size_t at = 0; at < bytes.size(); at += kReadBlockBytes) {
      if (!reading.Feed(bytes.substr(at, kReadBlockBytes))) break;
    }
    return reading.Finish(tv, radio, false);
  } catch (...) {
    // Only running out of memory can get here; the grids are untouched.
    return Problem(ENOMEM);
  }
}

ReadReport ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio,
                           const ReadProgress& progress, bool emptyFirst) {
  try {
    ListReading reading(tv, radio);
    uint64_t done = 0;
    const int reason = ReadFileBlocks(path, [&](std::string_view block, uint64_t fileSize) {
      done += block.size();
      const bool more = reading.Feed(block);
      if (progress) progress(done, fileSize);
      return more;
    });
    if (reason != 0) return Problem(reason);
    return reading.Finish(tv, radio, emptyFirst);
  } catch (...) {
    // As above.
    return Problem(ENOMEM);
  }
}

}  // namespace programlist
