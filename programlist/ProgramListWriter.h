// ProgramListWriter: writes a pair of channel grids as a program list file.
//
// The file holds one record line per named row, TV grid first, then radio
// grid, each in row order; empty slots (empty name) give no line. Every line
// ends with CR LF. A list is refused, with nothing written, when either grid
// has more than 999 rows with FAV "ja" (empty slots count too), when a named
// row holds a cell the reader would not give back (so the channel would be
// dropped or changed at the next Open), or when no row of either grid has a
// name. The whole file is built in memory first and saved in one step, so a
// refusal or an error leaves an existing file as it was.
#pragma once

#include <cstdint>
#include <string>

#include "programlist/CellGrid.h"
#include "programlist/ChannelColumn.h"

namespace programlist {

enum class WriteResult {
  Written,
  NoData,             // no named row in either grid: message 9
  TooManyFavourites,  // more than 999 FAV "ja" in one grid: message 11
  UnwritableCell,     // a named row holds a cell that cannot be written
};

// What in a cell keeps it from being written so that it reads back.
enum class UnwritableReason {
  TwoBlanks,       // two blanks in a row: the reader keeps one
  BraceByte,       // the byte 0x86 or 0x87: the reader gives a brace
  DoubleQuote,     // a double quote ends the quoted text early
  LineBreakOrNul,  // CR, LF or NUL: the line would end there
  TooLong,         // more than `high` bytes
  NoSatellite,     // not one of the satellites of the table
  NotInRange,      // not a whole number from `low` to `high`
  NotFiveDigits,   // not a number of exactly five characters from `low` to `high`
  NotInTable,      // not one of the texts of its column's table
};

// Where a list was refused for an unwritable cell, and why.
struct UnwritableCell {
  bool inRadioGrid = false;
  int row = 0;
  TChannelColumn column = colName;
  UnwritableReason reason = UnwritableReason::NotInTable;
  int64_t low = 0;   // the bounds the reason names, where it names any
  int64_t high = 0;
};

// The first column of `row` (a named row) whose cell cannot be written so that
// the reader gives the same channel back, or -1 when the whole row can. A
// cell passes when it is one of the texts of its value table (satellite,
// polarity, FEC, FAV, QIV), a number the reader accepts in its field (a
// frequency of exactly five characters, 10000 to 14000; a symbol rate 1000
// to 40000; service ID and PIDs 0 to 99999; a bouquet number that is empty,
// 0 or 1 to 99999), or a name of at most 50 bytes (the bouquet name of a
// bouquet other than 0 of at most kMaxBouquetNameBytes) with no double quote,
// CR, LF, NUL, byte 0x86 or 0x87 and no two blanks in a row in it.
int FirstUnwritableColumn(const CellGrid& grid, int row);

// The record line of `row` of `grid`, without its line end. Fields whose cell
// holds no known text are left out; a number of six or more characters still
// gets one blank in front. Throws EConvertError when the bouquet number cell is
// neither empty nor a whole number.
std::string RecordLine(const CellGrid& grid, int row);

// Builds the whole file into *text and returns Written, or returns the
// refusal (and leaves *text empty; after UnwritableCell, *where, if given,
// says where).
WriteResult BuildProgramListText(const CellGrid& tv, const CellGrid& radio, std::string& text,
                                 UnwritableCell* where = nullptr);

// The longest record line an upload carries: the receiver takes no longer
// record, and the tools refuse a longer line.
constexpr size_t kMaxUploadLineBytes = 2047;

// Looks for the first named row, TV grid first, whose record line is longer
// than kMaxUploadLineBytes. True with *where filled (its column is the row's
// longest cell, which makes the line long), else false. Only for a list the
// writer accepts (BuildProgramListText gave Written).
bool FindOverlongRecordLine(const CellGrid& tv, const CellGrid& radio, UnwritableCell& where);

// Builds the file and saves it at `path`; returns the refusal instead when
// there is one, without touching the file. Throws files::EFileError when the
// file cannot be created or written (see files::ReplaceFileContents); the file
// at `path` then stays as it was.
WriteResult WriteProgramList(const std::string& path, const CellGrid& tv, const CellGrid& radio,
                             UnwritableCell* where = nullptr);

}  // namespace programlist
