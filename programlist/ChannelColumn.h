// ChannelColumn: what one channel row is and how big a channel grid is.
//
// A channel is one grid row of 15 text cells; TChannelColumn names the cells.
// Nothing is stored as a number: every cell is Windows-1252 text, and a row
// whose name cell is empty is an empty slot. Row 0 of a list grid holds the
// column headers and column 0 the row numbers, so channels live in rows 1 to
// 1999 and columns 1 to 14.
#pragma once

namespace programlist {

enum TChannelColumn {
  colNumber = 0,       // row number "1" to "1999", kept by the list window
  colName,             // channel name; empty text marks an empty slot
  colSatellite,        // a display name of SatelliteCodeTable
  colFrequency,        // MHz, decimal digits
  colPolarity,         // "horizontal" or "vertikal"
  colSymbolRate,       // decimal digits
  colFec,              // "1/2", "2/3", "3/4", "5/6", "7/8" or "auto"
  colServiceId,        // decimal digits
  colPcrPid,           // decimal digits
  colAudioPid,         // decimal digits
  colVideoPid,         // decimal digits; "0" marks a radio channel
  colFav,              // "ja" or "nein"
  colEpg,              // the QIV flag: "ja" or "nein", "ja" only with FAV "ja"
  colBouquetNumber,    // "0" for none
  colBouquetName = 14  // "Sonstige" when the file gave no bouquet
};

// Geometry of a program list grid (and of the row clipboard's columns).
constexpr int kChannelColumnCount = 15;
constexpr int kChannelGridRowCount = 2000;

// Row 0 holds the headers, so a grid holds at most this many channels.
constexpr int kMaxChannelsPerGrid = kChannelGridRowCount - 1;

// At most this many channels of one grid may carry FAV "ja".
constexpr int kMaxFavouritesPerGrid = 999;

// The first and last column that hold channel data (column 0 is the row number).
constexpr int kFirstDataColumn = colName;
constexpr int kLastDataColumn = colBouquetName;

}  // namespace programlist
