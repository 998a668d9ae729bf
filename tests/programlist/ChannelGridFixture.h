// Helpers shared by the core's tests: grids of the list window's shape, the
// two channels of the writer's worked example, and a scratch folder.
#pragma once

#include <array>
#include <string>

#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/support/ScratchFolder.h"

namespace programlist::test {

using ChannelCells = std::array<std::string, kChannelColumnCount>;

// An empty grid of 15 columns and 2000 rows, as a list window holds.
CellGrid MakeChannelGrid();

// The TV channel of the worked example: "Testkanal 1" on Astra 19,2° O.
ChannelCells SampleTvChannel();
// The radio channel of the worked example: "Radio Test" on EutelSat 13,0° O.
ChannelCells SampleRadioChannel();

// Writes columns 1 to 14 of `cells` into `row`.
void SetRow(CellGrid& grid, int row, const ChannelCells& cells);
// Columns 0 to 14 of `row`.
ChannelCells RowOf(const CellGrid& grid, int row);

// Number of rows (1 up) whose name cell is not empty.
int NamedRowCount(const CellGrid& grid);

// The scratch files of every test of the core.
using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

}  // namespace programlist::test
