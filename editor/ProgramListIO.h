// ProgramListIO: the editor's side of reading and writing program list files.
//
// The core reads into and writes from a pair of cell grids; these wrappers
// find the list window, hand its two grids to the core, repaint them, and
// tell the user in the current language what the core could not do: a file
// that cannot be read, a file without a single channel, channels that did not
// fit or lost their FAV mark, the writer's refusals (messages 9, 11 and the
// cell that cannot be written) and a file that cannot be saved.
#pragma once

#include <QString>

#include <string>

class TEditForm;

namespace programlist {
struct ReadReport;
}

// What a read is for, which decides what is worth a word.
enum class TReadSource {
  ListFile,  // Open, a recent file, a dropped file, the command line
  Download,  // the working file of a download: a missing one says only that
             // the tool received nothing, and the tool has said so already;
             // a file that was read replaces every channel of the window
};

// What became of a read.
struct TListRead {
  bool cancelled = false;  // the user stopped it: nothing changed, nothing was told
  bool placedAny = false;  // at least one channel was placed
  bool wasEmpty = false;   // the file held nothing but blanks and line ends
};

// Reads the file into the active list window (nothing without one) and tells
// the user what it could not load, before anything can be saved over the file:
// a file that cannot be read to its end (naming it and the reason; the window
// then stays as it was), a file with text but no channel, channels that did
// not fit into a grid or lost their FAV mark, lines that could not be read as
// channels, and a text cut short by a NUL byte. A download's working file
// replaces the whole list, once it has been read. A file that takes long
// shows its progress, with a Cancel button that stops the read and leaves the
// window as it was; while the file is read no other window takes input or
// closes. Never throws. Returns whether at least one channel was placed.
bool ReadProgramList(const QString& path, TReadSource source = TReadSource::ListFile);

// As ReadProgramList, into a given list window (opening a file and the
// download know the window they fill).
TListRead ReadProgramListOf(TEditForm& window, const QString& path,
                            TReadSource source = TReadSource::ListFile);

// How long a read runs before its progress shows: half a second, unless a
// test wants it at once.
void SetReadProgressDelay(int milliseconds);

// The message that tells what a read could not load (channels that did not
// fit or lost their FAV mark, one line per list, then the lines that could
// not be read and a text cut short by a NUL byte), in language.
std::string LossesText(const programlist::ReadReport& report, TReadSource source, int language);

// Whether path names a regular file that can be read. When not, tells the
// user why, naming the path, and returns false; the caller then leaves its
// windows as they are.
bool CheckListFile(const QString& path);

// As CheckListFile, without telling anyone.
bool IsReadableListFile(const QString& path);

// Writes the active list window to path; nothing without one. Returns whether
// the file was written (false after a refusal or a failure, whose message was
// shown).
bool WriteProgramList(const QString& path);

// As WriteProgramList, for a given list window (the close question saves the
// window it names, active or not).
bool WriteProgramListOf(TEditForm& window, const QString& path);

// Whether every record line of the window's list fits into one upload line.
// When one does not, tells the user the list, row and column that make it
// too long (message 53) and returns false. For a list the writer accepted.
bool CheckUploadLineLengths(TEditForm& window);

// Why a file could not be read or saved (an errno value or
// files::kNotARegularFile), in language where the catalogue has the
// reason (messages 24 to 28), else as the system says it.
std::string ReasonText(int language, int reason);
