#include "programlist/ValueTables.h"

#include <cstdint>

namespace programlist {

const std::array<SatelliteCode, kSatelliteCount> SatelliteCodeTable = {{
    {"Astra 19,2\xB0 O", "ASTRA", "8192"},
    {"Astra/Eubird 28,2\xB0 O", "ASTRA/Eubird", "8282"},
    {"EutelSat 10,0\xB0 O", "EutelSat", "8100"},
    {"EutelSat 13,0\xB0 O", "EutelSat", "8130"},
    {"EutelSat 16,0\xB0 O", "EutelSat", "8160"},
    {"Kopernikus 23,5\xB0 O", "Kopernikus", "8235"},
    {"Sirius 5,0\xB0 O", "Sirius", "8050"},
    {"T\xFCrksat 31,3\xB0 O", "T\xFCrksat", "8313"},
    {"T\xFCrksat 42,0\xB0 O", "T\xFCrksat", "8420"},
    {"EutelSat 36,0\xB0 O", "EutelSat", "8360"},
    {"Thor/Intelsat 1,0\xB0 W", "Thor/Intelsat", "10"},
    {"Amos 4,0\xB0 W", "Amos", "40"},
    {"Telecom 5,0\xB0 W", "Telecom", "50"},
    {"Nilesat 7,0\xB0 W", "Nilesat", "70"},
    {"Hispasat 30,0\xB0 W", "Hispasat", "300"},
    {"Orion 37,5\xB0 W", "Orion", "375"},
    {"PanamSat 43,0\xB0 W", "PanamSat", "430"},
    // User slots are written under their own name; every name has six
    // characters, hence no hyphen from 10 on.
    {"User-1", "User-1", "ffffffff"},
    {"User-2", "User-2", "ffffffff"},
    {"User-3", "User-3", "ffffffff"},
    {"User-4", "User-4", "ffffffff"},
    {"User-5", "User-5", "ffffffff"},
    {"User-6", "User-6", "ffffffff"},
    {"User-7", "User-7", "ffffffff"},
    {"User-8", "User-8", "ffffffff"},
    {"User-9", "User-9", "ffffffff"},
    {"User10", "User10", "ffffffff"},
    {"User11", "User11", "ffffffff"},
    {"User12", "User12", "ffffffff"},
    {"User13", "User13", "ffffffff"},
    {"User14", "User14", "ffffffff"},
    {"User15", "User15", "ffffffff"},
}};

const std::array<CodedValue, 2> PolarityTable = {{
    {"horizontal", "h"},
    {"vertikal", "v"},
}};

const std::array<CodedValue, 6> FecTable = {{
    {"1/2", "0"},
    {"2/3", "1"},
    {"3/4", "2"},
    {"5/6", "3"},
    {"7/8", "5"},
    {"auto", "7"},
}};

const char* const kFlagYes = "ja";
const char* const kFlagNo = "nein";

const std::array<CodedValue, 2> FlagTable = {{
    {kFlagYes, "1"},
    {kFlagNo, "0"},
}};

namespace {

// The FEC cell text of each file code the reader knows ("7/8" is 5, not 4).
const std::array<CodedValue, 11> kFecNameByCode = {{
    {"1/2", "0"},
    {"2/3", "1"},
    {"3/4", "2"},
    {"5/6", "3"},
    {"auto", "4"},
    {"7/8", "5"},
    {"auto", "6"},
    {"auto", "7"},
    {"auto", "8"},
    {"auto", "9"},
    {"auto", "10"},
}};

// Replaces every byte `from` in text by `to`, in place.
void ReplaceByte(std::string& text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
}

// The cell text that `table` gives fileCode, or nullptr when it gives none.
template <size_t N>
const char* CellTextFor(const std::array<CodedValue, N>& table, std::string_view fileCode) {
  for (const CodedValue& entry : table) {
    if (SameText(fileCode, entry.fileCode)) return entry.cellText;
  }
  return nullptr;
}

// Satellite rows found by one of their texts (each text names one row
// only). A small hash table of its own: the standard one searches a set this
// small row by row, and the rows of the last satellites would then compare
// against all the others first.
class SatelliteIndex {
 public:
  // Indexes the rows first to last (exclusive) by their text `key`.
  SatelliteIndex(int first, int last, const char* SatelliteCode::*key) : key_(key) {
    for (int i = first; i < last; ++i) {
      const SatelliteCode& row = SatelliteCodeTable[static_cast<size_t>(i)];
      size_t slot = Hash(row.*key);
      while (slots_[slot] != nullptr) slot = Next(slot);
      slots_[slot] = &row;
    }
  }

  // The row whose text is `text`, or nullptr.
  const SatelliteCode* Find(std::string_view text) const {
    for (size_t slot = Hash(text); slots_[slot] != nullptr; slot = Next(slot)) {
      if (SameText(text, slots_[slot]->*key_)) return slots_[slot];
    }
    return nullptr;
  }

 private:
  // A power of two, twice the rows at most: never full, short probe runs.
  static constexpr size_t kSlots = 64;

  // FNV-1a of the size and the last eight bytes at most, folded into the
  // slots: the display names differ in their ends (the position), and a hash
  // of the whole name would cost the writer more than the rest of its look-up.
  static size_t Hash(std::string_view text) {
    constexpr size_t kHashedBytes = 8;
    uint32_t hash = (2166136261u ^ static_cast<uint32_t>(text.size())) * 16777619u;
    const size_t skipped = text.size() > kHashedBytes ? text.size() - kHashedBytes : 0;
    for (const char c : text.substr(skipped))
      hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash & (kSlots - 1);
  }
  static size_t Next(size_t slot) { return (slot + 1) & (kSlots - 1); }

  const char* SatelliteCode::*key_;
  std::array<const SatelliteCode*, kSlots> slots_{};
};

}  // namespace

const SatelliteCode* FindSatelliteByName(const std::string& cellText) {
  // Hashed, not searched: the writer looks up every row.
  static const SatelliteIndex byName(0, kSatelliteCount, &SatelliteCode::displayName);
  return byName.Find(cellText);
}

std::string QuoteChannelText(const std::string& text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  ReplaceByte(quoted, '{', '\x86');
  ReplaceByte(quoted, '}', '\x87');
  return quoted;
}

std::string DecodeChannelText(const std::string& text) {
  std::string decoded = text;
  ReplaceByte(decoded, '\x86', '{');
  ReplaceByte(decoded, '\x87', '}');
  return decoded;
}

const char* PolarityCellText(std::string_view token) {
  return CellTextFor(PolarityTable, token);
}

std::string PolarityName(std::string_view token) {
  const char* name = PolarityCellText(token);
  return name != nullptr ? name : "0";
}

std::string FecName(std::string_view token) {
  const char* name = CellTextFor(kFecNameByCode, token);
  return name != nullptr ? name : std::string(token);
}

const char* SatelliteCellText(std::string_view code, std::string_view word) {
  // Hashed as in FindSatelliteByName: the reader looks up every line.
  static const SatelliteIndex namedByCode(0, kNamedSatelliteCount, &SatelliteCode::code);
  static const SatelliteIndex userByWord(kNamedSatelliteCount, kSatelliteCount,
                                         &SatelliteCode::word);
  // The code decides for a named position; its word is never looked at.
  if (const SatelliteCode* named = namedByCode.Find(code)) return named->displayName;
  if (const SatelliteCode* user = userByWord.Find(word)) return user->word;
  return nullptr;
}

std::string SatelliteNameFromCode(std::string_view code, std::string_view word) {
  const char* name = SatelliteCellText(code, word);
  return name != nullptr ? name : "Falsch";
}

}  // namespace programlist
