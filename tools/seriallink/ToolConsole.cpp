/*
 * Formatted printing to standard output for progress and to standard error for errors, flushed
 * after each call so that text without a newline shows at once. PrintLines prints a
 * null-terminated array of lines.
 */
#include "ToolConsole.h"

#include <cstdarg>
#include <cstdio>

void PrintProgress(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stdout, format, arguments);
  va_end(arguments);
  std::fflush(stdout);
}

void PrintError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fflush(stderr);
}

void PrintLines(const char* const* lines) {
  for (; *lines != nullptr; ++lines) std::printf("%s\n", *lines);
  std::fflush(stdout);
}
