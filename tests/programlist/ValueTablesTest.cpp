/*
 * Tests the value tables that map file codes to cell text and back: satellite positions and user
 * slots, polarity, FEC and flag codes, and the quoting of channel text. Lookups match exact bytes,
 * so every case checks that near misses in case, spacing or leading zeros find nothing. Round-trip
 * checks show that every entry the writer can emit reads back as itself.
 */
#include "programlist/ValueTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace programlist {
namespace {

// Derives each named satellite's code from its display name and compares it with the table. For
// example, "Astra 19,2\xB0 O" gives "19,2", then "192", plus 8000 for " O", which is 8192.
// "Thor/Intelsat 1,0\xB0 W" gives "010", which stoi turns into 10.
TEST(SatelliteCodeTable, NamedPositionsAreCodedFromTheirDegrees) {
  // The code is the position in tenths of a degree, plus 8000 for east.
  for (int i = 0; i < kNamedSatelliteCount; ++i) {
    const std::string name = SatelliteCodeTable[i].displayName;
    SCOPED_TRACE(name);
    const size_t degreeSign = name.find('\xB0');
    ASSERT_NE(degreeSign, std::string::npos);
    // The number starts after the last blank before the 0xB0 byte.
    const size_t numberStart = name.rfind(' ', degreeSign) + 1;
    std::string tenths = name.substr(numberStart, degreeSign - numberStart);
    tenths.erase(tenths.find(','), 1);
    const bool east = name.substr(degreeSign + 1) == " O";
    ASSERT_TRUE(east || name.substr(degreeSign + 1) == " W");
    EXPECT_EQ(SatelliteCodeTable[i].code, std::to_string(std::stoi(tenths) + (east ? 8000 : 0)));
  }
}

// The user slots follow the named positions. Each has code "ffffffff" and a word equal to its
// display name, and two-digit slots drop the hyphen to stay six characters long. The set at the
// end checks that all display names in the table are distinct.
TEST(SatelliteCodeTable, UserSlotsAreSixCharacterNamesWrittenUnderThemselves) {
  const char* const expected[] = {"User-1", "User-2", "User-3", "User-4", "User-5",
                                  "User-6", "User-7", "User-8", "User-9", "User10",
                                  "User11", "User12", "User13", "User14", "User15"};
  for (int i = kNamedSatelliteCount; i < kSatelliteCount; ++i) {
    const SatelliteCode& slot = SatelliteCodeTable[i];
    EXPECT_STREQ(slot.displayName, expected[i - kNamedSatelliteCount]);
    EXPECT_STREQ(slot.word, slot.displayName);
    EXPECT_STREQ(slot.code, "ffffffff");
  }
  std::set<std::string> names;
  for (const SatelliteCode& satellite : SatelliteCodeTable) names.insert(satellite.displayName);
  EXPECT_EQ(names.size(), static_cast<size_t>(kSatelliteCount));
}

// Case, the blank before "O", a trailing blank, a hyphen and an extra 0xC2 byte before 0xB0 each
// make the lookup return nullptr.
TEST(FindSatelliteByName, MatchesExactBytesOnly) {
  ASSERT_NE(FindSatelliteByName("Astra 19,2\xB0 O"), nullptr);
  EXPECT_STREQ(FindSatelliteByName("Astra 19,2\xB0 O")->word, "ASTRA");
  EXPECT_STREQ(FindSatelliteByName("T\xFCrksat 42,0\xB0 O")->code, "8420");
  EXPECT_STREQ(FindSatelliteByName("User10")->code, "ffffffff");
  for (const char* other : {"astra 19,2\xB0 O", "Astra 19,2\xB0O", "Astra 19,2\xB0 O ", "User-10",
                            "", " ", "Astra 19,2\xC2\xB0 O"}) {
    EXPECT_EQ(FindSatelliteByName(other), nullptr) << other;
  }
}

// A named position is chosen by its code alone, whatever the word. A user-slot word wins whatever
// the code, and "ffffffff" with any other word gives "Falsch". Codes compare as exact text, so
// "08192" and "8192 " fail.
TEST(SatelliteNameFromCode, CodeDecidesForNamedPositionsWordForUserSlots) {
  struct Case {
    std::string code, word, expected;
  };
  const Case cases[] = {
      {"8192", "ASTRA", "Astra 19,2\xB0 O"},
      {"8192", "anything", "Astra 19,2\xB0 O"},
      {"8192", "User-3", "Astra 19,2\xB0 O"},
      {"8130", "EutelSat", "EutelSat 13,0\xB0 O"},
      {"10", "", "Thor/Intelsat 1,0\xB0 W"},
      {"430", "PanamSat", "PanamSat 43,0\xB0 W"},
      {"8313", "T\xFCrksat", "T\xFCrksat 31,3\xB0 O"},
      {"ffffffff", "User15", "User15"},
      {"ffffffff", "User-1", "User-1"},
      {"anything", "User10", "User10"},
      {"ffffffff", "User-10", "Falsch"},
      {"ffffffff", "user15", "Falsch"},
      {"08192", "ASTRA", "Falsch"},
      {"8192 ", "ASTRA", "Falsch"},
      {"", "", "Falsch"},
      {"ffffffff", "ASTRA", "Falsch"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SatelliteNameFromCode(c.code, c.word), c.expected) << c.code << " / " << c.word;
  }
}

TEST(SatelliteNameFromCode, ReadsBackEveryRowAsWritten) {
  for (const SatelliteCode& satellite : SatelliteCodeTable) {
    EXPECT_EQ(SatelliteNameFromCode(satellite.code, satellite.word), satellite.displayName);
  }
}

// Only the lower-case tokens are known; every other token, including upper case and tokens with a
// trailing blank, reads as "0".
TEST(PolarityName, OnlyLowerCaseLettersAreKnown) {
  const std::pair<std::string, std::string> cases[] = {
      {"h", "horizontal"}, {"v", "vertikal"}, {"H", "0"},  {"V", "0"},
      {"", "0"},           {"x", "0"},        {"h ", "0"}, {"horizontal", "0"}};
  for (const auto& [token, name] : cases) EXPECT_EQ(PolarityName(token), name) << token;
  for (const CodedValue& entry : PolarityTable)
    EXPECT_EQ(PolarityName(entry.fileCode), entry.cellText);
}

// Codes 0 to 10 map by exact text, with 4 and 6 to 10 all reading as "auto". Any other token, even
// "05" or the empty string, passes through unchanged.
TEST(FecName, MapsTheExactCodesAndPassesAnythingElseThrough) {
  const std::pair<std::string, std::string> cases[] = {
      {"0", "1/2"},  {"1", "2/3"},  {"2", "3/4"},  {"3", "5/6"},  {"4", "auto"},  {"5", "7/8"},
      {"6", "auto"}, {"7", "auto"}, {"8", "auto"}, {"9", "auto"}, {"10", "auto"}, {"11", "11"},
      {"05", "05"},  {"$2", "$2"},  {"", ""},      {"-1", "-1"},  {"1/2", "1/2"}};
  for (const auto& [token, name] : cases) EXPECT_EQ(FecName(token), name) << token;
  // Every FEC the writer writes reads back as itself.
  for (const CodedValue& entry : FecTable) EXPECT_EQ(FecName(entry.fileCode), entry.cellText);
}

// The reverse lookup gives "7" for "auto", although several codes read as "auto". Text that is not
// in the table, including wrong case or an empty string, gives nullptr.
TEST(FileCodeFor, WritingDirectionOfTheCodeTables) {
  EXPECT_STREQ(FileCodeFor(PolarityTable, "horizontal"), "h");
  EXPECT_STREQ(FileCodeFor(PolarityTable, "vertikal"), "v");
  EXPECT_EQ(FileCodeFor(PolarityTable, "Horizontal"), nullptr);
  EXPECT_STREQ(FileCodeFor(FecTable, "7/8"), "5");
  EXPECT_STREQ(FileCodeFor(FecTable, "auto"), "7");
  EXPECT_EQ(FileCodeFor(FecTable, ""), nullptr);
  EXPECT_STREQ(FileCodeFor(FlagTable, "ja"), "1");
  EXPECT_STREQ(FileCodeFor(FlagTable, "nein"), "0");
  EXPECT_EQ(FileCodeFor(FlagTable, "Ja"), nullptr);
}

// Quoting wraps the text in double quotes and turns braces into the single bytes 0x86 and 0x87.
// Inner quotes are not escaped, so "{abc}" becomes seven bytes. Decoding turns 0x86 and 0x87 back
// into braces and leaves every other byte alone.
TEST(ChannelText, BracesBecomeEmphasisBytesAndBack) {
  EXPECT_EQ(QuoteChannelText("{abc}"), std::string("\x22\x86"
                                                   "abc\x87\x22"));
  EXPECT_EQ(QuoteChannelText("{abc}").size(), 7u);
  EXPECT_EQ(QuoteChannelText(""), "\"\"");
  EXPECT_EQ(QuoteChannelText("say \"hi\""), "\"say \"hi\"\"");  // no escaping
  // A 0x86 byte already in the text stays as it is, so after decoding it reads as a brace too.
  EXPECT_EQ(QuoteChannelText("}{ \xB0\x86"), std::string("\"\x87\x86 \xB0\x86\""));
  EXPECT_EQ(DecodeChannelText("\x86"
                              "abc\x87"),
            "{abc}");
  EXPECT_EQ(DecodeChannelText("\"x\""), "\"x\"");  // quotes stay
  EXPECT_EQ(DecodeChannelText("\x85\x88{}"), "\x85\x88{}");
  // All bytes from 1 to 255 include both braces and 0x86/0x87. Decoding the inside of the quoted
  // form and decoding the raw bytes must therefore give the same text.
  const std::string all = [] {
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
  }();
  const std::string quoted = QuoteChannelText(all);
  EXPECT_EQ(DecodeChannelText(quoted.substr(1, quoted.size() - 2)),
            DecodeChannelText(all));  // both brace forms end up as braces
}

}  // namespace
}  // namespace programlist
