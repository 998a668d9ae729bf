// Speed of reading and writing a full program list (1999 TV and 1999 radio
// channels), each set against a floor that does the least the job needs:
//   - reading into a pair of grids against reading the file's bytes and
//     finding every line's and every field's bounds, as views into the bytes
//     with no allocation for a line or a field, its buffers kept from run to
//     run;
//   - reading a file of 400,000 lines (the list, then 396,002 more channel
//     lines) against the same, streamed block by block;
//   - building the file's text (the write without its final flush to disk)
//     against building the same text by plain concatenation of its fields.
// Each ratio runs its two sides interleaved, warmed, and takes the fastest
// of each side's runs, in three rounds (tests/support/InterleavedRatio.h).
// The peak memory of one read of each file, in a child process of its own,
// is printed too.
//
// The files lie in $QUORVANDEL_BENCH_DIR, else in the system's temporary
// folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/RegularFile.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/TextLines.h"
#include "programlist/ValueTables.h"
#include "tests/support/InterleavedRatio.h"

namespace programlist {
namespace {

constexpr int kLargeFileLines = 400000;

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

// The least work a reader of a list file must do, kept apart from the
// reader: the bytes read, every line's bounds found (CR LF, a lone CR or a
// lone LF ends a line) and every field's bounds in it, as views. Fields 1 to
// 11 end at a blank whose run goes with it, fields 12 to 15 at a double
// quote, as the file's records are cut. The buffers are made once and kept
// from run to run; nothing is allocated for a line or a field.
class SplitFloor {
 public:
  // Reads the whole file into the kept buffer and splits it.
  void ReadWhole(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    fstat(fd, &info);
    const size_t size = static_cast<size_t>(info.st_size);
    if (whole_.size() < size) whole_.resize(size);
    size_t got = 0;
    for (ssize_t n; got < size && (n = read(fd, whole_.data() + got, size - got)) > 0;)
      got += static_cast<size_t>(n);
    close(fd);
    Split(std::string_view(whole_.data(), got));
  }

  // Reads the file block by block into the kept buffer, splitting as it goes;
  // a line that runs across two blocks is carried in a kept string.
  void ReadStreamed(const std::string& path) {
    skipLf_ = false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (block_.empty()) block_.resize(files::kReadBlockBytes);
    for (ssize_t n; (n = read(fd, block_.data(), block_.size())) > 0;)
      Split(std::string_view(block_.data(), static_cast<size_t>(n)));
    close(fd);
    if (!carry_.empty()) Fields(carry_);
    carry_.clear();
  }

  // The sum of every field's size, so that no bound goes unused.
  size_t Checksum() const { return checksum_; }

 private:
  void Split(std::string_view text) {
    const char* data = text.data();
    size_t pos = 0;
    if (skipLf_ && !text.empty() && data[0] == '\n') pos = 1;
    skipLf_ = false;
    while (pos < text.size()) {
      const void* lf = std::memchr(data + pos, '\n', text.size() - pos);
      size_t stop =
          lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - data) : text.size();
      if (const void* cr = std::memchr(data + pos, '\r', stop - pos))
        stop = static_cast<size_t>(static_cast<const char*>(cr) - data);
      if (stop == text.size()) {
        carry_.append(data + pos, stop - pos);
        return;
      }
      if (carry_.empty()) {
        Fields(text.substr(pos, stop - pos));
      } else {
        carry_.append(data + pos, stop - pos);
        Fields(carry_);
        carry_.clear();
      }
      pos = stop + 1;
      if (data[stop] == '\r') {
        if (pos == text.size())
          skipLf_ = true;
        else if (data[pos] == '\n')
          ++pos;
      }
    }
  }

  void Fields(std::string_view line) {
    std::array<std::string_view, 15> fields;
    size_t pos = 0;
    size_t field = 0;
    for (; field < 11 && pos < line.size(); ++field) {
      size_t stop = pos;
      while (stop < line.size() && line[stop] != ' ') ++stop;
      fields[field] = line.substr(pos, stop - pos);
      pos = stop;
      while (pos < line.size() && line[pos] == ' ') ++pos;
    }
    for (; field < 15 && pos < line.size(); ++field) {
      const void* quote = std::memchr(line.data() + pos, '"', line.size() - pos);
      const size_t stop = quote != nullptr
                              ? static_cast<size_t>(static_cast<const char*>(quote) - line.data())
                              : line.size();
      fields[field] = line.substr(pos, stop - pos);
      pos = stop + 1;
    }
    for (size_t i = 0; i < field; ++i) checksum_ += fields[i].size();
  }

  std::vector<char> whole_;
  std::vector<char> block_;
  std::string carry_;
  bool skipLf_ = false;
  size_t checksum_ = 0;
};

std::string Concatenate() {
  std::string text;
  for (const std::vector<std::string>& row : Files().pieces) {
    for (const std::string& piece : row) text += piece;
    text += "\r\n";
  }
  return text;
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

}  // namespace
}  // namespace programlist

int main() {
  using namespace programlist;
  using benchsupport::WholeRun;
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

  CellGrid tv(kChannelColumnCount, kChannelGridRowCount);
  CellGrid radio(kChannelColumnCount, kChannelGridRowCount);
  SplitFloor floor;
  benchsupport::MeasureAndPrintRatio(
      "read of 1999 + 1999 channels into grids / read and split into lines and fields",
      WholeRun([&] {
        ReadProgramList(Files().listPath, tv, radio);
        benchmark::ClobberMemory();
      }),
      WholeRun([&] {
        floor.ReadWhole(Files().listPath);
        benchmark::DoNotOptimize(floor.Checksum());
      }),
      3);
  char what[128];
  std::snprintf(what, sizeof what,
                "read of a %d-line file into grids / read and split it, streamed", kLargeFileLines);
  benchsupport::MeasureAndPrintRatio(what, WholeRun([&] {
                                       ReadProgramList(Files().largePath, tv, radio);
                                       benchmark::ClobberMemory();
                                     }),
                                     WholeRun([&] {
                                       floor.ReadStreamed(Files().largePath);
                                       benchmark::DoNotOptimize(floor.Checksum());
                                     }),
                                     2);
  benchsupport::MeasureAndPrintRatio(
      "building the file's text / concatenating its fields", WholeRun([] {
        std::string text;
        BuildProgramListText(Files().tv, Files().radio, text);
        benchmark::DoNotOptimize(text.data());
      }),
      WholeRun([] { benchmark::DoNotOptimize(Concatenate().data()); }), 3);
  std::printf("write of the list file (text built and flushed to disk): %.3f ms, fastest of 7\n",
              [] {
                double fastest = 1e30;
                for (int i = 0; i < 8; ++i) {
                  const double t = benchsupport::Seconds(
                      [] { WriteProgramList(Files().copyPath, Files().tv, Files().radio); });
                  if (i > 0) fastest = std::min(fastest, t);
                }
                return fastest * 1e3;
              }());
  std::printf(
      "Peak resident memory of one read (kB): process without a read %ld, list file %ld, "
      "%d-line file %ld\n",
      baseKb, listKb, kLargeFileLines, largeKb);
  return 0;
}
