/*
 * Tests ParseRecordLine and CollapseBlanks on record lines made of eleven blank-separated fields
 * followed by QIV, a quoted name, a bouquet number and a quoted bouquet name. WithField and
 * WithTail build variants of one sample TV line. ExpectCases runs a table of LineCase entries: it
 * asserts whether each line is accepted and compares only the cells a case lists. The cases cover
 * blank handling, each field's range limits, the FEC code mapping, how a zero video PID sets
 * isRadio, flag reading, quoting and the bouquet fallback.
 */
#include "programlist/RecordParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ChannelGridFixture.h"

namespace programlist {
namespace {

// The sample TV line's fields in order; WithField numbers them from 1, so field 3 is the frequency
// "11836000".
const std::vector<std::string> kBaseFields = {"ASTRA", "8192", "11836000", "h",   "27500", "2",
                                              "28106", "101",  "102",      "101", "1"};
// QIV 0, the quoted name, bouquet number 7 and the quoted bouquet name, joined to the fields
// without an extra blank.
const std::string kBaseTail = "0 \"Testkanal 1\" 7 \"Paket A\"";

// A record line of the sample TV channel with single blanks, field `number`
// (1 to 11) replaced by `value`.
std::string WithField(int number, const std::string& value) {
  // A number outside 1 to 11 matches no field, so WithField(0, "") gives the unchanged sample
  // line; the tests use it that way. WithField(3, "11836") gives "ASTRA 8192 11836 h ..." with the
  // same tail.
  std::string line;
  for (size_t i = 0; i < kBaseFields.size(); ++i) {
    // Every field, the eleventh too, is followed by one blank, so the tail joins directly after
    // it.
    line += (static_cast<int>(i) + 1 == number ? value : kBaseFields[i]) + " ";
  }
  return line + kBaseTail;
}

// The sample line's fields 1 to 11, a blank, then `tail` in place of QIV,
// name and bouquet.
std::string WithTail(const std::string& tail) {
  // No blank is added after the last field's own blank, so WithTail("") ends in the blank after
  // FAV "1"; the "no quote and no blank" case strips exactly that one character.
  std::string line;
  for (const std::string& field : kBaseFields) line += field + " ";
  return line + tail;
}

// One table row; `why` and the line go into the trace so a failing row can be found. Columns not
// listed in `cells` are not checked.
struct LineCase {
  const char* why;
  std::string line;
  bool accepted;
  std::map<TChannelColumn, std::string> cells;  // cells to check when accepted
};

// Each case gets a fresh ChannelRecord, so no cell of an earlier case can satisfy a later check. A
// failed ASSERT_EQ returns from ExpectCases, skipping the rest of the table.
void ExpectCases(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.why) + ": " + c.line);
    ChannelRecord record;
    ASSERT_EQ(ParseRecordLine(c.line, record), c.accepted);
    if (!c.accepted) continue;
    for (const auto& [col, text] : c.cells) EXPECT_EQ(record.cells[col], text) << "column " << col;
  }
}

TEST(ParseRecordLine, WrittenLineGivesTheChannelBack) {
  ChannelRecord record;
  // Spaced with runs of blanks as in a written list; parsing must give back exactly the fixture's
  // TV cells.
  ASSERT_TRUE(ParseRecordLine(
      "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Testkanal 1\" 7 \"Paket A\"",
      record));
  EXPECT_EQ(record.cells, test::SampleTvChannel());
  EXPECT_FALSE(record.isRadio);

  // Bouquet number 0 with an empty bouquet name reads as "Sonstige", hence the adjusted fixture
  // below.
  ASSERT_TRUE(ParseRecordLine(
      "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"",
      record));
  test::ChannelCells radio = test::SampleRadioChannel();
  radio[colBouquetName] = "Sonstige";
  EXPECT_EQ(record.cells, radio);
  EXPECT_TRUE(record.isRadio);
}

// Tab case: "ASTRA\t8192" stays one field, so only ten fields come before the tail and the line is
// refused. The leading-blank case fails because the empty first field shifts every later field by
// one.
TEST(ParseRecordLine, BlanksTabsAndLineShape) {
  ExpectCases({
      {"runs of blanks collapse, in names too",
       "ASTRA   8192  11836000 h      27500 2 28106 101 102 101 1  0  \"Test   kanal\"   7   \"Paket    A\"",
       true,
       {{colName, "Test kanal"}, {colBouquetNumber, "7"}, {colBouquetName, "Paket A"}}},
      {"a leading blank moves every field", " " + WithField(0, ""), false, {}},
      {"a tab is no separator",
       "ASTRA\t8192 11836000 h 27500 2 28106 101 102 101 1 " + kBaseTail,
       false,
       {}},
      {"trailing blanks and CR change nothing",
       WithField(0, "") + "    \r",
       true,
       {{colBouquetName, "Paket A"}}},
      {"text after the fourth quote is ignored",
       WithField(0, "") + " 9 \"more\"",
       true,
       {{colBouquetNumber, "7"}, {colBouquetName, "Paket A"}}},
      {"empty line", "", false, {}},
      {"marker line", "chandumprams", false, {}},
      {"only fields 1 to 10", "ASTRA 8192 11836000 h 27500 2 28106 101 102 101", false, {}},
  });
}

// The replace(7, 4, ...) and replace(8, 4, ...) calls overwrite field 2, the code "8192": "User15
// " is seven characters and "User-10 " eight. Frequency cells keep the first five characters, so
// "11836000" becomes "11836" and "$2710000" becomes "$2710". The band check still rejects
// "14001000" while "14000999" passes.
TEST(ParseRecordLine, SatelliteFrequencyAndPolarity) {
  ExpectCases({
      {"the word of a named position is not read",
       WithField(1, "Whatever"),
       true,
       {{colSatellite, "Astra 19,2\xB0 O"}}},
      {"user slot by its word",
       WithField(1, "User15").replace(7, 4, "ffffffff"),
       true,
       {{colSatellite, "User15"}}},
      {"user slot with a hyphen too many",
       WithField(1, "User-10").replace(8, 4, "ffffffff"),
       false,
       {}},
      {"code with a leading zero", WithField(2, "08192"), false, {}},
      {"western position", WithField(2, "430"), true, {{colSatellite, "PanamSat 43,0\xB0 W"}}},
      {"five digits are MHz already", WithField(3, "11836"), true, {{colFrequency, "11836"}}},
      {"six digits", WithField(3, "118360"), true, {{colFrequency, "11836"}}},
      {"letters after the fifth character",
       WithField(3, "1183600x"),
       true,
       {{colFrequency, "11836"}}},
      {"lowest frequency", WithField(3, "10000000"), true, {{colFrequency, "10000"}}},
      {"highest frequency", WithField(3, "14000999"), true, {{colFrequency, "14000"}}},
      {"above the band", WithField(3, "14001000"), false, {}},
      {"four digits are below the band", WithField(3, "9999"), false, {}},
      {"letter among the first five", WithField(3, "1183a000"), false, {}},
      {"hexadecimal frequency is stored as read",
       WithField(3, "$2710000"),
       true,
       {{colFrequency, "$2710"}}},
      {"horizontal", WithField(4, "h"), true, {{colPolarity, "horizontal"}}},
      {"vertical", WithField(4, "v"), true, {{colPolarity, "vertikal"}}},
      {"upper-case polarity", WithField(4, "H"), false, {}},
      {"unknown polarity", WithField(4, "x"), false, {}},
  });
}

// Symbol rates pass from 1000 to 40000 and are stored as read. FEC codes 0 to 10 pass, with 4 and
// 7 to 10 all shown as "auto".
TEST(ParseRecordLine, SymbolRateFecAndPids) {
  ExpectCases({
      {"lowest symbol rate", WithField(5, "1000"), true, {{colSymbolRate, "1000"}}},
      {"below the lowest", WithField(5, "999"), false, {}},
      {"highest symbol rate", WithField(5, "40000"), true, {{colSymbolRate, "40000"}}},
      {"above the highest", WithField(5, "40001"), false, {}},
      {"what the properties dialog allows", WithField(5, "45000"), false, {}},
      {"symbol rate as read", WithField(5, "027500"), true, {{colSymbolRate, "027500"}}},
      {"symbol rate not a number", WithField(5, "27500k"), false, {}},
      {"FEC 0", WithField(6, "0"), true, {{colFec, "1/2"}}},
      {"FEC 4 is auto", WithField(6, "4"), true, {{colFec, "auto"}}},
      {"FEC 5 is 7/8", WithField(6, "5"), true, {{colFec, "7/8"}}},
      {"FEC 7 is auto", WithField(6, "7"), true, {{colFec, "auto"}}},
      {"FEC 10 is auto", WithField(6, "10"), true, {{colFec, "auto"}}},
      {"FEC 11", WithField(6, "11"), false, {}},
      {"FEC -1", WithField(6, "-1"), false, {}},
      // The code's value decides, so every spelling the range check lets
      // through gets a cell the writer knows.
      {"FEC 03 is 5/6", WithField(6, "03"), true, {{colFec, "5/6"}}},
      {"FEC 05 is 7/8", WithField(6, "05"), true, {{colFec, "7/8"}}},
      {"FEC x1 is 2/3", WithField(6, "x1"), true, {{colFec, "2/3"}}},
      {"FEC $3 is 5/6", WithField(6, "$3"), true, {{colFec, "5/6"}}},
      {"FEC 0x9 is auto", WithField(6, "0x9"), true, {{colFec, "auto"}}},
      {"FEC $B is 11", WithField(6, "$B"), false, {}},
      {"service ID 0", WithField(7, "0"), true, {{colServiceId, "0"}}},
      {"service ID 99999", WithField(7, "99999"), true, {{colServiceId, "99999"}}},
      {"service ID 100000", WithField(7, "100000"), false, {}},
      {"PCR PID negative", WithField(8, "-1"), false, {}},
      {"audio PID not a number", WithField(9, "1o2"), false, {}},
      {"video PID out of range", WithField(10, "100000"), false, {}},
      {"an empty field closes up and the later ones move",
       "ASTRA 8192 11836000 h 27500 2 28106 101 102  1 " + kBaseTail,
       true,
       {{colVideoPid, "1"}, {colFav, "nein"}, {colEpg, "nein"}}},
  });
}

// isRadio is set only when the video PID's value is zero, whatever spelling passed the field
// check; the cell keeps the text exactly as written.
TEST(ParseRecordLine, VideoPidChoosesTheGrid) {
  const std::pair<std::string, bool> cases[] = {
      {"101", false},
      {"0", true},
      {"00", true},
      {"+0", true},
      {"1", false},
      // The PID's value decides, in any form the field check takes: a TV
      // channel's PID written in hexadecimal stays TV.
      {"0x200", false},
      {"$1F", false},
      {"x1", false},
      {"0x0", true},
      {"$0", true},
      {"-0", true},
      {"00000", true},
  };
  for (const auto& [pid, radio] : cases) {
    ChannelRecord record;
    ASSERT_TRUE(ParseRecordLine(WithField(10, pid), record)) << pid;
    EXPECT_EQ(record.isRadio, radio) << pid;
    EXPECT_EQ(record.cells[colVideoPid], pid);
  }
}

TEST(ParseRecordLine, FavouriteAndGuideFlags) {
  // Builds fields 1 to 10 from the sample, then `fav` and a blank, then `tail` starting at QIV.
  auto flags = [](const std::string& fav, const std::string& tail) {
    std::string line;
    for (int i = 0; i < 10; ++i) line += kBaseFields[static_cast<size_t>(i)] + " ";
    return line + fav + " " + tail;
  };
  // EPG reads "ja" only when FAV is set and QIV is exactly 1; QIV 10 or -1 gives "nein". FAV "$1"
  // passes the range check, but the cell stays "nein" because the flag comes from a leading digit.
  ExpectCases({
      {"FAV 0 QIV 0", flags("0", "0 \"N\" 7 \"B\""), true, {{colFav, "nein"}, {colEpg, "nein"}}},
      {"FAV 0 QIV 1", flags("0", "1 \"N\" 7 \"B\""), true, {{colFav, "nein"}, {colEpg, "nein"}}},
      {"FAV 1 QIV 0", flags("1", "0 \"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 1 QIV 1", flags("1", "1 \"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "ja"}}},
      {"FAV 1 empty QIV", flags("1", "\"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 1 QIV not a digit",
       flags("1", "x \"N\" 7 \"B\""),
       true,
       {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 1 QIV 2 counts as a favourite without guide",
       flags("1", "2 \"N\" 7 \"B\""),
       true,
       {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 1 QIV -1", flags("1", "-1 \"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 1 QIV 10", flags("1", "10 \"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "nein"}}},
      {"FAV 01 reads as 1", flags("01", "1 \"N\" 7 \"B\""), true, {{colFav, "ja"}, {colEpg, "ja"}}},
      {"FAV $1 passes but has no leading digit",
       flags("$1", "1 \"N\" 7 \"B\""),
       true,
       {{colFav, "nein"}, {colEpg, "nein"}}},
      {"FAV 2", flags("2", "0 \"N\" 7 \"B\""), false, {}},
      {"FAV -1", flags("-1", "0 \"N\" 7 \"B\""), false, {}},
      {"FAV not a number", flags("j", "0 \"N\" 7 \"B\""), false, {}},
  });
}

// Names may be at most 50 bytes; one byte more refuses the whole line.
TEST(ParseRecordLine, NamesAndQuotes) {
  const std::string name50(50, 'n');
  ExpectCases({
      {"50 bytes of name", WithTail("0 \"" + name50 + "\" 7 \"B\""), true, {{colName, name50}}},
      {"51 bytes of name", WithTail("0 \"" + name50 + "m\" 7 \"B\""), false, {}},
      {"emphasis bytes become braces",
       WithTail("0 \"\x86Sport\x87 \xB0\" 7 \"\x86P\x87\""),
       true,
       {{colName, "{Sport} \xB0"}, {colBouquetName, "{P}"}}},
      {"a quote inside the name ends it",
       WithTail("0 \"Say \"Hi\" there\" 7 \"B\""),
       true,
       {{colName, "Say "}, {colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"an empty name is accepted",
       WithTail("0 \"\" 7 \"B\""),
       true,
       {{colName, ""}, {colBouquetNumber, "7"}}},
      {"no quote at all",
       WithTail(""),
       true,
       {{colName, ""},
        {colFav, "ja"},
        {colEpg, "nein"},
        {colBouquetNumber, "0"},
        {colBouquetName, "Sonstige"}}},
      {"no quote and no blank after FAV",
       WithTail("").substr(0, WithTail("").size() - 1),
       false,
       {}},
      {"name without its closing quote",
       WithTail("1 \"Open end"),
       true,
       {{colName, ""}, {colEpg, "ja"}, {colBouquetName, "Sonstige"}}},
  });
}

TEST(ParseRecordLine, BouquetNumberAndName) {
  // `between` is the text between the name's closing quote and the bouquet name's opening quote.
  // Its first and last characters are dropped, then leading blanks: "x 7 " gives "7", "17 " gives
  // "7", " 17" gives "1", and "7 " leaves nothing, so the bouquet falls back to 0.
  auto bouquet = [](const std::string& between) {
    return WithTail("0 \"N\"" + between + "\"Paket\"");
  };
  ExpectCases({
      {"as written", bouquet(" 7 "), true, {{colBouquetNumber, "7"}, {colBouquetName, "Paket"}}},
      {"highest", bouquet(" 99999 "), true, {{colBouquetNumber, "99999"}}},
      {"leading zeros kept",
       bouquet(" 007 "),
       true,
       {{colBouquetNumber, "007"}, {colBouquetName, "Paket"}}},
      {"hexadecimal kept as read", bouquet(" $1F "), true, {{colBouquetNumber, "$1F"}}},
      {"upper-case X hexadecimal kept as read",
       bouquet(" 0X1F "),
       true,
       {{colBouquetNumber, "0X1F"}, {colBouquetName, "Paket"}}},
      {"blanks before the number are dropped", bouquet("x 7 "), true, {{colBouquetNumber, "7"}}},
      {"above the highest",
       bouquet(" 100000 "),
       true,
       {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"zero", bouquet(" 0 "), true, {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"negative", bouquet(" -5 "), true, {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"letters", bouquet(" abc "), true, {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"no blank in front loses a digit", bouquet("17 "), true, {{colBouquetNumber, "7"}}},
      {"no blank behind loses a digit", bouquet(" 17"), true, {{colBouquetNumber, "1"}}},
      {"two characters leave nothing",
       bouquet("7 "),
       true,
       {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"missing bouquet fields",
       WithTail("0 \"N\""),
       true,
       {{colBouquetNumber, "0"}, {colBouquetName, "Sonstige"}}},
      {"bouquet with an empty name",
       bouquet(" 7 ").replace(bouquet(" 7 ").size() - 6, 5, ""),
       true,
       {{colBouquetNumber, "7"}, {colBouquetName, ""}}},
  });
}

// Only runs of blanks shrink to one blank. Tabs stay, and leading or trailing blanks are kept, not
// trimmed.
TEST(CollapseBlanks, OnlyBlanksCollapseNothingIsTrimmed) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {" ", " "},
                                                       {"   ", " "},
                                                       {"  a  b  ", " a b "},
                                                       {"a\t\tb", "a\t\tb"},
                                                       {"a \t b", "a \t b"}};
  for (const auto& [line, collapsed] : cases) EXPECT_EQ(CollapseBlanks(line), collapsed) << line;
}

}  // namespace
}  // namespace programlist
