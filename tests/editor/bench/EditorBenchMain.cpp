// The editor benchmarks' program: the shared environment, the reporter that
// keeps each benchmark's fastest repetition, and the ratio lines. Started
// with one of the child arguments (see StartupBenchmark.cpp), it is instead
// one fresh process that times one start-up step and prints it.
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "programlist/ChannelColumn.h"
#include "tests/support/TestApplication.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath("config")));
    listPath = dir->filePath("full.txt");
    std::ofstream out(QFile::encodeName(listPath).toStdString(), std::ios::binary);
    for (bool radio : {false, true}) {
      for (int n = 1; n <= programlist::kMaxChannelsPerGrid; ++n) out << ChannelLine(n, radio);
    }
    SetCommandLine({"Quorvandel"});
    CreateStartupForms();
    FrameForm->resize(1024, 768);
    FrameForm->show();
  }
  ~Environment() {
    DestroyStartupForms();
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString listPath;
  TestApplication application;
};

Environment* environment = nullptr;
class RatioReporter;
RatioReporter* reporterInUse = nullptr;
// Windows paint into this one reused image, as into a backing store.
QImage canvas;

struct Ratio {
  const char* numerator;
  const char* denominator;
  const char* what;
  double goal;
};

std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

std::vector<void (*)()>& Reports() {
  static std::vector<void (*)()> reports;
  return reports;
}

// Shows the usual table and keeps each benchmark's fastest repetition: the
// machine's other work only ever adds time, so the minimum is the fairest.
// Every benchmark runs its work once untimed before its timed loop, so each
// repetition is a warmed-up run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const double time = run.GetAdjustedRealTime();  // in the benchmark's unit, ms here
      if (!fastest.count(name) || time < fastest[name]) fastest[name] = time;
      ++repetitions[name];
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> fastest;
  std::map<std::string, int> repetitions;
};

}  // namespace

const QString& FullListPath() {
  return environment->listPath;
}

void Paint(TEditForm* window) {
  if (canvas.size() != window->size())
    canvas = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
  window->render(&canvas);
}

TEditForm* OpenAndPaint() {
  ForgetLaidOutCellTexts();  // every list is painted as the first one after a start
  environment->application.QueueFileName(environment->listPath);
  FrameForm->Open1Click(nullptr);
  TEditForm* window = FrameForm->ActiveEditor();
  Paint(window);
  return window;
}

void CloseWindow(TEditForm* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

double FastestMs(const char* name) {
  if (reporterInUse == nullptr) return -1;
  const auto found = reporterInUse->fastest.find(name);
  return found == reporterInUse->fastest.end() ? -1 : found->second;
}

void SetUpBenchEnvironment() {
  environment = new Environment;
}

void TearDownBenchEnvironment() {
  delete environment;
  environment = nullptr;
}

bool RegisterRatio(const char* numerator, const char* denominator, const char* what, double goal) {
  Ratios().push_back({numerator, denominator, what, goal});
  return true;
}

bool RegisterReport(void (*print)()) {
  Reports().push_back(print);
  return true;
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const int child = RunStartupChild(argc, argv); child >= 0) return child;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  SetUpBenchEnvironment();
  RatioReporter reporter;
  reporterInUse = &reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Ratio& ratio : Ratios()) {
    const auto top = reporter.fastest.find(ratio.numerator);
    const auto bottom = reporter.fastest.find(ratio.denominator);
    if (top == reporter.fastest.end() || bottom == reporter.fastest.end()) continue;
    char goal[64] = "";
    if (ratio.goal > 0) std::snprintf(goal, sizeof goal, " (goal: at most %g)", ratio.goal);
    std::printf("%s = %.3f ms / %.3f ms = %.2f%s; fastest of %d and %d warmed-up runs\n",
                ratio.what, top->second, bottom->second, top->second / bottom->second, goal,
                reporter.repetitions[ratio.numerator], reporter.repetitions[ratio.denominator]);
  }
  for (void (*print)() : Reports()) print();
  reporterInUse = nullptr;
  TearDownBenchEnvironment();
  benchmark::Shutdown();
  return 0;
}
