// EditorBench: what the editor benchmarks share. One program, editor_benchmark,
// is built from every .cpp of this folder; each file registers the ratios it
// reports against a goal (each measured interleaved against its floor, see
// tests/support/InterleavedRatio.h), and some register benchmarks of their own
// (Google Benchmark) or lines printed at the end.
//
// The environment is a private program folder ($QUORVANDEL_BENCH_DIR if set)
// holding a full list file (1999 TV and 1999 radio channels), a test-mode
// application object and the start-up forms, with the main window shown at
// 1024 x 768, offscreen.
#pragma once

#include "tests/support/InterleavedRatio.h"

#include <QString>

#include <string>

class TEditForm;

// Path of the full list file.
const QString& FullListPath();

// Opens the full list in a new list window through File/Open as the first
// list after a start (no cell text laid out yet) and lets the window paint
// as the screen would; returns the window, now the active one.
TEditForm* OpenAndPaint();
// Lets the main window paint what changed, as the screen would: the pending
// layout and update requests are handled, the list window's included.
void Paint(TEditForm* window);
// Closes a window without asking and lets its deletion run.
void CloseWindow(TEditForm* window);

// One run of opening the full list until painted (OpenAndPaint), timed; the
// window is closed again untimed. The floor or the job of several ratios.
double TimedOpen();
// One run of work(window) on a fresh window that holds the full list, opened
// and painted untimed and closed untimed afterwards: the first edit a user
// makes after opening a list.
benchsupport::TimedRun OnFreshWindow(void (*work)(TEditForm* window));

// Registers a ratio measured after the benchmarks: job against floor, run
// interleaved as plan says, with its goal (0 for none: printed for
// information). Call from a static initializer.
bool RegisterRatio(const char* what, benchsupport::TimedRun job, benchsupport::TimedRun floor,
                   double goal, benchsupport::RatioPlan plan = {});

// Registers a line printed after the ratios: what is measured, computed then.
bool RegisterReport(void (*print)());

// Sets up the shared environment (above) in this process; tears it down.
void SetUpBenchEnvironment();
void TearDownBenchEnvironment();

// When the arguments name one of the start-up children (StartupBenchmark.cpp),
// runs it as this fresh process and returns its exit code; otherwise -1.
int RunStartupChild(int argc, char** argv);
