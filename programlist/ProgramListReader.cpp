#include "programlist/ProgramListReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files/RegularFile.h"
#include "platform/files/SpareBuffers.h"
#include "programlist/ChannelColumn.h"
#include "programlist/RecordParser.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// Where a ListTarget gathers its channels' cells: their texts one after the
// other, with each cell's size. Kept from one read to the next (SpareBuffers).
struct GatheredCells {
  std::unique_ptr<char[]> texts;  // not zeroed: only what was written is read
  size_t textCapacity = 0;
  std::vector<uint32_t> sizes;    // each kept cell's size, in order
  std::vector<size_t> longCells;  // indexes into sizes of the cells over kInPlaceBytes

  size_t Bytes() const {
    return textCapacity + sizes.capacity() * sizeof(uint32_t) +
           longCells.capacity() * sizeof(size_t);
  }
};
using SpareGatheredCells = files::SpareBuffers<GatheredCells, 2>;

// The channels of one grid gathered by this call, with its own row and FAV
// counters. Their cells are kept as one text, one after the other, so that a
// channel costs no strings of its own until it goes into the grid.
class ListTarget {
 public:
  ListTarget(const CellGrid& grid, ListReadCounts& counts)
      : counts_(counts),
        lastRow_(std::min(kMaxChannelsPerGrid, grid.RowCount() - 1)),
        kept_(SpareGatheredCells::Take()) {
    kept_->sizes.clear();
    kept_->longCells.clear();
  }
  ~ListTarget() {
    const size_t bytes = kept_->Bytes();
    SpareGatheredCells::GiveBack(std::move(kept_), bytes);
  }
  ListTarget(const ListTarget&) = delete;
  ListTarget& operator=(const ListTarget&) = delete;

  // Keeps the channel for the next row; drops it when the grid is full, and
  // clears its flags once this call has kept the allowed number of FAVs.
  void Take(RecordCells& record) {
    if (counts_.placed >= lastRow_) {
      ++counts_.dropped;
      return;
    }
    // Measured once: every channel is checked.
    static const std::string_view yes = kFlagYes;
    static const std::string_view no = kFlagNo;
    if (favCount_ >= kMaxFavouritesPerGrid) {
      if (record.cells[colFav] == yes) ++counts_.demoted;
      record.cells[colFav] = no;
      record.cells[colEpg] = no;
    }
    if (record.cells[colFav] == yes) ++favCount_;
    Keep(record);
    ++counts_.placed;
  }

  // Makes room in the grid's cells for the kept channels, leaving their texts
  // as they are; this is the step that can run out of memory.
  void MakeRoomIn(CellGrid& grid) const {
    for (const size_t cell : kept_->longCells) {
      const int row = static_cast<int>(cell / kCellsPerChannel) + 1;
      const int col = static_cast<int>(cell % kCellsPerChannel) + kFirstDataColumn;
      grid.ReserveCell(col, row, kept_->sizes[cell]);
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

  // Appends the channel's cells to the texts and their sizes to the sizes.
  void Keep(const RecordCells& record) {
    GatheredCells& kept = *kept_;
    if (kept.sizes.empty()) {
      // Room for a full grid of typical channels, made once.
      kept.sizes.reserve(static_cast<size_t>(lastRow_) * kCellsPerChannel);
      Grow(static_cast<size_t>(lastRow_) * kTypicalChannelBytes);
    }
    size_t bytes = 0;
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col)
      bytes += record.cells[static_cast<size_t>(col)].size();
    if (kept.textCapacity - used_ < bytes) Grow(std::max(2 * kept.textCapacity, used_ + bytes));
    // Copies into room already made: one size check a channel, not one a cell.
    char* texts = kept.texts.get();
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      const std::string_view cell = record.cells[static_cast<size_t>(col)];
      // An empty field's view may have no data, which memcpy must not get.
      if (!cell.empty()) std::memcpy(texts + used_, cell.data(), cell.size());
      used_ += cell.size();
      // Every string holds a short text in place; only longer ones may need
      // room made in the grid.
      if (cell.size() > kInPlaceBytes) kept.longCells.push_back(kept.sizes.size());
      kept.sizes.push_back(static_cast<uint32_t>(cell.size()));
    }
  }

  // Makes the texts' room at least `bytes`, keeping what is in use.
  void Grow(size_t bytes) {
    GatheredCells& kept = *kept_;
    if (kept.textCapacity >= bytes) return;
    std::unique_ptr<char[]> larger(new char[bytes]);
    if (used_ > 0) std::memcpy(larger.get(), kept.texts.get(), used_);
    kept.texts = std::move(larger);
    kept.textCapacity = bytes;
  }

  // Calls visit(col, row, text) for each kept cell, rows from 1 on.
  template <class Visit>
  void ForEachKeptCell(Visit visit) const {
    const char* texts = kept_->texts.get();
    const std::vector<uint32_t>& sizes = kept_->sizes;
    size_t at = 0;
    size_t cell = 0;
    for (int row = 1; cell < sizes.size(); ++row) {
      for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col, ++cell) {
        visit(col, row, std::string_view(texts + at, sizes[cell]));
        at += sizes[cell];
      }
    }
  }

  ListReadCounts& counts_;
  const int lastRow_;
  int favCount_ = 0;
  std::unique_ptr<GatheredCells> kept_;
  size_t used_ = 0;  // bytes of the kept texts in use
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
    for (size_t at = 0; at < bytes.size(); at += files::kReadBlockBytes) {
      if (!reading.Feed(bytes.substr(at, files::kReadBlockBytes))) break;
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
    const int reason = files::ReadFileBlocks(path, [&](std::string_view block, uint64_t fileSize) {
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
