// SortRecords: how a channel grid is sorted by one of its columns, apart from
// the collation that compares the texts.
//
// Every channel whose key cell holds text becomes one sort record: the key
// cell, a row tag ("1001" for row 1 up to "2999" for row 1999) and the other
// cells, joined by TABs. The records are compared as whole texts, so the key
// decides first and the row tag keeps channels with equal keys in their old
// order. The records only decide the order: the rows themselves are moved
// whole, so a cell that holds a TAB comes back exactly as it was.
//
// Channels without a key stay in their old order behind the sorted ones;
// empty slots (rows without a name) are dropped, so the list closes up from
// row 1 on.
#pragma once

#include "programlist/CellGrid.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace programlist {

// The columns of one sort, as the sort buttons give them: the key column
// first, then the seven other sortable columns in the order they fill the
// record (fields 3, 4, 8, 12, 13, 14 and 15).
using SortColumns = std::array<int, 8>;

// The sort record of one row (1 .. RowCount() - 1): fifteen fields joined by
// TABs: key cell, row tag (row + 1000), columns[1], columns[2], polarity,
// symbol rate, FEC, columns[3], PCR, audio and video PID, columns[4] to [7].
std::string SortRecord(const CellGrid& grid, int row, const SortColumns& columns);

// Puts texts in ascending order: returns their indexes, the first text's
// index first. Texts that compare equal keep their order.
using TextOrder = std::function<std::vector<size_t>(const std::vector<std::string>& texts)>;

// The rows of grid in their order after sorting by columns[0]: the channels
// with a key, ordered by their sort records, then the channels without one in
// their old order. Empty slots are left out.
std::vector<int> SortedRows(const CellGrid& grid, const SortColumns& columns,
                            const TextOrder& order);

// Rewrites the data rows so that row i + 1 holds what row rows[i] held
// before; every further row becomes empty. Column 0 is numbered afresh.
void ArrangeRows(CellGrid& grid, const std::vector<int>& rows);

}  // namespace programlist
