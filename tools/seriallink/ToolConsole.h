// The tools' console output: progress and texts on standard output, error
// lines on standard error, each flushed at once so a watching console (or the
// editor's window for the tool) sees it immediately.
#pragma once

// printf-style text on standard output, flushed.
void PrintProgress(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style line on standard error, flushed.
void PrintError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Each line followed by LF on standard output; `lines` ends with a null.
void PrintLines(const char* const* lines);
