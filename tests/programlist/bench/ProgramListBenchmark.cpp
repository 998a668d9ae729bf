// Speed of reading and writing a full program list (1999 TV and 1999 radio
// channels), each set against a floor that does the least any reader or
// writer must do:
//   - reading against loading the file's bytes and splitting them into lines;
//   - building the file's text (the write without its final flush to disk)
//     against building the same text by plain concatenation of its fields;
//   - reading a file of 400,000 lines (the list, then 396,002 more channel
//     lines) against loading and splitting that whole file.
// Every benchmark is warmed up and repeated; the ratios compare the fastest
// repetitions, and every figure is printed. The peak memory of one read of
// each file, in a child process of its own, is printed too.
//
// The files lie in $QUORVANDEL_BENCH_DIR, else in the system's temporary
// folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

constexpr int kLargeFileLines = 400000;
constexpr int kRepetitions = 5;

// A full grid of plausible channels; radio channels have video PID 0.
CellGrid FullGrid(bool radio) {
  CellGrid grid(kChannelColumnCount, kChannelGridRowCount);
  for (int row = 1; row <= kMaxChannelsPerGrid; ++row) {
    const std::string n = std::to_string(row);
    const char* cells[] = {
        "",
        nullptr,
        SatelliteCodeTable[static_cast<size_t>(row % kSatelliteCount)].displayName,
        nullptr,
        row % 2 ? "horizontal" : "vertikal",
        "27500",
        FecTable[static_cast<size_t>(row % 6)].cellText,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        row % 3 == 0 ? "ja" : "nein",
        row % 6 == 0 ? "ja" : "nein",
        nullptr,
        "Paket {A}"};
    for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col) {
      if (cells[col] != nullptr) grid.SetCell(col, row, cells[col]);
    }
    grid.SetCell(colName, row, (radio ? "Radio Kanal " : "Fernseh Kanal ") + n);
    grid.SetCell(colFrequency, row, std::to_string(10700 + row % 2000));
    grid.SetCell(colServiceId, row, std::to_string(20000 + row));
    grid.SetCell(colPcrPid, row, std::to_string(100 + row));
    grid.SetCell(colAudioPid, row, std::to_string(200 + row));
    grid.SetCell(colVideoPid, row, radio ? "0" : std::to_string(300 + row));
    grid.SetCell(colBouquetNumber, row, std::to_string(row % 7));
  }
  return grid;
}

// The text of `row` as the file holds it, field by field, each with what
// follows it; their concatenation is the record line.
std::vector<std::string> FilePieces(const CellGrid& grid, int row) {
  auto cell = [&grid, row](TChannelColumn col) { return grid.Cell(col, row); };
  auto padded = [](const std::string& text) {
    return std::string(text.size() < 6 ? 6 - text.size() : 1, ' ') + text;
  };
  auto quoted = [](std::string text) {
    std::replace(text.begin(), text.end(), '{', '\x86');
    std::replace(text.begin(), text.end(), '}', '\x87');
    return '"' + text + '"';
  };
  const SatelliteCode* satellite = FindSatelliteByName(cell(colSatellite));
  const bool bouquet = cell(colBouquetNumber) != "0";
  return {std::string(satellite->word) + " " + satellite->code + " ",
          cell(colFrequency) + "000 ",
          FileCodeFor(PolarityTable, cell(colPolarity)),
          padded(cell(colSymbolRate)) + "   ",
          FileCodeFor(FecTable, cell(colFec)),
          padded(cell(colServiceId)),
          padded(cell(colPcrPid)),
          padded(cell(colAudioPid)),
          padded(cell(colVideoPid)) + " ",
          std::string(FileCodeFor(FlagTable, cell(colFav))) + " ",
          std::string(FileCodeFor(FlagTable, cell(colEpg))) + " ",
          quoted(cell(colName)) + " ",
          bouquet ? cell(colBouquetNumber) + " " + quoted(cell(colBouquetName)) : "0 \"\""};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Fixture {
  Fixture() {
    const char* folder = getenv("QUORVANDEL_BENCH_DIR");
    const std::filesystem::path base =
        folder != nullptr ? folder : std::filesystem::temp_directory_path();
    listPath = (base / "programlist-benchmark.txt").string();
    copyPath = (base / "programlist-benchmark-copy.txt").string();
    largePath = (base / "programlist-benchmark-large.txt").string();
    for (const CellGrid* grid : {&tv, &radio}) {
      for (int row = 1; row <= kMaxChannelsPerGrid; ++row) pieces.push_back(FilePieces(*grid, row));
    }
    std::string text;
    BuildProgramListText(tv, radio, text);
    WriteBytes(listPath, text);
    // The list, then further channel lines taken from it in turn.
    const std::vector<std::string> lines = SplitLines(text);
    std::string large = text;
    for (size_t i = 0; i + lines.size() < kLargeFileLines; ++i)
      large += lines[i % lines.size()] + "\r\n";
    WriteBytes(largePath, large);
  }
  ~Fixture() {
    std::remove(listPath.c_str());
    std::remove(copyPath.c_str());
    std::remove(largePath.c_str());
  }

  CellGrid tv = FullGrid(false);
  CellGrid radio = FullGrid(true);
  std::vector<std::vector<std::string>> pieces;  // every row's file pieces
  std::string listPath;
  std::string copyPath;
  std::string largePath;
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

// Runs `work` untimed until caches, the allocator and the page cache are in
// the state the timed runs will find them in.
template <class Work>
void WarmUp(Work work) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  for (int i = 0; i < 3 || std::chrono::steady_clock::now() < until; ++i) work();
}

void LoadAndSplit(const std::string& path) {
  std::string bytes;
  LoadFileBytes(path, bytes);
  std::vector<std::string> lines = SplitLines(bytes);
  benchmark::DoNotOptimize(lines.data());
}

void BM_LoadAndSplitFloor(benchmark::State& state) {
  auto work = [] { LoadAndSplit(Files().listPath); };
  WarmUp(work);
  for (auto _ : state) work();
}

void BM_ReadIntoGrids(benchmark::State& state) {
  CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
  CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
  auto work = [&] {
    ReadProgramList(Files().listPath, tv, radio);
    benchmark::ClobberMemory();
  };
  WarmUp(work);
  for (auto _ : state) work();
}

std::string Concatenate() {
  std::string text;
  for (const std::vector<std::string>& row : Files().pieces) {
    for (const std::string& piece : row) text += piece;
    text += "\r\n";
  }
  return text;
}

void BM_ConcatenationFloor(benchmark::State& state) {
  auto work = [] { benchmark::DoNotOptimize(Concatenate().data()); };
  WarmUp(work);
  for (auto _ : state) work();
}

void BM_BuildListText(benchmark::State& state) {
  auto work = [] {
    std::string text;
    BuildProgramListText(Files().tv, Files().radio, text);
    benchmark::DoNotOptimize(text.data());
  };
  WarmUp(work);
  for (auto _ : state) work();
}

void BM_WriteFromGrids(benchmark::State& state) {
  auto work = [] { WriteProgramList(Files().copyPath, Files().tv, Files().radio); };
  WarmUp(work);
  for (auto _ : state) work();
}

void BM_LoadAndSplitLargeFloor(benchmark::State& state) {
  auto work = [] { LoadAndSplit(Files().largePath); };
  WarmUp(work);
  for (auto _ : state) work();
}

void BM_ReadLargeFile(benchmark::State& state) {
  CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
  CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
  auto work = [&] {
    ReadProgramList(Files().largePath, tv, radio);
    benchmark::ClobberMemory();
  };
  WarmUp(work);
  for (auto _ : state) work();
}

// Peak resident memory, in kB, of a child process that reads `path` once
// into a fresh pair of grids (or, with an empty path, does nothing).
long PeakKilobytesOfRead(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    if (!path.empty()) {
      CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
      CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
      ReadProgramList(path, tv, radio);
    }
    _exit(0);
  }
  int status = 0;
  struct rusage usage {};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return usage.ru_maxrss;
}

// Shows the usual table and keeps every repetition's time per iteration, in
// the benchmarks' unit (microseconds).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        seconds[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, std::vector<double>> seconds;
};

}  // namespace
}  // namespace programlist

int main(int argc, char** argv) {
  using namespace programlist;
  benchmark::Initialize(&argc, argv);
  if (Concatenate() != [] {
        std::string text;
        BuildProgramListText(Files().tv, Files().radio, text);
        return text;
      }()) {
    std::fprintf(stderr, "the concatenation floor does not build the writer's text\n");
    return 1;
  }
  const long baseKb = PeakKilobytesOfRead("");
  const long listKb = PeakKilobytesOfRead(Files().listPath);
  const long largeKb = PeakKilobytesOfRead(Files().largePath);

  for (auto* bench : {
           benchmark::RegisterBenchmark("BM_LoadAndSplitFloor", BM_LoadAndSplitFloor),
           benchmark::RegisterBenchmark("BM_ReadIntoGrids", BM_ReadIntoGrids),
           benchmark::RegisterBenchmark("BM_ConcatenationFloor", BM_ConcatenationFloor),
           benchmark::RegisterBenchmark("BM_BuildListText", BM_BuildListText),
           benchmark::RegisterBenchmark("BM_WriteFromGrids", BM_WriteFromGrids),
           benchmark::RegisterBenchmark("BM_LoadAndSplitLargeFloor", BM_LoadAndSplitLargeFloor),
           benchmark::RegisterBenchmark("BM_ReadLargeFile", BM_ReadLargeFile),
       }) {
    bench->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(false);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nFastest of the repetitions (all in microseconds per run):\n");
  std::map<std::string, double> fastest;
  for (const auto& [name, times] : reporter.seconds) {
    fastest[name] = *std::min_element(times.begin(), times.end());
    std::printf("  %-26s fastest %10.1f   runs:", name.c_str(), fastest[name]);
    for (double t : times) std::printf(" %.1f", t);
    std::printf("\n");
  }
  const struct {
    const char* name;
    const char* floor;
    double goal;
  } ratios[] = {
      {"BM_ReadIntoGrids", "BM_LoadAndSplitFloor", 3},
      {"BM_BuildListText", "BM_ConcatenationFloor", 3},
      {"BM_ReadLargeFile", "BM_LoadAndSplitLargeFloor", 2},
  };
  for (const auto& r : ratios) {
    if (fastest.count(r.name) && fastest.count(r.floor)) {
      std::printf("%s / %s = %.2f (goal: at most %.0f)\n", r.name, r.floor,
                  fastest[r.name] / fastest[r.floor], r.goal);
    }
  }
  std::printf(
      "Peak resident memory of one read (kB): process without a read %ld, list file %ld, "
      "%d-line file %ld\n",
      baseKb, listKb, kLargeFileLines, largeKb);
  benchmark::Shutdown();
  return 0;
}
