// ProgramListReader: reads a program list file into a pair of channel grids.
//
// Every line that passes the record checks becomes one channel, in file
// order: a channel whose video PID's value is 0 goes into the radio grid,
// every other one into the TV grid, each filled from row 1. Only columns 1 to 14 of
// the rows reached are written; the grids are never emptied, and rows not
// reached keep what they held. Each call places at most 1999 channels per
// grid (later ones are dropped) and at most 999 with FAV "ja" per grid (later
// ones get FAV and QIV "nein"). Bad lines are skipped; the reader never
// throws. What it could not load comes back in a report, so that the editor
// can tell the user before a shortened list is saved over its file.
//
// A file is read as a stream, block by block, and its lines are parsed where
// they lie; the channels are gathered apart and put into the grids only when
// the whole file has been read, so that a read error or a lack of memory
// leaves the grids as they were. Memory does not grow with the file's size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "programlist/CellGrid.h"

namespace programlist {

// What one call did with the channels of one grid. A file may hold far more
// lines than an int counts, so the counts never wrap.
struct ListReadCounts {
  int64_t placed = 0;   // channels put into the grid
  int64_t dropped = 0;  // channels left out because the grid was full
  int64_t demoted = 0;  // FAV channels placed with FAV and QIV "nein" over the limit
};

// What one call read.
struct ReadReport {
  // 0, or why the file could not be loaded or read to its end (see
  // files::LoadFileBytes; ENOMEM when the memory ran out); nothing was placed
  // then.
  int fileProblem = 0;
  // The text held at least one line with something else than blanks.
  bool hadText = false;
  ListReadCounts tv;
  ListReadCounts radio;
  // Lines with something else than blanks that failed a check.
  int64_t unreadableLines = 0;
  // A NUL byte ended the text: it and whatever followed were not read.
  bool stoppedAtNul = false;
  // The progress callback asked to stop: nothing was placed, and the counts
  // cover only what had been read by then.
  bool cancelled = false;

  // Whether any line was a channel (placed or dropped).
  bool FoundChannels() const { return tv.placed + tv.dropped + radio.placed + radio.dropped > 0; }
  // Whether channels were dropped or lost their FAV mark, lines could not be
  // read, or a NUL byte cut the text short.
  bool LostAnything() const {
    return tv.dropped + tv.demoted + radio.dropped + radio.demoted + unreadableLines > 0 ||
           stoppedAtNul;
  }
  // Whether the file held nothing but blanks and line ends: read to its end,
  // not one line with anything else, no NUL byte. Such a file is an empty
  // list; any other file without a channel holds something unreadable.
  bool WasEmpty() const { return fileProblem == 0 && !cancelled && !hadText && !stoppedAtNul; }
};

// Told after each block: bytes read so far and the file's size. Returns
// whether to go on; false stops the reading there.
using ReadProgress = std::function<bool(uint64_t bytesRead, uint64_t fileSize)>;

// Reads the file at `path` into the grids. A file that cannot be loaded or
// read to its end, or whose reading `progress` stopped (the report says
// cancelled), leaves both grids as they were. The grids need 15 columns.
// With emptyFirst, columns 1 to 14 of all rows of both grids are emptied
// just before the channels go in, and only then (a download replaces the
// list, but only with a list that could be read).
ReadReport ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio,
                           const ReadProgress& progress = {}, bool emptyFirst = false);

// As ReadProgramList, for a file's bytes already in memory.
ReadReport ReadProgramListText(std::string_view bytes, CellGrid& tv, CellGrid& radio);

}  // namespace programlist
