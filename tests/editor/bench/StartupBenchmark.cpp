// What a user waits for at the start: the first open of the full list in a
// fresh process (the other benchmarks time warm opens, after the first one
// has loaded fonts, styles and code), and the time from starting the editor
// with the full list named on the command line until the main window shows
// the list painted. Printed for information, each from five fresh processes
// of this program (the children below), with the warm open beside them.
//
// The start-up child does what the editor's own start does (the guarded
// application, the single-instance mark, the start-up forms, showing the main
// window, which opens the command line's list), in a settings folder of its
// own; it runs the application object in test mode, so that nothing waits
// for a click, and stops once the list's grid has been painted. Its time is
// taken twice: by the parent from starting the process until the child
// reports (loading and linking the program included) and by the child from
// creating its application object.
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Pictures.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SingleInstance.h"
#include "platform/StringGrid.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kProcesses = 5;
constexpr char kFirstOpenChild[] = "--first-open-child";
constexpr char kStartChild[] = "--start-child";

// Tells when a widget has been painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// The first open in this fresh process, after the main window is up.
int FirstOpenChild(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpBenchEnvironment();
  QCoreApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  TEditForm* window = OpenAndPaint();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  const bool opened = window != nullptr && !window->Programmliste->Cells(1, 1999).empty();
  std::printf("%s %.3f\n", opened ? "opened" : "failed", ms);
  std::fflush(stdout);
  TearDownBenchEnvironment();
  return opened ? 0 : 1;
}

// The editor's start with listPath on the command line, until the list's
// grid has been painted.
int StartChild(int argc, char** argv, const QString& listPath) {
  QTemporaryDir folder;  // no settings of an earlier run
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
  QElapsedTimer timer;
  timer.start();
  TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvandel"));
  QApplication::setWindowIcon(WindowIconPicture());
  UseQtTexts(TQtTextsLanguage::German);
  SetProgramFolder(folder.path() + "/");
  TestApplication application;
  TSingleInstance mark(folder.filePath("instance"));
  bool opened = false;
  if (!mark.AskRunningInstanceToRaise()) {
    mark.Listen([] {});
    application.HelpFile = "Quorvandel.hlp";
    SetCommandLine({"Quorvandel", listPath});
    CreateStartupForms();
    FrameForm->show();  // its first show opens the command line's list
    if (TEditForm* window = FrameForm->ActiveEditor()) {
      PaintWatch watch;
      window->Programmliste->viewport()->installEventFilter(&watch);
      QElapsedTimer limit;
      limit.start();
      while (!watch.painted && limit.elapsed() < 10000) QCoreApplication::processEvents();
      opened = watch.painted && !window->Programmliste->Cells(1, 1999).empty();
      window->Programmliste->viewport()->removeEventFilter(&watch);
    }
  }
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::printf("%s %.3f\n", opened ? "shown" : "failed", ms);
  std::fflush(stdout);
  DestroyStartupForms();
  return opened ? 0 : 1;
}

struct ChildTimes {
  double fromProcessStart = 0;  // as the parent saw it: until the child's line arrived
  double inChild = 0;           // as the child printed it
};

// Runs this program as a child with arguments; false when it failed.
bool RunChild(const QStringList& arguments, const char* expected, ChildTimes& times) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  timer.start();
  child.start(QCoreApplication::applicationFilePath(), arguments);
  QByteArray line;
  while (!line.contains('\n') && child.waitForReadyRead(30000))
    line += child.readAllStandardOutput();
  times.fromProcessStart = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  child.waitForFinished(30000);
  const QList<QByteArray> words = line.trimmed().split(' ');
  if (words.size() != 2 || words[0] != expected || child.exitCode() != 0) {
    std::printf("  a child failed: %s\n", line.trimmed().constData());
    return false;
  }
  times.inChild = words[1].toDouble();
  return true;
}

// "fastest a, median b, slowest c ms" of the values.
void PrintSpread(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("  %s: fastest %.1f ms, median %.1f ms, slowest %.1f ms\n", what, values.front(),
              values[values.size() / 2], values.back());
}

void PrintStartupTimes() {
  std::vector<double> firstOpen;
  std::vector<double> startFromProcess;
  std::vector<double> startInChild;
  for (int i = 0; i < kProcesses; ++i) {
    ChildTimes times;
    if (RunChild({kFirstOpenChild}, "opened", times)) firstOpen.push_back(times.inChild);
    if (RunChild({kStartChild, FullListPath()}, "shown", times)) {
      startFromProcess.push_back(times.fromProcessStart);
      startInChild.push_back(times.inChild);
    }
  }
  std::printf("open of the full list in a list window until painted:\n");
  if (!firstOpen.empty()) {
    char what[64];
    std::snprintf(what, sizeof what, "first open in a fresh process (%zu processes)",
                  firstOpen.size());
    PrintSpread(what, firstOpen);
  }
  const double warm = FastestMs("BM_OpenInListWindowUntilPainted");
  if (warm >= 0) std::printf("  warm opens: fastest repetition %.1f ms\n", warm);
  std::printf(
      "start of the editor with the full list on the command line until the main window shows "
      "it painted (%zu fresh processes):\n",
      startFromProcess.size());
  if (!startFromProcess.empty()) {
    PrintSpread("from starting the process", startFromProcess);
    PrintSpread("from creating the application object", startInChild);
  }
}
const bool startupReport = RegisterReport(PrintStartupTimes);

}  // namespace

int RunStartupChild(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kFirstOpenChild) == 0) return FirstOpenChild(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], kStartChild) == 0)
    return StartChild(argc, argv, QString::fromLocal8Bit(argv[2]));
  return -1;
}
