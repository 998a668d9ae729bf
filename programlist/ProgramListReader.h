// ProgramListReader: reads a program list file into a pair of channel grids.
//
// Every line that passes the record checks becomes one channel, in file
// order: a channel whose video PID reads as 0 goes into the radio grid, every
// other one into the TV grid, each filled from row 1. Only columns 1 to 14 of
// the rows reached are written; the grids are never emptied, and rows not
// reached keep what they held. Each call places at most 1999 channels per
// grid (later ones are dropped) and at most 999 with FAV "ja" per grid (later
// ones get FAV and QIV "nein"). Bad lines are skipped without a trace; the
// reader never throws and never reports anything.
#pragma once

#include <string>
#include <vector>

#include "programlist/CellGrid.h"

namespace programlist {

// Reads the file at `path` into the grids. A file that cannot be opened or
// read leaves both grids as they were. The grids need 15 columns.
void ReadProgramList(const std::string& path, CellGrid& tv, CellGrid& radio);

// As ReadProgramList, for a file's bytes already in memory.
void ReadProgramListText(const std::string& bytes, CellGrid& tv, CellGrid& radio);

// As ReadProgramList, for a file already split into lines.
void ReadProgramLines(const std::vector<std::string>& lines, CellGrid& tv, CellGrid& radio);

}  // namespace programlist
