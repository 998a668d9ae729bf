// The editor benchmarks' program: the shared environment, the benchmarks of
// Google Benchmark, then the ratios, each measured interleaved, then the
// printed reports. --ratio_filter=TEXT measures only the ratios whose
// description holds TEXT. Started with one of the child arguments (see
// StartupBenchmark.cpp), it is instead one fresh process of a start-up.
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/support/TestApplication.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One record line; radio channels carry video PID 0, every third is a favourite.
std::string ChannelLine(int n, bool radio) {
  // snprintf writes at most sizeof line bytes, so a longer record is cut short rather than
  // overrunning. For n = 3, TV: frequency 10703000, 'h' since n is odd, PIDs 20003, 103, 203 and
  // 303, favourite flag 1 (3 % 3 == 0), the next flag 0, name "Sender 3", last field 3.
  char line[160];
  std::snprintf(line, sizeof line,
                "ASTRA 8192 %d000 %c 27500   2%6d%6d%6d%6d %d %d \"%s %d\" %d \"Paket\"\r\n",
                10700 + n % 2000, n % 2 ? 'h' : 'v', 20000 + n, 100 + n, 200 + n,
                radio ? 0 : 300 + n, n % 3 == 0, n % 6 == 0, radio ? "Radio" : "Sender", n, n % 5);
  return line;
}

// The members, the TestApplication included, are built before the constructor body runs, so the
// start-up forms find the application. The destructor body removes the forms before the members,
// and with them the temporary folder, are destroyed.
struct Environment {
  Environment() {
    const char* base = std::getenv("QUORVANDEL_BENCH_DIR");
    // QTemporaryDir replaces XXXXXX with a unique suffix and removes the folder when it is
    // destroyed.
    dir = std::make_unique<QTemporaryDir>(base != nullptr
                                              ? QString(base) + "/editor-bench-XXXXXX"
                                              : QDir::tempPath() + "/editor-bench-XXXXXX");
    SetProgramFolder(dir->path() + "/");
    // Settings the run reads or writes go to the temporary folder, not the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath("config")));
    listPath = dir->filePath("full.txt");
    // Binary mode keeps the \r\n line endings exactly as written.
    std::ofstream out(QFile::encodeName(listPath).toStdString(), std::ios::binary);
    // All TV lines come first, then all radio lines, each numbered from 1 to kMaxChannelsPerGrid.
    for (bool radio : {false, true}) {
      for (int n = 1; n <= programlist::kMaxChannelsPerGrid; ++n) out << ChannelLine(n, radio);
    }
    // Only the program name, so no file is opened at start.
    SetCommandLine({"Quorvandel"});
    CreateStartupForms();
    FrameForm->resize(1024, 768);
    FrameForm->show();
  }
  ~Environment() { DestroyStartupForms(); }

  std::unique_ptr<QTemporaryDir> dir;
  QString listPath;
  TestApplication application;
};

// Set by SetUpBenchEnvironment. FullListPath, OpenAndPaint and CloseWindow's callers depend on it
// being set first.
Environment* environment = nullptr;

struct Ratio {
  const char* what;
  benchsupport::TimedRun job;
  benchsupport::TimedRun floor;
  double goal;
  benchsupport::RatioPlan plan;
};

// A function-local static is built on first use, so RegisterRatio called from another file's
// static initializer cannot find the vector not yet constructed.
std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

std::vector<void (*)()>& Reports() {
  static std::vector<void (*)()> reports;
  return reports;
}

// Tells whether a widget has been painted since the last look.
class PaintWatch : public QObject {
 public:
  // Returns the flag and clears it, so each look reports only paints since the previous one.
  bool TakePainted() { return std::exchange(painted_, false); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    // Never consumes the event, so painting goes on as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// The text after "--ratio_filter=" among the arguments, or "".
std::string RatioFilter(int argc, char** argv) {
  constexpr char kFlag[] = "--ratio_filter=";
  for (int i = 1; i < argc; ++i) {
    // sizeof kFlag - 1 leaves out the terminating NUL. The first matching argument wins. With
    // none, the empty filter is found in every description, so every ratio is measured.
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) return argv[i] + sizeof kFlag - 1;
  }
  return {};
}

}  // namespace

const QString& FullListPath() {
  return environment->listPath;
}

void Paint(TEditForm*) {
  // A layout handled may post further updates: two passes take both.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

TEditForm* OpenAndPaint() {
  ForgetLaidOutCellTexts();  // every list is painted as the first one after a start
  environment->application.QueueFileName(environment->listPath);
  FrameForm->Open1Click(nullptr);
  TEditForm* window = FrameForm->ActiveEditor();
  PaintWatch watch;
  // The grid paints on its viewport, so that is what is watched.
  window->Programmliste->viewport()->installEventFilter(&watch);
  Paint(window);
  window->Programmliste->viewport()->removeEventFilter(&watch);
  // A run whose grid was never painted would time too little, so the program stops with exit code
  // 1.
  if (!watch.TakePainted()) {
    std::fprintf(stderr, "the list window's grid was not painted\n");
    std::exit(1);
  }
  return window;
}

void CloseWindow(TEditForm* window) {
  window->Tag = 0;  // closes without asking
  window->close();
  // Deferred deletions are delivered now, so the window is gone before the next run starts.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

double TimedOpen() {
  TEditForm* window = nullptr;
  // Only opening and painting are timed. The close falls outside.
  const double seconds = benchsupport::Seconds([&] { window = OpenAndPaint(); });
  CloseWindow(window);
  return seconds;
}

benchsupport::TimedRun OnFreshWindow(void (*work)(TEditForm* window)) {
  // Each call of the returned run opens its own fresh window, so runs do not share edits.
  return [work] {
    TEditForm* window = OpenAndPaint();
    const double seconds = benchsupport::Seconds([&] { work(window); });
    CloseWindow(window);
    return seconds;
  };
}

void SetUpBenchEnvironment() {
  environment = new Environment;
}

void TearDownBenchEnvironment() {
  delete environment;
  environment = nullptr;
}

bool RegisterRatio(const char* what, benchsupport::TimedRun job, benchsupport::TimedRun floor,
                   double goal, benchsupport::RatioPlan plan) {
  Ratios().push_back({what, std::move(job), std::move(floor), goal, plan});
  return true;
}

bool RegisterReport(void (*print)()) {
  Reports().push_back(print);
  return true;
}

int main(int argc, char** argv) {
  // The 0 keeps a platform already set in the environment. It is set before any child or
  // QApplication starts.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A child returns before this process builds its own QApplication.
  if (const int child = RunStartupChild(argc, argv); child >= 0) return child;
  QApplication app(argc, argv);
  // Read before benchmark::Initialize rewrites argc and argv.
  const std::string ratioFilter = RatioFilter(argc, argv);
  benchmark::Initialize(&argc, argv);
  SetUpBenchEnvironment();
  benchmark::RunSpecifiedBenchmarks();
  for (const Ratio& ratio : Ratios()) {
    // With --ratio_filter=Open, only ratios whose description contains "Open" are measured.
    if (std::string(ratio.what).find(ratioFilter) == std::string::npos) continue;
    benchsupport::MeasureAndPrintRatio(ratio.what, ratio.job, ratio.floor, ratio.goal, ratio.plan);
  }
  for (void (*print)() : Reports()) print();
  TearDownBenchEnvironment();
  benchmark::Shutdown();
  return 0;
}
