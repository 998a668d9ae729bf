// Cuts the input file into record texts: one line each, CR dropped, at most
// 2047 characters (the rest of a longer line becomes the next record text;
// a line of exactly 2047 characters is one record text, like any other).
// With -t the polarisation field (the fourth blank-separated field) has its
// h and v swapped on the way.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

constexpr std::size_t kMaxRecordText = 2047;

// Reads the next record text from `file` into `text`. False when the file
// holds no further record. A last line without a line end still counts as a
// record, so that it is not lost.
bool ReadRecordText(std::FILE* file, bool togglePolarisation, std::string& text);

// The character stored for `c` in field `fieldIndex` (0-based) with -t.
char TogglePolarisation(char c, unsigned fieldIndex);
