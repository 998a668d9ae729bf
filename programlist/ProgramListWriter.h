// ProgramListWriter: writes a pair of channel grids as a program list file.
//
// The file holds one record line per named row, TV grid first, then radio
// grid, each in row order; empty slots (empty name) give no line. Every line
// ends with CR LF. A list is refused, with nothing written, when either grid
// has more than 999 rows with FAV "ja" (empty slots count too) or when no row
// of either grid has a name. The whole file is built in memory first and
// saved in one step, so a refusal or an error leaves an existing file as it was.
#pragma once

#include <string>

#include "programlist/CellGrid.h"

namespace programlist {

enum class WriteResult {
  Written,
  NoData,             // no named row in either grid: message 9
  TooManyFavourites,  // more than 999 FAV "ja" in one grid: message 11
};

// The record line of `row` of `grid`, without its line end. Fields whose cell
// holds no known text are left out. Throws EConvertError when the bouquet
// number cell is neither empty nor a whole number.
std::string RecordLine(const CellGrid& grid, int row);

// Builds the whole file into *text and returns Written, or returns the
// refusal (and leaves *text empty). Throws EConvertError as RecordLine.
WriteResult BuildProgramListText(const CellGrid& tv, const CellGrid& radio, std::string& text);

// Builds the file and saves it at `path`; returns the refusal instead when
// there is one, without touching the file. Throws EConvertError (a bad
// bouquet number) or EFileError (cannot create or write the file); in both
// cases the file at `path` stays as it was.
WriteResult WriteProgramList(const std::string& path, const CellGrid& tv, const CellGrid& radio);

}  // namespace programlist
