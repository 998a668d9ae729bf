// ColumnViews: the complete and the standard column view of a list window.
// The views differ only in column widths; a width of 0 hides a column and its
// cells stay, so everything else sees all fifteen columns in either view.
#pragma once

#include "programlist/ChannelColumn.h"

// Widths of columns 0 to 14 in the complete view (also the grid headers').
extern const int CompleteViewWidths[programlist::kChannelColumnCount];
// Widths in the standard view: FEC, PCR, audio and video PID hidden.
extern const int StandardViewWidths[programlist::kChannelColumnCount];

// Sets the complete view's widths on both grids of the active list window;
// nothing without one.
void ShowAllColumns();
// The same with the standard view's widths.
void ShowStandardColumns();
