// ProgramListIO: the editor's side of reading and writing program list files.
//
// The core reads into and writes from a pair of cell grids; these wrappers
// find the list window, hand its two grids to the core, repaint them, and
// show the writer's refusals (messages 9 and 11) in the application's message
// box. Exceptions of the writer (conversion and file errors) pass on to the
// application's exception display.
#pragma once

#include <QString>

class TEditForm;

// Reads the file into the active list window; nothing without one. Never
// throws, shows nothing (a file that cannot be read reads as empty).
void ReadProgramList(const QString& path);

// Writes the active list window to path; nothing without one. Returns whether
// the file was written (false after a refusal, whose message was shown).
bool WriteProgramList(const QString& path);

// As WriteProgramList, for a given list window (the close question saves the
// window it names, active or not).
bool WriteProgramListOf(TEditForm& window, const QString& path);
