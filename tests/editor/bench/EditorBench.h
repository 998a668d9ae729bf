// EditorBench: what the editor benchmarks share. One program, editor_benchmark,
// is built from every .cpp of this folder; each file registers its own
// benchmarks (Google Benchmark) and the ratios it reports against a goal.
//
// The environment is a private program folder ($QUORVANDEL_BENCH_DIR if set)
// holding a full list file (1999 TV and 1999 radio channels), a test-mode
// application object and the start-up forms, with the main window shown at
// 1024 x 768, offscreen.
#pragma once

#include <QString>

#include <string>

class TEditForm;

// Path of the full list file.
const QString& FullListPath();

// Opens the full list in a new list window through File/Open and paints the
// window (grid included) once; returns the window, now the active one.
TEditForm* OpenAndPaint();
// Paints a window as the screen would after a change.
void Paint(TEditForm* window);
// Closes a window and lets its deletion run.
void CloseWindow(TEditForm* window);

// Registers a line printed after the benchmarks: the fastest run of numerator
// divided by the fastest run of denominator (benchmark function names),
// with what it measures and its goal (0 for none: printed for information).
// Call from a static initializer.
bool RegisterRatio(const char* numerator, const char* denominator, const char* what, double goal);

// Registers a line printed after the ratios: what is measured, computed then.
bool RegisterReport(void (*print)());

// The fastest repetition of a benchmark that has run (benchmark function
// name), in ms; negative when it has not run.
double FastestMs(const char* name);

// Sets up the shared environment (above) in this process; tears it down.
void SetUpBenchEnvironment();
void TearDownBenchEnvironment();

// When the arguments name one of the start-up children (StartupBenchmark.cpp),
// runs it as this fresh process and returns its exit code; otherwise -1.
int RunStartupChild(int argc, char** argv);
