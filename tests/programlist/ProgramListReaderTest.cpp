#include "programlist/ProgramListReader.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>

#include "ChannelGridFixture.h"

namespace programlist {
namespace {

using test::ChannelCells;
using test::MakeChannelGrid;
using test::RowOf;

const std::string kTvLine =
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Testkanal 1\" 7 \"Paket A\"";
const std::string kRadioLine =
    "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"";

// A TV line named `name` with the given FAV and QIV flags and video PID.
std::string Line(const std::string& name, const char* flags = "0 0", const char* videoPid = "101") {
  return std::string("ASTRA 8192 11836000 h 27500 2 28106 101 102 ") + videoPid + " " + flags +
         " \"" + name + "\" 7 \"B\"";
}

class ReaderTest : public ::testing::Test {
 protected:
  ReadReport Read(const std::string& text) { return ReadProgramListText(text, tv_, radio_); }

  CellGrid tv_ = MakeChannelGrid();
  CellGrid radio_ = MakeChannelGrid();
};

TEST_F(ReaderTest, WorkedExampleFileFillsBothGrids) {
  test::ScratchFolder folder;
  test::WriteFileBytes(folder.File("list.txt"), kTvLine + "\r\n" + kRadioLine + "\r\n");
  ReadProgramList(folder.File("list.txt"), tv_, radio_);

  EXPECT_EQ(RowOf(tv_, 1), test::SampleTvChannel());
  ChannelCells radio = test::SampleRadioChannel();
  radio[colBouquetName] = "Sonstige";
  EXPECT_EQ(RowOf(radio_, 1), radio);
  EXPECT_EQ(test::NamedRowCount(tv_), 1);
  EXPECT_EQ(test::NamedRowCount(radio_), 1);
}

TEST_F(ReaderTest, NothingToReadLeavesTheGridsAsTheyWere) {
  tv_.SetCell(colName, 1, "kept");
  radio_.SetCell(colBouquetName, 5, "kept too");
  test::ScratchFolder folder;
  // The report says why a file could not be loaded, and whether the text
  // held anything at all, so that the editor can tell the user.
  EXPECT_EQ(ReadProgramList(folder.File("missing.txt"), tv_, radio_).fileProblem, ENOENT);
  EXPECT_EQ(ReadProgramList(folder.Path(), tv_, radio_).fileProblem, EISDIR);
  const std::pair<std::string, bool> texts[] = {
      {std::string(), false},
      {std::string("\r\n  \r\n"), false},
      {std::string("chandumprams\r\n\r\nend\n"), true},
      {std::string("\0", 1) + kTvLine, false},
  };
  for (const auto& [text, hadText] : texts) {
    const ReadReport report = Read(text);
    EXPECT_EQ(report.fileProblem, 0);
    EXPECT_EQ(report.hadText, hadText) << text;
    EXPECT_FALSE(report.FoundChannels());
  }
  EXPECT_EQ(tv_.Cell(colName, 1), "kept");
  EXPECT_EQ(radio_.Cell(colBouquetName, 5), "kept too");
  EXPECT_EQ(test::NamedRowCount(tv_), 1);
  EXPECT_EQ(test::NamedRowCount(radio_), 0);
}

TEST_F(ReaderTest, ChannelsCloseUpInFileOrderAndKeepColumnZeroAndLaterRows) {
  for (int row = 0; row < 6; ++row) tv_.SetCell(colNumber, row, std::to_string(row));
  tv_.SetCell(colName, 4, "older channel");
  Read(Line("A") + "\nbroken line\n" + Line("B") + "\r" + Line("R", "0 0", "0") + "\r\n" +
       Line("C"));

  EXPECT_EQ(tv_.Cell(colName, 1), "A");
  EXPECT_EQ(tv_.Cell(colName, 2), "B");
  EXPECT_EQ(tv_.Cell(colName, 3), "C");  // a last line without a line end counts
  EXPECT_EQ(tv_.Cell(colName, 4), "older channel");
  EXPECT_EQ(radio_.Cell(colName, 1), "R");
  for (int row = 0; row < 6; ++row) EXPECT_EQ(tv_.Cell(colNumber, row), std::to_string(row));
  EXPECT_EQ(tv_.Cell(colNumber, 7), "");
  EXPECT_EQ(tv_.Cell(colName, 0), "") << "the header row is never written";
}

TEST_F(ReaderTest, VideoPidDecidesTheGridWhateverPartOfTheFile) {
  // A TV-part line with video PID 0 lands in the radio grid ahead of the
  // radio part's own channels; a radio-part line with a PID lands in TV.
  Read(Line("TV 1") + "\r\n" + Line("TV as radio", "0 0", "0") + "\r\n" +
       Line("Radio 1", "0 0", "0") + "\r\n" + Line("Radio as TV", "0 0", "33") + "\r\n");
  EXPECT_EQ(tv_.Cell(colName, 1), "TV 1");
  EXPECT_EQ(tv_.Cell(colName, 2), "Radio as TV");
  EXPECT_EQ(radio_.Cell(colName, 1), "TV as radio");
  EXPECT_EQ(radio_.Cell(colName, 2), "Radio 1");
}

TEST_F(ReaderTest, The2000thChannelOfAGridIsDroppedWhileTheOtherGridGoesOn) {
  std::string text;
  for (int i = 1; i <= 2001; ++i) text += Line("TV " + std::to_string(i)) + "\r\n";
  text += Line("Radio after", "0 0", "0") + "\r\n";
  const ReadReport report = Read(text);
  EXPECT_EQ(report.tv.placed, 1999);
  EXPECT_EQ(report.tv.dropped, 2);
  EXPECT_EQ(report.radio.placed, 1);
  EXPECT_EQ(report.radio.dropped, 0);
  EXPECT_TRUE(report.LostAnything());
  EXPECT_EQ(tv_.Cell(colName, 1999), "TV 1999");
  EXPECT_EQ(test::NamedRowCount(tv_), 1999);
  EXPECT_EQ(radio_.Cell(colName, 1), "Radio after");
}

TEST_F(ReaderTest, FavouritesBeyond999OfAGridArePlacedWithoutFlags) {
  std::string text;
  for (int i = 1; i <= 1001; ++i) text += Line("TV " + std::to_string(i), "1 1") + "\r\n";
  for (int i = 1; i <= 999; ++i) text += Line("R " + std::to_string(i), "1 1", "0") + "\r\n";
  text += Line("odd QIV", "1 2", "0") + "\r\n";  // counts as the radio grid's 1000th FAV
  text += Line("no FAV", "0 0", "0") + "\r\n";   // loses nothing
  const ReadReport report = Read(text);
  EXPECT_EQ(report.tv.demoted, 2);
  EXPECT_EQ(report.radio.demoted, 1);
  EXPECT_EQ(report.tv.dropped + report.radio.dropped, 0);

  for (int row : {1, 999}) {
    EXPECT_EQ(tv_.Cell(colFav, row), "ja") << row;
    EXPECT_EQ(tv_.Cell(colEpg, row), "ja") << row;
  }
  for (int row : {1000, 1001}) {
    EXPECT_EQ(tv_.Cell(colName, row), "TV " + std::to_string(row));
    EXPECT_EQ(tv_.Cell(colFav, row), "nein") << row;
    EXPECT_EQ(tv_.Cell(colEpg, row), "nein") << row;
  }
  EXPECT_EQ(radio_.Cell(colFav, 999), "ja") << "the radio grid counts its own 999";
  EXPECT_EQ(radio_.Cell(colName, 1000), "odd QIV");
  EXPECT_EQ(radio_.Cell(colFav, 1000), "nein");
  EXPECT_EQ(radio_.Cell(colEpg, 1000), "nein");
}

TEST_F(ReaderTest, OddQivFavouriteCountsTowardsTheLimit) {
  std::string text;
  for (int i = 1; i <= 998; ++i) text += Line("F", "1 0") + "\r\n";
  text += Line("odd", "1 7") + "\r\n" + Line("one too many", "1 1") + "\r\n";
  Read(text);
  EXPECT_EQ(tv_.Cell(colFav, 999), "ja");
  EXPECT_EQ(tv_.Cell(colEpg, 999), "nein");
  EXPECT_EQ(tv_.Cell(colFav, 1000), "nein");
}

TEST_F(ReaderTest, FavouriteCountIgnoresFlagsAlreadyInTheGridAndStartsAfreshEachCall) {
  for (int row = 1; row < 2000; ++row) tv_.SetCell(colFav, row, "ja");
  std::string text;
  for (int i = 1; i <= 999; ++i) text += Line("F", "1 0") + "\r\n";
  Read(text);
  Read(text);
  EXPECT_EQ(tv_.Cell(colFav, 999), "ja");
  EXPECT_EQ(tv_.Cell(colFav, 1000), "ja") << "row not reached keeps its old cell";
}

TEST_F(ReaderTest, SmallerGridsAreFilledOnlyAsFarAsTheyGo) {
  CellGrid tv(kChannelColumnCount, 3);
  CellGrid radio(kChannelColumnCount, 1);
  ReadProgramListText(
      Line("1") + "\n" + Line("2") + "\n" + Line("3") + "\n" + Line("R", "0 0", "0") + "\n", tv,
      radio);
  EXPECT_EQ(tv.Cell(colName, 2), "2");
}

}  // namespace
}  // namespace programlist
