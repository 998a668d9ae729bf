// What a list window costs: opening a full program list (1999 TV and 1999
// radio channels) in a new list window until its grid has been painted, set
// against reading the same file with the core alone (goal: at most 3 times),
// and the resident memory one such window adds (goal: at most 8 MB).
//
// Runs offscreen; the list file and the settings go to a private temporary
// folder ($QUORVANDEL_BENCH_DIR if set).
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/StringGrid.h"
#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

// One record line; radio channels carry video PID 0, every third is a favourite.
std::string ChannelLine(int n, bool radio) {
  char line[160];
  std::snprintf(line, sizeof line,
                "ASTRA 8192 %d000 %c 27500   2%6d%6d%6d%6d %d %d \"%s %d\" %d \"Paket\"\r\n",
                10700 + n % 2000, n % 2 ? 'h' : 'v', 20000 + n, 100 + n, 200 + n,
                radio ? 0 : 300 + n, n % 3 == 0, n % 6 == 0, radio ? "Radio" : "Sender", n, n % 5);
  return line;
}

struct Environment {
  Environment() {
    const char* base = std::getenv("QUORVANDEL_BENCH_DIR");
    dir = std::make_unique<QTemporaryDir>(base != nullptr
                                              ? QString(base) + "/editor-bench-XXXXXX"
                                              : QDir::tempPath() + "/editor-bench-XXXXXX");
    SetProgramFolder(dir->path() + "/");
    listPath = dir->filePath("full.txt");
    std::ofstream out(QFile::encodeName(listPath).toStdString(), std::ios::binary);
    for (bool radio : {false, true}) {
      for (int n = 1; n <= programlist::kMaxChannelsPerGrid; ++n) out << ChannelLine(n, radio);
    }
    application.TestMode = true;
    application.Title = "Quorvandel";
    Application = &application;
    SetCommandLine({"Quorvandel"});
    CreateStartupForms();
    FrameForm->resize(1024, 768);
    FrameForm->show();
  }
  ~Environment() {
    DestroyStartupForms();
    Application = nullptr;
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString listPath;
  TApplication application;
};

Environment* environment = nullptr;
// Windows paint into this one reused image, as into a backing store.
QImage canvas;

// Opens the list in a new window and paints the window, grid included.
TEditForm* OpenAndPaint() {
  ForgetLaidOutCellTexts();  // every list is painted as the first one after a start
  environment->application.QueueFileName(environment->listPath);
  FrameForm->Open1Click(nullptr);
  TEditForm* window = FrameForm->ActiveEditor();
  if (canvas.size() != window->size())
    canvas = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
  window->render(&canvas);
  return window;
}

void CloseWindow(TEditForm* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void BM_CoreReadAlone(benchmark::State& state) {
  const std::string path = QFile::encodeName(environment->listPath).toStdString();
  for (auto _ : state) {
    programlist::CellGrid tv(programlist::kChannelColumnCount, programlist::kChannelGridRowCount);
    programlist::CellGrid radio(programlist::kChannelColumnCount,
                                programlist::kChannelGridRowCount);
    programlist::ReadProgramList(path, tv, radio);
    benchmark::DoNotOptimize(tv.Cell(1, 1999).data());
  }
}
BENCHMARK(BM_CoreReadAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OpenInListWindowUntilPainted(benchmark::State& state) {
  for (auto _ : state) {
    TEditForm* window = OpenAndPaint();
    state.PauseTiming();
    CloseWindow(window);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenInListWindowUntilPainted)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
double AddedMegabytes() {
  CloseWindow(OpenAndPaint());
  const long residentBefore = ResidentBytes();
  const long heapBefore = HeapBytes();
  TEditForm* window = OpenAndPaint();
  FrameForm->RadioClick(nullptr);
  window->render(&canvas);  // both grids painted once
  const long added = std::max(ResidentBytes() - residentBefore, HeapBytes() - heapBefore);
  CloseWindow(window);
  return static_cast<double>(added) / (1024.0 * 1024.0);
}

// Shows the usual table and keeps each benchmark's fastest repetition: the
// machine's other work only ever adds time, so the minimum is the fairest.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const double time = run.GetAdjustedRealTime();
      if (!seconds.count(name) || time < seconds[name]) seconds[name] = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  environment = new Environment;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto core = reporter.seconds.find("BM_CoreReadAlone");
  const auto window = reporter.seconds.find("BM_OpenInListWindowUntilPainted");
  if (core != reporter.seconds.end() && window != reporter.seconds.end()) {
    std::printf("open in list window / core read = %.2f (goal: at most 3)\n",
                window->second / core->second);
  }
  std::printf(
      "resident memory added by a list window with two full grids = %.1f MB (goal: at most 8)\n",
      AddedMegabytes());
  delete environment;
  benchmark::Shutdown();
  return 0;
}
