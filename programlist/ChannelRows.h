// ChannelRows: what a row operation on a program list grid must never do to
// its channels.
//
// A grid has a fixed number of rows, so an insertion pushes its last rows out
// and drops new rows that would land past the end. Empty slots may go that
// way; a channel (a row whose name cell is filled) must not.
#pragma once

#include "programlist/CellGrid.h"

#include <vector>

namespace programlist {

// Whether inserting rows at row at, as CellGrid::InsertRows does, would lose
// a channel: push a named row of the grid past the last row, or drop a named
// new row that would land past it. at must lie inside the grid.
bool InsertLosesChannels(const CellGrid& grid, int at, const std::vector<CellRow>& rows);
// The same for inserting count rows of source from its row first on, as
// CellGrid::InsertRowsOf does.
bool InsertLosesChannels(const CellGrid& grid, int at, const CellGrid& source, int first,
                         int count);

}  // namespace programlist
