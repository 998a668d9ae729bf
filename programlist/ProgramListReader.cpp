#include "programlist/ProgramListReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "programlist/ChannelColumn.h"
#include "programlist/RecordParser.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// The channels of one grid gathered by this call, with its own row and FAV
// counters. Their cells are kept as one text, one after the other, so that a
// channel costs no strings of its own until it goes into the grid.
class ListTarget {
 public:
  ListTarget(const CellGrid& grid, ListReadCounts& counts)
      : counts_(counts), lastRow_(std::min(kMaxChannelsPerGrid, grid.RowCount() - 1)) {}

  // Keeps the channel for the next row; drops it when the grid is full, and
  // clears its flags once this call has kept the allowed number of FAVs.
  void Take(RecordCells& record) {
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
    Keep(record);
    ++counts_.placed;
  }

  // Makes room in the grid's cells for the kept channels, leaving their texts
  // as they are; this is the step that can run out of memory.
  void MakeRoomIn(CellGrid& grid) const {
    for (const size_t cell : longCells_) {
      const int row = static_cast<int>(cell / kCellsPerChannel) + 1;
      const int col = static_cast<int>(cell % kCellsPerChannel) + kFirstDataColumn;
      grid.ReserveCell(col, row, sizes_[cell]);
    }
  }

  // Puts the kept channels into rows 1 on, in room made by MakeRoomIn, so it
  // cannot fail.
  void PlaceInto(CellGrid& grid) const {
    ForEachKeptCell([&grid](int col, int row, std::string_view text) {
      grid.AssignCell(col, row, text);
    });
  }

 private:
  static constexpr size_t kCellsPerChannel = kLastDataColumn - kFirstDataColumn + 1;
  // The cells of a channel with a name and a bouquet of usual length.
  static constexpr size_t kTypicalChannelBytes = 96;
  // What every string holds without room of its own (libstdc++ and libc++
  // hold at least this much in place).
  static constexpr size_t kInPlaceBytes = 15;

  // Appends the channel's cells to texts_ and their sizes to sizes_.
  void Keep(const RecordCells& record) {
    if (sizes_.empty()) {
      // Room for a full grid of typical channels, made once.
      sizes_.reserve(static_cast<size_t>(lastRow_) * kCellsPerChannel);
      texts_.resize(static_cast<size_t>(lastRow_) * kTypicalChannelBytes);
    }
    size_t bytes = 0;
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col)
      bytes += record.cells[static_cast<size_t>(col)].size();
    if (texts_.size() - used_ < bytes) texts_.resize(std::max(2 * texts_.size(), used_ + bytes));
    // Copies into room already made: one size check a channel, not one a cell.
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      const std::string_view cell = record.cells[static_cast<size_t>(col)];
      // An empty field's view may have no data, which memcpy must not get.
      if (!cell.empty()) std::memcpy(&texts_[used_], cell.data(), cell.size());
      used_ += cell.size();
      // Every string holds a short text in place; only longer ones may need
      // room made in the grid.
      if (cell.size() > kInPlaceBytes) longCells_.push_back(sizes_.size());
      sizes_.push_back(static_cast<uint32_t>(cell.size()));
    }
  }

  // Calls visit(col, row, text) for each kept cell, rows from 1 on.
  template <class Visit>
  void ForEachKeptCell(Visit visit) const {
    size_t at = 0;
    size_t cell = 0;
    for (int row = 1; cell < sizes_.size(); ++row) {
      for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col, ++cell) {
        visit(col, row, std::string_view(texts_.data() + at, sizes_[cell]));
        at += sizes_[cell];
      }
    }
  }

  ListReadCounts& counts_;
  const int lastRow_;
  int favCount_ = 0;
  std::string texts_;            // the kept cells' texts, channel by channel
  size_t used_ = 0;              // bytes of texts_ in use
  std::vector<uint32_t> sizes_;  // each kept cell's size, in the same order
  std::vector<size_t> longCells_;  // indexes into sizes_ of the cells over kInPlaceBytes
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

  // What was read up to a stop asked for, with the grids left alone.
  ReadReport Cancelled() {
    report_.cancelled = true;
    report_.stoppedAtNul = splitter_.MetNul();
    return report_;
  }

  ReadReport Finish(CellGrid& tv, CellGrid& radio, bool emptyFirst) {
    splitter_.Finish([this](std::string_view line, bool overlong) { Take(line, overlong); });
    report_.stoppedAtNul = splitter_.MetNul();
    // Room first, in both grids, so that running out of memory leaves them
    // as they were; emptying keeps the room.
    tv_.MakeRoomIn(tv);
    radio_.MakeRoomIn(radio);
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
    if (overlong || !ParseRecordCells(line, record_)) {
      ++report_.unreadableLines;
      return;
    }
    (record_.isRadio ? radio_ : tv_).Take(record_);
  }

  ReadReport report_;
  ListTarget tv_;
  ListTarget radio_;
  LineSplitter splitter_;
  RecordCells record_;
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
    bool cancelled = false;
    const int reason = ReadFileBlocks(path, [&](std::string_view block, uint64_t fileSize) {
      done += block.size();
      const bool more = reading.Feed(block);
      if (progress && !progress(done, fileSize)) {
        cancelled = true;
        return false;
      }
      return more;
    });
    if (reason != 0) return Problem(reason);
    if (cancelled) return reading.Cancelled();
    return reading.Finish(tv, radio, emptyFirst);
  } catch (...) {
    // As above.
    return Problem(ENOMEM);
  }
}

}  // namespace programlist
