// Helpers shared by the core's tests: grids of the list window's shape, the
// two channels of the writer's worked example, and a scratch folder.
#pragma once

#include <array>
#include <string>

#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"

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

// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);
// Creates or replaces a file with exactly `bytes`.
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // `name` inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Number of entries in the folder.
  int EntryCount() const;

 private:
  std::string path_;
};

}  // namespace programlist::test
