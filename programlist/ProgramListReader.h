// ProgramListReader: reads a program list file into a pair of channel grids.
//
// Every line that passes the record checks becomes one channel, in file
// order: a channel whose video PID reads as 0 goes into the radio grid, every
// other one into the TV grid, each filled from row 1. Only columns 1 to 14 of
// the rows reached are written; the grids are never emptied, and rows not
// reached keep what they held. Each call places at most 1999 channels per
// grid (later ones are dropped) and at most 999 with FAV "ja" per grid (later
// ones get FAV and QIV "nein"). Bad lines are skipped; the reader never
// throws. What it could not load comes back in a report, so that the editor
// can tell the user before a shortened list is saved over its file.
#pragma once

#include <string>
#include <vector>

#include "programlist/CellGrid.h"

namespace programlist {

// What one call did with the channels of one grid.
struct ListReadCounts {
  int placed = 0;   // channels put into the grid
  int dropped = 0;  // channels left out because the grid was full
  int demoted = 0;  // FAV channels placed with FAV and QIV "nein" over the limit
};

// What one call read.
struct ReadReport {
  // 0, or why the file could not be loaded (see LoadFileBytes); nothing was
  // read then.
  int fileProblem = 0;
  // The text held at least one line with something else than blanks.
  bool hadText = false;
  ListReadCounts tv;
  ListReadCounts radio;

  // Whether any line was a channel (placed or dropped).
  bool FoundChannels() const { return tv.placed + tv.dropped + radio.placed + radio.dropped > 0; }
  // Whether channels were dropped or lost their FAV mark.
  bool LostAnything() const { return tv.dropped + tv.demoted + radio.dropped + radio.demoted > 0; }
};

// Reads the file at `path` into the grids. A file that cannot be loaded
// leaves both grids as they were. The grids need 15 columns.
ReadReport ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio);

// As ReadProgramList, for a file's bytes already in memory.
ReadReport ReadProgramListText(const std::string& bytes, CellGrid& tv, CellGrid& radio);

// As ReadProgramList, for a file already split into lines.
ReadReport ReadProgramLines(const std::vector<std::string>& lines, CellGrid& tv, CellGrid& radio);

}  // namespace programlist
