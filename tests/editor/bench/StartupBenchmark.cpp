// What a user waits for at the start: the time from starting the editor
// with the full list named on the command line until the main window shows
// the list painted, set against the floor of starting a plain Qt main window
// of the same size that shows a table widget with the same visible cell texts
// in the same font (goal: at most 1.5 times), each from process start to its
// first paint, in fresh processes of this program (the children below) run in
// turn, the fastest of 15 of each. Also printed, for information: the first
// open of the full list in a fresh process, from five such processes.
//
// The start-up child does what the editor's own start does (the guarded
// application, the single-instance mark, the start-up forms, showing the main
// window, which opens the command line's list), in a settings folder of its
// own; it runs the application object in test mode, so that nothing waits
// for a click, and stops once the list's grid has been painted. Its time is
// taken by the parent from starting the process until the child reports
// (loading and linking the program included). The floor child shows the texts
// that a describing run of the start-up child wrote down: the main window's
// size, the grid's font, column widths, headers and the cells in view.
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
#include "platform/Win1252.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kProcesses = 5;
constexpr char kFirstOpenChild[] = "--first-open-child";
constexpr char kStartChild[] = "--start-child";
constexpr char kDescribeChild[] = "--describe-start-child";
constexpr char kFloorChild[] = "--start-floor-child";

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

// Handles events until area has been painted (at most 10 s); whether it was.
bool WaitForPaint(QWidget* area) {
  PaintWatch watch;
  area->installEventFilter(&watch);
  QElapsedTimer limit;
  limit.start();
  while (!watch.painted && limit.elapsed() < 10000) QCoreApplication::processEvents();
  area->removeEventFilter(&watch);
  return watch.painted;
}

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

// Writes what the main window shows of grid: the window's size; the font's
// families and pixel size; the row-number column's and each visible data
// column's width; the headers; then each row in view. One line each, tabs
// between the cells.
void DescribeShownGrid(const TStringGrid& grid, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  out << FrameForm->width() << ' ' << FrameForm->height() << '\n';
  out << grid.font().families().join(',') << '\t' << grid.font().pixelSize() << '\n';
  std::vector<int> columns;
  for (int col = 1; col < grid.ColCount(); ++col) {
    if (grid.CellRect(col, grid.TopRow()).isValid()) columns.push_back(col);
  }
  out << grid.ColWidths(0);
  for (int col : columns) out << '\t' << grid.ColWidths(col);
  const int last = std::min(grid.RowCount() - 1, grid.TopRow() + grid.VisibleRowCount());
  for (int row = 0; row <= last; row = row == 0 ? grid.TopRow() : row + 1) {
    out << '\n' << AnsiToQString(grid.Cells(0, row));
    for (int col : columns) out << '\t' << AnsiToQString(grid.Cells(col, row));
  }
  out << '\n';
}

// The editor's start with listPath on the command line, until the list's
// grid has been painted; with a description path, the shown grid is written
// down there afterwards.
int StartChild(int argc, char** argv, const QString& listPath, const QString& description) {
  QTemporaryDir folder;  // no settings of an earlier run
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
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
      opened = WaitForPaint(window->Programmliste->viewport()) &&
               !window->Programmliste->Cells(1, 1999).empty();
    }
  }
  std::printf("%s\n", opened ? "shown" : "failed");
  std::fflush(stdout);
  if (opened && !description.isEmpty())
    DescribeShownGrid(*FrameForm->ActiveEditor()->Programmliste, description);
  DestroyStartupForms();
  return opened ? 0 : 1;
}

// The floor of the start: a main window of the described size showing a
// table widget with the described texts, until the table has been painted.
int FloorChild(int argc, char** argv, const QString& description) {
  QApplication app(argc, argv);
  QFile file(description);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  if (lines.size() < 4) return 1;
  const QStringList size = lines[0].split(' ');
  const QStringList font = lines[1].split('\t');
  const QStringList widths = lines[2].split('\t');
  const QStringList headers = lines[3].split('\t');
  QMainWindow window;
  window.resize(size.value(0).toInt(), size.value(1).toInt());
  const int rows = static_cast<int>(lines.size() - 4);
  const int cols = static_cast<int>(headers.size() - 1);
  auto* table = new QTableWidget(rows, cols, &window);
  QFont cellFont;
  cellFont.setFamilies(font.value(0).split(','));
  cellFont.setPixelSize(font.value(1).toInt());
  table->setFont(cellFont);
  table->verticalHeader()->setFixedWidth(widths.value(0).toInt());
  for (int col = 0; col < cols; ++col) {
    table->setColumnWidth(col, widths.value(col + 1).toInt());
    table->setHorizontalHeaderItem(col, new QTableWidgetItem(headers[col + 1]));
  }
  for (int row = 0; row < rows; ++row) {
    const QStringList cells = lines[row + 4].split('\t');
    table->setVerticalHeaderItem(row, new QTableWidgetItem(cells.value(0)));
    for (int col = 0; col < cols; ++col)
      table->setItem(row, col, new QTableWidgetItem(cells.value(col + 1)));
  }
  window.setCentralWidget(table);
  window.show();
  const bool painted = WaitForPaint(table->viewport());
  std::printf("%s\n", painted ? "shown" : "failed");
  std::fflush(stdout);
  return painted ? 0 : 1;
}

// Runs this program as a child with arguments until it prints its first
// line: the seconds from starting it until then, or a negative number when
// the child failed. *line gets what it printed.
double RunChild(const QStringList& arguments, const char* expected, QByteArray* line = nullptr) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  timer.start();
  child.start(QCoreApplication::applicationFilePath(), arguments);
  QByteArray got;
  while (!got.contains('\n') && child.waitForReadyRead(30000)) got += child.readAllStandardOutput();
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  child.waitForFinished(30000);
  got += child.readAllStandardOutput();
  if (line != nullptr) *line = got;
  if (!got.startsWith(expected) || child.exitCode() != 0) {
    std::printf("  a child failed: %s\n", got.trimmed().constData());
    return -1;
  }
  return seconds;
}

// Where the describing run wrote the shown grid; it runs on first use.
const QString& StartFloorDescription() {
  static const QString path = [] {
    const QString written = QFileInfo(FullListPath()).dir().filePath("start-floor.txt");
    if (RunChild({kDescribeChild, FullListPath(), written}, "shown") < 0) std::exit(1);
    return written;
  }();
  return path;
}

const bool startRatio = RegisterRatio(
    "start with the full list until painted / plain main window with a table of the same "
    "texts until painted, both from process start",
    [] {
      return RunChild({kStartChild, FullListPath()}, "shown");
    },
    [] {
      return RunChild({kFloorChild, StartFloorDescription()}, "shown");
    },
    1.5,
    // Whole processes vary more from run to run than work inside one does.
    benchsupport::RatioPlan{15, 3, 2});

// "fastest a, median b, slowest c ms" of the values.
void PrintSpread(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("%s: fastest %.1f ms, median %.1f ms, slowest %.1f ms\n", what, values.front(),
              values[values.size() / 2], values.back());
}

void PrintFirstOpenTimes() {
  std::vector<double> firstOpen;
  for (int i = 0; i < kProcesses; ++i) {
    QByteArray line;
    if (RunChild({kFirstOpenChild}, "opened", &line) >= 0)
      firstOpen.push_back(line.trimmed().split(' ').value(1).toDouble());
  }
  if (firstOpen.empty()) return;
  char what[96];
  std::snprintf(what, sizeof what,
                "first open of the full list in a fresh process until painted (%zu processes)",
                firstOpen.size());
  PrintSpread(what, firstOpen);
}
const bool firstOpenReport = RegisterReport(PrintFirstOpenTimes);

}  // namespace

int RunStartupChild(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kFirstOpenChild) == 0) return FirstOpenChild(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], kStartChild) == 0)
    return StartChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString());
  if (argc >= 4 && std::strcmp(argv[1], kDescribeChild) == 0)
    return StartChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  if (argc >= 3 && std::strcmp(argv[1], kFloorChild) == 0)
    return FloorChild(argc, argv, QString::fromLocal8Bit(argv[2]));
  return -1;
}
