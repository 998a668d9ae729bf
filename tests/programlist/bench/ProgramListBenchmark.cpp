// Speed of reading and writing a full program list (1999 TV and 1999 radio
// channels), each set against the floor of merely loading the file's bytes
// and splitting them into lines. Prints the two ratios at the end; the goal
// is at most 3 for each.
//
// The files lie in $QUORVANDEL_BENCH_DIR, else in the system's temporary
// folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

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

struct Fixture {
  Fixture() {
    const char* folder = getenv("QUORVANDEL_BENCH_DIR");
    const std::filesystem::path base =
        folder != nullptr ? folder : std::filesystem::temp_directory_path();
    listPath = (base / "programlist-benchmark.txt").string();
    copyPath = (base / "programlist-benchmark-copy.txt").string();
    WriteProgramList(listPath, tv, radio);
  }
  ~Fixture() {
    std::remove(listPath.c_str());
    std::remove(copyPath.c_str());
  }

  CellGrid tv = FullGrid(false);
  CellGrid radio = FullGrid(true);
  std::string listPath;
  std::string copyPath;
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

void BM_LoadAndSplitFloor(benchmark::State& state) {
  for (auto _ : state) {
    std::string bytes;
    LoadFileBytes(Files().listPath, bytes);
    std::vector<std::string> lines = SplitLines(bytes);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_LoadAndSplitFloor)->Unit(benchmark::kMicrosecond);

void BM_ReadIntoGrids(benchmark::State& state) {
  CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
  CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
  for (auto _ : state) {
    ReadProgramList(Files().listPath, tv, radio);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadIntoGrids)->Unit(benchmark::kMicrosecond);

void BM_WriteFromGrids(benchmark::State& state) {
  for (auto _ : state) {
    WriteProgramList(Files().copyPath, Files().tv, Files().radio);
  }
}
BENCHMARK(BM_WriteFromGrids)->Unit(benchmark::kMicrosecond);

// Shows the usual table and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace programlist

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  programlist::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.seconds;
  const auto floor = t.find("BM_LoadAndSplitFloor");
  if (floor != t.end()) {
    for (const char* name : {"BM_ReadIntoGrids", "BM_WriteFromGrids"}) {
      const auto it = t.find(name);
      if (it != t.end())
        std::printf("%s / floor = %.2f (goal: at most 3)\n", name, it->second / floor->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
