// Times a download of 1999 TV and 1999 radio channels from the simulated
// receiver through the editor (the transfer dialog's download button, until
// the list window shows the new list) against running chandump alone on the
// same simulated receiver. Goal: the editor costs at most 1.2 times as much.
// Each side runs once to warm up, then at least five times; the fastest run
// counts, since other work on the machine only ever adds time. Runs
// offscreen, no display needed.
// Usage: transfer_bench [runs]   (default and least 5)

#include "editor/ListeLaden.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"

#include "ReceiverSimulator.h"
#include "ToolProcess.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoal = 1.2;

// One record line; radio channels carry video PID 0, every third is a favourite.
std::string ChannelLine(int n, bool radio) {
  char line[160];
  std::snprintf(line, sizeof line,
                "ASTRA 8192 %d000 %c 27500   2%6d%6d%6d%6d %d %d \"%s %d\" %d \"Paket\"", 10700 + n,
                n % 2 ? 'h' : 'v', 20000 + n, 100 + n, 200 + n, radio ? 0 : 300 + n, n % 3 == 0,
                n % 6 == 0, radio ? "Radio" : "Sender", n, n % 5);
  return line;
}

// What the receiver sends after the download command.
std::string Dump() {
  std::string dump = "### start dumping program list ###\r\n";
  for (bool radio : {false, true}) {
    for (int n = 1; n <= programlist::kMaxChannelsPerGrid; ++n)
      dump += ChannelLine(n, radio) + "\r\n";
  }
  return dump + "### stop dumping program list ###\r\n";
}

// Answers the download command with the dump.
void Answer(ReceiverSimulator& receiver, const std::string& dump) {
  if (!receiver.WaitFor("chandumprams", 10000)) {
    std::fprintf(stderr, "chandump sent no command\n");
    std::exit(1);
  }
  receiver.Send(dump);
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// chandump alone, started from this program as from a shell.
double ChandumpAlone(const std::string& dump) {
  ReceiverSimulator receiver;
  TempDir dir;
  const Clock::time_point start = Clock::now();
  ToolProcess tool(CHANDUMP_PATH, {dir.File("temp.txt")}, {{1, receiver.DevicePath()}}, dir.Path());
  Answer(receiver, dump);
  const ToolResult result = tool.Wait();
  const double seconds = Seconds(start);
  if (result.exitCode != 0) {
    std::fprintf(stderr, "chandump failed: %s\n", result.err.c_str());
    std::exit(1);
  }
  return seconds;
}

// The same download through the editor's transfer dialog, until the list
// window has been painted with the new list.
double ThroughTheEditor(const std::string& dump, TEditForm* window) {
  ReceiverSimulator receiver;
  qputenv("QUORVANDEL_COM1", QByteArray::fromStdString(receiver.DevicePath()));
  // So the check below sees this run's list, not the one before.
  window->R_Programmliste->SetCells(programlist::colName, programlist::kMaxChannelsPerGrid, "");
  std::thread script([&] { Answer(receiver, dump); });
  const Clock::time_point start = Clock::now();
  GetChanload->Button_auslesen->click();
  QImage canvas(window->size(), QImage::Format_ARGB32_Premultiplied);
  window->render(&canvas);
  const double seconds = Seconds(start);
  script.join();
  if (window->R_Programmliste->Cells(programlist::colName, programlist::kMaxChannelsPerGrid) !=
      "Radio 1999") {
    std::fprintf(stderr, "the editor did not get the list\n");
    std::exit(1);
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);

  QTemporaryDir folder;
  SetProgramFolder(folder.path());
  // A transfer writes the settings: into this run's folder, not the user's.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
  if (!QFile::link(CHANDUMP_PATH, folder.filePath("chandump"))) {
    std::fprintf(stderr, "cannot link chandump into %s\n", qPrintable(folder.path()));
    return 1;
  }
  TestApplication application;
  SetCommandLine({"Quorvandel"});
  CreateStartupForms();
  FrameForm->resize(1024, 768);
  FrameForm->show();
  FrameForm->New1Click(nullptr);
  TEditForm* window = FrameForm->ActiveEditor();

  const std::string dump = Dump();
  double alone = 1e9;
  double editor = 1e9;
  std::printf("download of %d TV and %d radio channels (%zu bytes)\n",
              programlist::kMaxChannelsPerGrid, programlist::kMaxChannelsPerGrid, dump.size());
  ChandumpAlone(dump);  // warm-up runs, not counted
  ThroughTheEditor(dump, window);
  for (int run = 1; run <= runs; ++run) {
    const double toolSeconds = ChandumpAlone(dump);
    const double editorSeconds = ThroughTheEditor(dump, window);
    std::printf("  run %d: chandump alone %.3f s, through the editor %.3f s\n", run, toolSeconds,
                editorSeconds);
    alone = std::min(alone, toolSeconds);
    editor = std::min(editor, editorSeconds);
  }
  std::printf(
      "editor / chandump alone = %.3f s / %.3f s = %.2f (goal <= %.1f); fastest of %d warmed-up "
      "runs each\n",
      editor, alone, editor / alone, kGoal, runs);

  DestroyStartupForms();
  return 0;
}
