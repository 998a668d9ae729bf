// What a list window costs: opening a full program list (1999 TV and 1999
// radio channels) in a new list window until its grid has been painted, set
// against reading the same file with the core alone into a fresh pair of
// grids (goal: at most 3 times),
// and the resident memory one such window adds (goal: at most 8 MB). These
// are warm opens; the first open in a fresh process, and the start with a
// list on the command line, are timed by StartupBenchmark.cpp.
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"

#include <benchmark/benchmark.h>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void CoreRead(const std::string& path) {
  programlist::CellGrid tv(programlist::kChannelColumnCount, programlist::kChannelGridRowCount);
  programlist::CellGrid radio(programlist::kChannelColumnCount, programlist::kChannelGridRowCount);
  programlist::ReadProgramList(path, tv, radio);
  benchmark::DoNotOptimize(tv.Cell(1, 1999).data());
}

const bool openRatio = RegisterRatio(
    "open in list window until painted / core read into fresh grids", TimedOpen,
    [] {
      static const std::string path = QFile::encodeName(FullListPath()).toStdString();
      return benchsupport::Seconds([] { CoreRead(path); });
    },
    3);

// Resident set size in bytes, from the kernel's own count.
long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? resident * 4096L : -1;
}

// Heap bytes in use; memory freed by earlier windows and handed out again
// shows here even when the resident size does not grow.
long HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>(heap.uordblks + heap.hblkhd);
}

// What one more window holding two full grids adds, the larger of the growth
// of the resident size and of the heap in use. A first window is opened and
// closed before, so that one-time costs (fonts, styles) are not counted.
void PrintAddedMemory() {
  CloseWindow(OpenAndPaint());
  const long residentBefore = ResidentBytes();
  const long heapBefore = HeapBytes();
  TEditForm* window = OpenAndPaint();
  FrameForm->RadioClick(nullptr);
  Paint(window);  // both grids painted once
  const long added = std::max(ResidentBytes() - residentBefore, HeapBytes() - heapBefore);
  CloseWindow(window);
  std::printf(
      "resident memory added by a list window with two full grids = %.1f MB (goal: at most 8)\n",
      static_cast<double>(added) / (1024.0 * 1024.0));
}
const bool memoryReport = RegisterReport(PrintAddedMemory);

}  // namespace
