// RecordParser: turns one line of a program list file into the cells of one
// channel, or rejects it.
//
// The line's runs of blanks are collapsed first (inside quoted names too).
// Fields 1 to 11 are cut at blanks, fields 12 to 15 at double quotes; a field
// whose separator is missing is empty. Each field is then checked and
// converted; the first failing check rejects the whole line. The FEC cell is
// chosen by the code's value ("03" reads as 3, "5/6"). A missing or bad
// bouquet number never rejects: it becomes "0" with the bouquet "Sonstige".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "programlist/ChannelColumn.h"

namespace programlist {

// The frequency cell is the first five characters of the file's kHz field.
constexpr size_t kFrequencyDigits = 5;
// A longer channel name rejects its line.
constexpr size_t kMaxNameBytes = 50;
// A longer bouquet name rejects its line, and the writer refuses one, so that
// a list file never needs a line longer than kMaxRecordLineBytes.
constexpr size_t kMaxBouquetNameBytes = 1000000;
// Longer lines (runs of blanks collapsed) are not kept while a file is read:
// none of them holds a channel the writer could have written.
constexpr size_t kMaxRecordLineBytes = kMaxBouquetNameBytes + 65536;

// One accepted record line.
struct ChannelRecord {
  // Cells indexed by TChannelColumn; colNumber stays empty.
  std::array<std::string, kChannelColumnCount> cells;
  // The video PID's value is 0: the channel belongs in the radio grid.
  bool isRadio = false;
};

// One accepted record line as views, for a reader that copies the cells on
// at once: no cell needs a string of its own. Each cell's text lies in the
// line, in a value table, or in one of the buffers below (a text whose runs
// of blanks were collapsed or whose braces were decoded). Valid until the
// next parse into it, and no longer than the line.
struct RecordCells {
  RecordCells() = default;
  RecordCells(const RecordCells&) = delete;
  RecordCells& operator=(const RecordCells&) = delete;

  // Cells indexed by TChannelColumn; colNumber stays empty.
  std::array<std::string_view, kChannelColumnCount> cells;
  // The video PID's value is 0: the channel belongs in the radio grid.
  bool isRadio = false;
  // Kept from line to line, so that their room is made only once.
  std::string nameBuffer;
  std::string bouquetNumberBuffer;
  std::string bouquetNameBuffer;
};

// Collapses every run of two or more blanks (0x20) into one blank; no other
// byte is touched and the line is not trimmed.
std::string CollapseBlanks(const std::string& line);

// Fills *record from `line` and returns true, or returns false when the line
// fails a check (*record is then unspecified). Never throws on any input.
// The FAV and QIV cells are "ja"/"nein"; FAV 1 with a QIV flag other than
// 0 or 1 is taken as "ja" and "nein".
// Works on the line as it stands: its fields are cut as from the collapsed
// line, and only the quoted texts are collapsed, into their cells.
bool ParseRecordLine(std::string_view line, ChannelRecord& record);

// As ParseRecordLine, into views (*record is unspecified after false).
bool ParseRecordCells(std::string_view line, RecordCells& record);

}  // namespace programlist
