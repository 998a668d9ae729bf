// ValueTables: how each coded field of a channel is spelled in the grid and in
// the program list file, and the small converters that apply the tables.
//
// The grid shows readable texts ("Astra 19,2\xB0 O", "horizontal", "3/4"); the
// file holds the receiver's words and codes ("ASTRA 8192", "h", "2"). Every
// table is searched in its listed order, with exact byte comparison: no case
// folding, no trimming. All converters are pure functions without errors.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace programlist {

// One satellite position: the grid's display name and the word and code that
// stand for it in the file.
struct SatelliteCode {
  const char* displayName;
  const char* word;
  const char* code;
};

constexpr int kSatelliteCount = 32;
// The first rows are the named orbital positions; the rest are user slots.
constexpr int kNamedSatelliteCount = 17;

// The 32 satellites, named positions first, then "User-1" to "User15".
extern const std::array<SatelliteCode, kSatelliteCount> SatelliteCodeTable;

// One grid text and the file code it is written as.
struct CodedValue {
  const char* cellText;
  const char* fileCode;
};

// "horizontal" / "vertikal" and their file letters.
extern const std::array<CodedValue, 2> PolarityTable;
// The six FEC texts and the code each is written as ("auto" is written as 7).
extern const std::array<CodedValue, 6> FecTable;
// "ja" / "nein" and the flag digit each is written as.
extern const std::array<CodedValue, 2> FlagTable;

// The texts the reader gives the FAV and QIV cells.
extern const char* const kFlagYes;  // "ja"
extern const char* const kFlagNo;   // "nein"

// Whether `text` is the NUL-terminated table text `entry` (read once: the
// reader and the writer look up several cells of every line).
inline bool SameText(std::string_view text, const char* entry) {
  for (const char c : text) {
    if (*entry == '\0' || *entry != c) return false;
    ++entry;
  }
  return *entry == '\0';
}

// The satellite row whose display name equals cellText, or nullptr.
const SatelliteCode* FindSatelliteByName(const std::string& cellText);

// The file code that `table` gives cellText, or nullptr when it gives none.
template <size_t N>
const char* FileCodeFor(const std::array<CodedValue, N>& table, const std::string& cellText) {
  for (const CodedValue& entry : table) {
    if (SameText(cellText, entry.cellText)) return entry.fileCode;
  }
  return nullptr;
}

// Maps "{" to byte 0x86 and "}" to byte 0x87, leaves every other byte alone
// and encloses the result in double quotes (an inner quote is not escaped).
std::string QuoteChannelText(const std::string& text);

// Maps byte 0x86 to "{" and byte 0x87 to "}"; adds or removes no quotes.
std::string DecodeChannelText(const std::string& text);

// "h" gives "horizontal", "v" gives "vertikal", any other token "0".
std::string PolarityName(std::string_view token);

// The exact texts "0" to "10" give their FEC cell text ("4" and "6" to "10"
// are "auto"); any other token comes back unchanged.
std::string FecName(std::string_view token);

// The display name for a record line's code and word (fields 2 and 1): the
// named position whose code equals `code` as text, else the user slot named
// exactly `word`, else "Falsch".
std::string SatelliteNameFromCode(std::string_view code, std::string_view word);

// As PolarityName and SatelliteNameFromCode, as the table's own text, or
// nullptr where those give "0" or "Falsch" (no string made: the reader
// looks up every line's fields).
const char* PolarityCellText(std::string_view token);
const char* SatelliteCellText(std::string_view code, std::string_view word);

}  // namespace programlist
