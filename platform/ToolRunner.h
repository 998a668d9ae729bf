// ToolRunner: runs a console tool as a child process and waits for it, while
// the editor's windows go on being painted and its dialogs go on working.
//
// The tool is started directly with its argument list, never through a
// shell, with the editor's environment and current folder and nothing to
// read on its standard input. Its standard output and error go, in the order
// written, into a console window of ours, shown for the run. While the tool
// runs, events are processed as usual; the call returns when the tool has
// ended. Closing the console window ends the tool: it is asked to end
// (SIGTERM), so it can let go of its port, and killed if it has not ended a
// few seconds later.
#pragma once

#include <QString>
#include <QStringList>

class TConsoleWindow;

// How a tool run ended.
struct TToolRun {
  bool Started = false;         // the process could be started
  bool EndedByUser = false;     // the console window was closed while it ran
  bool ExitedNormally = false;  // it returned an exit code (no signal ended it)
  int ExitCode = -1;            // its exit code, when ExitedNormally

  // The tool ran to its end by itself and reported success.
  bool Succeeded() const { return Started && !EndedByUser && ExitedNormally && ExitCode == 0; }
};

// Runs program with arguments, showing its output in console (emptied first,
// titled with the program's path, shown and raised). A program that cannot be
// started leaves one line in console saying why. The console stays shown when
// the call returns; closing it is the caller's choice.
TToolRun RunTool(const QString& program, const QStringList& arguments, TConsoleWindow& console);

// How long a tool asked to end from its console window may take before it is
// killed, in milliseconds.
constexpr int kToolEndGraceMs = 3000;
