/*
 * Checks the writer that turns the TV and radio channel grids into list text. The tests cover the
 * exact layout of a record line for each column, and the refusal of cells the reader would not
 * give back as the same channel. They also cover finding lines too long for an upload, the
 * favourite limit per grid, skipping unnamed slots, and file errors. Each test fills fresh grids
 * through the fixture helpers and calls either the writer entry point that writes path_ or the one
 * that only builds the text. Every refusal must leave the bytes of an existing file as they were.
 */
#include "programlist/ProgramListWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelGridFixture.h"
#include "platform/files/FileErrors.h"
#include "programlist/RecordParser.h"
#include "programlist/UnwritableReasonText.h"

namespace programlist {
namespace {

using test::ChannelCells;
using test::MakeChannelGrid;
using test::SetRow;

// The exact bytes expected for the sample TV channel followed by the sample radio channel, each
// line ended by CRLF. Numbers stand right-aligned after one blank: five wide for most fields and
// three wide for the FEC code.
const std::string kWorkedExample =
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Testkanal 1\" 7 \"Paket A\"\r\n"
    "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"\r\n";

// Each test gets its own scratch folder and two fresh channel grids.
class WriterTest : public ::testing::Test {
 protected:
  // The record line of the sample TV channel with `col` set to `text`.
  std::string LineWith(TChannelColumn col, const std::string& text) {
    // Always starts from the whole sample channel, so only `col` differs from the worked example
    // line.
    ChannelCells cells = test::SampleTvChannel();
    cells[col] = text;
    // Overwrites TV row 1 on every call, so the cases of a loop do not pile up on each other.
    SetRow(tv_, 1, cells);
    return RecordLine(tv_, 1);
  }

  static void ClearRow(CellGrid& grid, int row) {
    // Clears only the data column range of that row, so cells outside it keep their values.
    grid.ClearCells(kFirstDataColumn, kLastDataColumn, row, row);
  }

  test::ScratchFolder folder_;
  // Built from folder_, which must therefore stay declared above this member.
  std::string path_ = folder_.File("list.txt");
  CellGrid tv_ = MakeChannelGrid();
  CellGrid radio_ = MakeChannelGrid();
};

TEST_F(WriterTest, WorkedExampleByteForByte) {
  SetRow(tv_, 1, test::SampleTvChannel());
  SetRow(radio_, 1, test::SampleRadioChannel());
  ASSERT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::Written);
  EXPECT_EQ(test::ReadFileBytes(path_), kWorkedExample);
  // Only the list file itself may remain in the folder after a successful write.
  EXPECT_EQ(folder_.EntryCount(), 1) << "no temporary file may be left behind";

  // Writing again over the file gives the same bytes.
  ASSERT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::Written);
  // A second write replaces the file instead of appending, so the bytes match exactly again.
  EXPECT_EQ(test::ReadFileBytes(path_), kWorkedExample);
}

TEST_F(WriterTest, FieldsOfOneRecordLine) {
  const std::string tail = " 1 0 \"Testkanal 1\" 7 \"Paket A\"";
  const std::string tuning = "h 27500   2 28106   101   102   101";
  struct Case {
    const char* why;
    TChannelColumn col;
    std::string cell;
    std::string line;
  };
  // Satellite names map to a word and a code; a user slot gives the code ffffffff. A satellite not
  // found, even one differing only in letter case, drops word, code and frequency. Polarity and
  // FEC go through tables (auto is 7, 7/8 is 5), and a value not in them leaves an empty field. An
  // empty FAV drops its flag. Braces become bytes 0x86 and 0x87. A bouquet number of zero in any
  // spelling, or an empty one, is written as 0 with an empty bouquet name.
  const Case cases[] = {
      {"user slot", colSatellite, "User10", "User10 ffffffff 11836000 " + tuning + tail},
      {"T\xFCrksat", colSatellite, "T\xFCrksat 42,0\xB0 O",
       "T\xFCrksat 8420 11836000 " + tuning + tail},
      {"no satellite: no word, code or frequency", colSatellite, " ", tuning + tail},
      {"empty satellite", colSatellite, "", tuning + tail},
      {"other letter case", colSatellite, "astra 19,2\xB0 O", tuning + tail},
      {"four-digit symbol rate", colSymbolRate, "2750",
       "ASTRA 8192 11836000 h  2750   2 28106   101   102   101" + tail},
      // Longer numbers as read ("027500", "0x6B6C") still get a blank in front.
      {"six-character symbol rate", colSymbolRate, "027500",
       "ASTRA 8192 11836000 h 027500   2 28106   101   102   101" + tail},
      {"six-character service ID", colServiceId, "0x6B6C",
       "ASTRA 8192 11836000 h 27500   2 0x6B6C   101   102   101" + tail},
      {"seven-character video PID", colVideoPid, "+000101",
       "ASTRA 8192 11836000 h 27500   2 28106   101   102 +000101" + tail},
      {"empty service ID is six blanks", colServiceId, "",
       "ASTRA 8192 11836000 h 27500   2         101   102   101" + tail},
      {"video PID 0", colVideoPid, "0",
       "ASTRA 8192 11836000 h 27500   2 28106   101   102     0" + tail},
      {"empty polarity", colPolarity, "",
       "ASTRA 8192 11836000  27500   2 28106   101   102   101" + tail},
      {"unknown polarity", colPolarity, "h",
       "ASTRA 8192 11836000  27500   2 28106   101   102   101" + tail},
      {"FEC auto", colFec, "auto",
       "ASTRA 8192 11836000 h 27500   7 28106   101   102   101" + tail},
      {"FEC 7/8", colFec, "7/8", "ASTRA 8192 11836000 h 27500   5 28106   101   102   101" + tail},
      {"empty FEC", colFec, "", "ASTRA 8192 11836000 h 27500    28106   101   102   101" + tail},
      {"empty FAV", colFav, "",
       "ASTRA 8192 11836000 " + tuning + " 0 \"Testkanal 1\" 7 \"Paket A\""},
      {"QIV ja", colEpg, "ja",
       "ASTRA 8192 11836000 " + tuning + " 1 1 \"Testkanal 1\" 7 \"Paket A\""},
      {"odd QIV", colEpg, "Ja",
       "ASTRA 8192 11836000 " + tuning + " 1 \"Testkanal 1\" 7 \"Paket A\""},
      {"braces in the name", colName, "{Sport} \"1\"",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"\x86Sport\x87 \"1\"\" 7 \"Paket A\""},
      {"braces in the bouquet name", colBouquetName, "{P}",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 7 \"\x86P\x87\""},
      {"empty bouquet number", colBouquetNumber, "",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 0 \"\""},
      {"bouquet 0", colBouquetNumber, "0",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 0 \"\""},
      {"bouquet 00", colBouquetNumber, "00",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 0 \"\""},
      {"bouquet 007 as typed", colBouquetNumber, "007",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 007 \"Paket A\""},
      {"hexadecimal zero bouquet", colBouquetNumber, "$0",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 0 \"\""},
      {"upper-case X hexadecimal zero bouquet", colBouquetNumber, "0X0",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" 0 \"\""},
      {"upper-case X hexadecimal bouquet as typed", colBouquetNumber, "X1F",
       "ASTRA 8192 11836000 " + tuning + " 1 0 \"Testkanal 1\" X1F \"Paket A\""},
  };
  // All cases share TV row 1, which LineWith overwrites each time.
  for (const Case& c : cases) EXPECT_EQ(LineWith(c.col, c.cell), c.line) << c.why;
}

// Each bad value is placed in radio row 3 while the other rows stay valid. The write must name
// exactly that grid, row, column and reason, and must leave the old file untouched.
TEST_F(WriterTest, RowsTheReaderWouldNotGiveBackAreRefusedWithTheirPlace) {
  struct Case {
    TChannelColumn col;
    std::string cell;
  };
  // Each refusal names what in the value cannot be written, as the user
  // reads it (English).
  struct Refused {
    TChannelColumn col;
    std::string cell;
    UnwritableReason reason;
    std::string told;
  };
  // The texts the user is shown, one per kind of refusal, compared word for word below.
  const std::string tooLong = "The value is longer than 50 characters.";
  const std::string frequency = "The value is not a five-digit number from 10000 to 14000.";
  const std::string symbolRate = "The value is not a whole number from 1000 to 40000.";
  const std::string number = "The value is not a whole number from 0 to 99999.";
  const std::string polarity = "Only these are allowed: horizontal, vertikal.";
  const std::string fec = "Only these are allowed: 1/2, 2/3, 3/4, 5/6, 7/8, auto.";
  const std::string flag = "Only these are allowed: ja, nein.";
  const std::string quote = "The value holds a double quote (\").";
  const std::string lineEnd = "The value holds a line break or a NUL byte.";
  const std::string blanks = "The value holds two blanks in a row.";
  const std::string brace =
      "The value holds the character \x86 or \x87 (byte 0x86 or 0x87), which becomes { or } when "
      "the file is opened.";
  const std::string noSatellite = "No satellite of the list is chosen.";
  using R = UnwritableReason;
  // A refused bouquet name of kMaxBouquetNameBytes + 1 bytes reports that limit in its message.
  const Refused refused[] = {
      {colName, std::string(51, 'n'), R::TooLong, tooLong},
      {colName, "Say \"Hi\"", R::DoubleQuote, quote},
      {colName, "two\r\nlines", R::LineBreakOrNul, lineEnd},
      {colName, std::string("nul\0", 4), R::LineBreakOrNul, lineEnd},
      {colName, "cr\r", R::LineBreakOrNul, lineEnd},
      {colSatellite, " ", R::NoSatellite, noSatellite},
      {colSatellite, "", R::NoSatellite, noSatellite},
      {colFrequency, "1183", R::NotFiveDigits, frequency},
      {colFrequency, "118360", R::NotFiveDigits, frequency},
      {colFrequency, "9999", R::NotFiveDigits, frequency},
      {colFrequency, "14001", R::NotFiveDigits, frequency},
      {colPolarity, "", R::NotInTable, polarity},
      {colPolarity, "h", R::NotInTable, polarity},
      {colSymbolRate, "42000", R::NotInRange, symbolRate},  // the dialog allows up to 45000
      {colSymbolRate, "", R::NotInRange, symbolRate},
      {colFec, "05", R::NotInTable, fec},
      {colFec, "", R::NotInTable, fec},
      {colServiceId, "100000", R::NotInRange, number},
      {colPcrPid, "1a", R::NotInRange, number},
      {colVideoPid, "", R::NotInRange, number},  // the properties dialog allows an empty video PID
      {colFav, "", R::NotInTable, flag},
      {colEpg, "Ja", R::NotInTable, flag},
      {colBouquetNumber, "abc", R::NotInRange, number},
      {colBouquetNumber, "100000", R::NotInRange, number},
      {colBouquetNumber, "-5", R::NotInRange, number},
      {colBouquetName, "A \"B\"", R::DoubleQuote, quote},
      // The reader would collapse the blanks and take 0x86 and 0x87 for braces.
      {colName, "A  B", R::TwoBlanks, blanks},
      {colName, "X\x86Y", R::BraceByte, brace},
      {colName, "Z\x87", R::BraceByte, brace},
      {colBouquetName, "Paket  A", R::TwoBlanks, blanks},
      {colBouquetName, "\x86", R::BraceByte, brace},
      {colBouquetName, std::string(kMaxBouquetNameBytes + 1, 'b'), R::TooLong,
       "The value is longer than 1000000 characters."},
  };
  // Old content that every refusal below must leave byte for byte.
  test::WriteFileBytes(path_, "old content\r\n");
  for (const Refused& c : refused) {
    SCOPED_TRACE("column " + std::to_string(c.col) + ": '" + c.cell.substr(0, 60) + "'");
    ChannelCells cells = test::SampleTvChannel();
    cells[c.col] = c.cell;
    // Rows are reset on every pass, so row 3 of the radio grid is the only bad cell.
    SetRow(tv_, 1, test::SampleTvChannel());
    SetRow(radio_, 1, test::SampleRadioChannel());
    SetRow(radio_, 3, cells);
    UnwritableCell where;
    EXPECT_EQ(WriteProgramList(path_, tv_, radio_, &where), WriteResult::UnwritableCell);
    EXPECT_TRUE(where.inRadioGrid);
    EXPECT_EQ(where.row, 3);
    EXPECT_EQ(where.column, c.col);
    EXPECT_EQ(where.reason, c.reason);
    EXPECT_EQ(UnwritableReasonText(2, where), c.told);
    EXPECT_EQ(test::ReadFileBytes(path_), "old content\r\n");
  }

  // Cells that read back as the same channel pass: numbers as the reader
  // keeps them, and a bouquet name that is never written because there is
  // no bouquet.
  const Case passed[] = {
      {colFrequency, "$2EDC"},  {colSymbolRate, " 2750"},       {colServiceId, "0x6B6C"},
      {colVideoPid, "0"},       {colBouquetNumber, "007"},      {colBouquetNumber, ""},
      {colBouquetNumber, "00"}, {colBouquetName, "\"quoted\""}, {colName, std::string(50, 'n')},
      {colName, " A B {C} "},   {colBouquetName, "Paket  A"},
  };
  for (const Case& c : passed) {
    ChannelCells cells = test::SampleTvChannel();
    cells[c.col] = c.cell;
    // With bouquet number 0 the bouquet name is never written, so a quoted name or double blanks
    // in it pass.
    if (c.col == colBouquetName) cells[colBouquetNumber] = "0";
    SetRow(tv_, 1, cells);
    // -1 means no column of the row would be refused; 50 characters is still within the name
    // limit.
    EXPECT_EQ(FirstUnwritableColumn(tv_, 1), -1) << c.col << ": '" << c.cell << "'";
  }
  // An unnamed row is an empty slot and not looked at.
  ClearRow(radio_, 3);
  // This cell would be refused in a named row; row 3 has no name after ClearRow, so the write goes
  // through.
  radio_.SetCell(colFav, 3, "x");
  EXPECT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::Written);
}

// The first row whose line is longer than an upload carries, TV before
// radio; a line of just the longest length is no such row.
TEST_F(WriterTest, FindsTheFirstLineTooLongForAnUpload) {
  SetRow(tv_, 1, test::SampleTvChannel());
  // The sample line length is the base from which channelOfLength aims at exact lengths.
  const size_t sampleLength = RecordLine(tv_, 1).size();
  // A sample channel whose bouquet name makes its line `length` bytes long.
  auto channelOfLength = [&](size_t length) {
    ChannelCells cells = test::SampleTvChannel();
    // Lengthens the bouquet name by the difference: a target one byte over the sample line gives a
    // name one byte longer than the sample name.
    cells[colBouquetName] = std::string(length - sampleLength + cells[colBouquetName].size(), 'b');
    return cells;
  };
  struct Place {
    bool radio;
    int row;
    size_t length;
  };
  struct Case {
    const char* what;
    std::vector<Place> rows;
    bool found;
    UnwritableCell where;
  };
  // 2047 bytes is still accepted and 2048 is found. TV rows are searched before radio rows, and
  // the first overlong TV row (row 5) wins over a longer radio line.
  const Case cases[] = {
      {"short lines", {{false, 1, 100}, {true, 1, 100}}, false, {}},
      {"the longest line", {{false, 1, 2047}, {true, 9, 2047}}, false, {}},
      {"one byte longer in radio",
       {{false, 1, 2047}, {true, 9, 2048}},
       true,
       {true, 9, colBouquetName}},
      {"TV before radio",
       {{true, 2, 3000}, {false, 5, 2100}, {false, 7, 2100}},
       true,
       {false, 5, colBouquetName}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Fresh grids per case, so rows from an earlier case cannot be found.
    tv_ = MakeChannelGrid();
    radio_ = MakeChannelGrid();
    for (const Place& place : test.rows) {
      SetRow(place.radio ? radio_ : tv_, place.row, channelOfLength(place.length));
      // Confirms that the built line has exactly the intended length, so the boundary cases test
      // what they claim.
      ASSERT_EQ(RecordLine(place.radio ? radio_ : tv_, place.row).size(), place.length);
    }
    UnwritableCell where;
    EXPECT_EQ(FindOverlongRecordLine(tv_, radio_, where), test.found);
    if (!test.found) continue;
    EXPECT_EQ(where.inRadioGrid, test.where.inRadioGrid);
    EXPECT_EQ(where.row, test.where.row);
    EXPECT_EQ(where.column, test.where.column);
  }
}

// Unnamed slots give no line, even one that holds other cells. Lines follow row order, TV before
// radio. A TV row with video PID 0 stays among the TV lines.
TEST_F(WriterTest, EmptySlotsGiveNoLineAndGridsKeepTheirOrder) {
  ChannelCells tvChannel = test::SampleTvChannel();
  SetRow(tv_, 3, tvChannel);
  tvChannel[colName] = "Second";
  tvChannel[colVideoPid] = "0";  // stays among the TV lines
  SetRow(tv_, 1999, tvChannel);
  tv_.SetCell(colSatellite, 2, "Astra 19,2\xB0 O");  // a slot with cells but no name
  SetRow(radio_, 7, test::SampleRadioChannel());

  std::string text;
  ASSERT_EQ(BuildProgramListText(tv_, radio_, text), WriteResult::Written);
  const std::string expected =
      RecordLine(tv_, 3) + "\r\n" + RecordLine(tv_, 1999) + "\r\n" + RecordLine(radio_, 7) + "\r\n";
  EXPECT_EQ(text, expected);
}

TEST_F(WriterTest, RadioOnlyListWritesRadioLines) {
  SetRow(radio_, 2, test::SampleRadioChannel());
  ASSERT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::Written);
  // Only the radio line of the worked example is expected; its row number (2 here) does not appear
  // in the text.
  EXPECT_EQ(test::ReadFileBytes(path_), kWorkedExample.substr(kWorkedExample.find("EutelSat")));
}

// Without any named row the result is NoData: no file is created, and an existing one is not
// touched.
TEST_F(WriterTest, ListWithoutNamedRowsIsRefusedAndNothingIsWritten) {
  tv_.SetCell(colSatellite, 1, "Astra 19,2\xB0 O");
  EXPECT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::NoData);
  EXPECT_FALSE(test::FileExists(path_));
  test::WriteFileBytes(path_, "old");
  EXPECT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::NoData);
  EXPECT_EQ(test::ReadFileBytes(path_), "old");
}

// Up to 999 favourites per grid are accepted. One more in either grid, even in an unnamed slot,
// refuses the whole write.
TEST_F(WriterTest, FavouriteLimitCountsEveryRowOfEachGrid) {
  ChannelCells favourite = test::SampleTvChannel();
  for (int row = 1; row <= 999; ++row) {
    SetRow(tv_, row, favourite);
    SetRow(radio_, row, favourite);
  }
  std::string text;
  EXPECT_EQ(BuildProgramListText(tv_, radio_, text), WriteResult::Written)
      << "999 in each grid are allowed";

  test::WriteFileBytes(path_, "old");
  for (CellGrid* grid : {&tv_, &radio_}) {
    grid->SetCell(colFav, 1500, "ja");  // an empty slot counts as well
    EXPECT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::TooManyFavourites);
    EXPECT_EQ(test::ReadFileBytes(path_), "old");
    // Reset, so the next pass checks the other grid alone.
    grid->SetCell(colFav, 1500, "");
  }
  // The refusal comes before any line is looked at, so a bad bouquet does not matter.
  tv_.SetCell(colFav, 1500, "ja");
  tv_.SetCell(colBouquetNumber, 1, "abc");
  // The bouquet cell would on its own give UnwritableCell, so this shows the favourite check runs
  // first.
  EXPECT_EQ(WriteProgramList(path_, tv_, radio_), WriteResult::TooManyFavourites);
}

// A missing folder throws files::EFileError. Its message names the path and ends with the system
// error text.
TEST_F(WriterTest, FolderThatDoesNotExistIsAFileError) {
  SetRow(tv_, 1, test::SampleTvChannel());
  const std::string path = folder_.File("no/such/folder/list.txt");
  try {
    WriteProgramList(path, tv_, radio_);
    FAIL() << "no EFileError";
  } catch (const files::EFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + path + "\". No such file or directory");
  }
}

}  // namespace
}  // namespace programlist
