#include "programlist/ProgramListReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "ChannelGridFixture.h"
#include "platform/files/RegularFile.h"
#include "programlist/RecordParser.h"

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

// Only a file of blanks and line ends is an empty list; a line of anything
// else, control characters included, is text that holds no channel, and a
// NUL byte or a file that could not be read is neither.
TEST_F(ReaderTest, OnlyBlanksAndLineEndsMakeAnEmptyFile) {
  const std::pair<std::string, bool> texts[] = {
      {"", true},
      {"\r\n", true},
      {"   \r\n \n\r", true},
      {"\t\r\n", false},
      {"\x0B\x0C\r\n\x01\x02\x1F\r\n", false},
      {"  \x7F  ", false},
      {std::string("\r\n\0", 3), false},
      {"chandumprams\r\n", false},
  };
  for (const auto& [text, empty] : texts) {
    const ReadReport report = Read(text);
    EXPECT_EQ(report.WasEmpty(), empty) << testing::PrintToString(text);
    EXPECT_EQ(report.hadText || report.stoppedAtNul, !empty) << testing::PrintToString(text);
  }
  test::ScratchFolder folder;
  EXPECT_FALSE(ReadProgramList(folder.File("missing.txt"), tv_, radio_).WasEmpty());
}

// The progress callback can stop a read after any block; the grids keep
// what they held, also for a read that would have emptied them first.
TEST_F(ReaderTest, AReadStoppedByItsProgressChangesNoGrid) {
  tv_.SetCell(colName, 1, "kept");
  radio_.SetCell(colName, 3, "kept too");
  std::string text;
  while (text.size() <= 3 * files::kReadBlockBytes) text += Line("new", "1 1") + "\r\n";
  test::ScratchFolder folder;
  test::WriteFileBytes(folder.File("list.txt"), text);
  for (const int stopAfter : {1, 2, 4}) {
    for (const bool emptyFirst : {false, true}) {
      SCOPED_TRACE(std::to_string(stopAfter) + (emptyFirst ? " emptying first" : ""));
      int blocks = 0;
      const ReadReport report = ReadProgramList(
          folder.File("list.txt"), tv_, radio_,
          [&blocks, stopAfter](uint64_t, uint64_t) { return ++blocks < stopAfter; }, emptyFirst);
      EXPECT_EQ(blocks, stopAfter);
      EXPECT_TRUE(report.cancelled);
      EXPECT_EQ(report.fileProblem, 0);
      EXPECT_FALSE(report.WasEmpty());
      EXPECT_EQ(tv_.Cell(colName, 1), "kept");
      EXPECT_EQ(tv_.Cell(colName, 2), "");
      EXPECT_EQ(radio_.Cell(colName, 3), "kept too");
    }
  }
}

// A file can hold more lines than an int counts.
static_assert(std::numeric_limits<decltype(ReadReport::unreadableLines)>::max() >= (1LL << 62));
static_assert(std::numeric_limits<decltype(ListReadCounts::dropped)>::max() >= (1LL << 62));
static_assert(std::numeric_limits<decltype(ListReadCounts::demoted)>::max() >= (1LL << 62));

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

// What the reader could not load is counted, so that the editor can say so
// before the list is saved over its file.
TEST_F(ReaderTest, ReportCountsUnreadableLinesAndATextCutShortByNul) {
  std::string tenThenNul;
  for (int i = 1; i <= 10; ++i) tenThenNul += Line(std::to_string(i)) + "\r\n";
  tenThenNul += "ASTRA 8192 11836000 h 27" + std::string("\0", 1) +
                "500 2 28106 101 102 101 0 0 "
                "\"11\" 7 \"B\"\r\n" +
                Line("12") + "\r\n";
  std::string fourBad = Line("good 1") + "\r\n";
  fourBad += "ASTRA 8192 3800000 h 27500 2 28106 101 102 101 0 0 \"C-band\" 7 \"B\"\r\n";
  fourBad += "ASTRA 9999 11836000 h 27500 2 28106 101 102 101 0 0 \"code\" 7 \"B\"\r\n";
  fourBad += Line("good 2") + "\r\n";
  fourBad += "ASTRA 8192 11836000 h 45000 2 28106 101 102 101 0 0 \"rate\" 7 \"B\"\r\n";
  fourBad += Line(std::string(51, 'n')) + "\r\n" + Line("good 3") + "\r\n";
  struct Case {
    const char* why;
    std::string text;
    int placed;
    int unreadable;
    bool nul;
  };
  const Case cases[] = {
      {"NUL in the eleventh line", tenThenNul, 10, 1, true},
      {"four lines fail a check", fourBad, 3, 4, false},
      {"blank lines are no channels", "\r\n   \r\n" + Line("x") + "\n\n \n", 1, 0, false},
      {"tab and marker lines", "\t\r\nchandump\r\n" + Line("x"), 1, 2, false},
      {"NUL as the last byte", Line("x") + "\r\n" + std::string("\0", 1), 1, 0, true},
      {"NUL first", std::string("\0\0", 2) + Line("x"), 0, 0, true},
      {"bouquet name over the limit",
       Line("x").substr(0, Line("x").size() - 2) + std::string(kMaxBouquetNameBytes + 1, 'b') +
           "\"\r\n" + Line("y"),
       1, 1, false},
      {"line too long to keep", std::string(kMaxRecordLineBytes, 'x') + " x\r\n" + Line("y"), 1, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ReadReport report = Read(c.text);
    EXPECT_EQ(report.tv.placed, c.placed);
    EXPECT_EQ(report.unreadableLines, c.unreadable);
    EXPECT_EQ(report.stoppedAtNul, c.nul);
    EXPECT_EQ(report.LostAnything(), c.unreadable > 0 || c.nul);
  }
}

// A file far larger than any list is read as a stream: what fits is placed,
// everything else is counted, lines across block boundaries count once, and
// the same bytes read from memory give the same result.
TEST_F(ReaderTest, ALargeFileIsCountedThroughToTheNul) {
  std::string text;
  int bad = 0;
  for (int i = 1; i <= 3000; ++i) {
    text += Line("TV " + std::to_string(i), i % 3 != 0 ? "1 1" : "0 0") + "\r\n";
    text += Line("R " + std::to_string(i), "0 0", i % 2 ? "0" : "0x0") + "\n";
    if (i % 30 == 0) {
      text += "not a channel " + std::to_string(i) + "\r";
      ++bad;
    }
    if (i % 700 == 0) text += "\r\n  \r\n";
  }
  // A line longer than any block, of blanks mostly, holding one channel.
  text += Line("wide") + std::string(3 * files::kReadBlockBytes, ' ') + "tail\r\n";
  text += std::string("\0", 1) + Line("after NUL") + "\r\n";
  ASSERT_GT(text.size(), 4 * files::kReadBlockBytes);
  test::ScratchFolder folder;
  test::WriteFileBytes(folder.File("large.txt"), text);

  std::vector<uint64_t> progress;
  const ReadReport report = ReadProgramList(folder.File("large.txt"), tv_, radio_,
                                            [&progress, &text](uint64_t done, uint64_t size) {
                                              EXPECT_EQ(size, 0u + text.size());
                                              progress.push_back(done);
                                              return true;
                                            });
  EXPECT_EQ(report.fileProblem, 0);
  EXPECT_EQ(report.tv.placed, 1999);
  EXPECT_EQ(report.tv.dropped, 1002) << "the wide line is a TV channel too";
  EXPECT_EQ(report.tv.demoted, 1333 - 999);
  EXPECT_EQ(report.radio.placed, 1999);
  EXPECT_EQ(report.radio.dropped, 1001);
  EXPECT_EQ(report.unreadableLines, bad);
  EXPECT_TRUE(report.stoppedAtNul);
  EXPECT_EQ(tv_.Cell(colName, 1999), "TV 1999");
  EXPECT_EQ(radio_.Cell(colName, 2), "R 2");
  EXPECT_EQ(radio_.Cell(colVideoPid, 2), "0x0");
  ASSERT_GE(progress.size(), 4u);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_EQ(progress.back(), 0u + text.size()) << "the last block holds the NUL";

  CellGrid tv = test::MakeChannelGrid();
  CellGrid radio = test::MakeChannelGrid();
  const ReadReport fromMemory = ReadProgramListText(text, tv, radio);
  EXPECT_EQ(fromMemory.unreadableLines, report.unreadableLines);
  EXPECT_EQ(fromMemory.tv.dropped, report.tv.dropped);
  for (int row = 1; row <= 1999; ++row) {
    ASSERT_EQ(test::RowOf(tv, row), test::RowOf(tv_, row)) << row;
    ASSERT_EQ(test::RowOf(radio, row), test::RowOf(radio_, row)) << row;
  }
}

// A read that fails part way, or runs out of memory, is reported and leaves
// both grids as they were.
TEST_F(ReaderTest, AFailedReadIsReportedAndChangesNoGrid) {
  tv_.SetCell(colName, 1, "kept");
  std::string text;
  for (int i = 1; i <= 6000; ++i) text += Line("new " + std::to_string(i)) + "\r\n";
  test::ScratchFolder folder;
  test::WriteFileBytes(folder.File("list.txt"), text);
  int blocks = 0;
  const ReadReport outOfMemory =
      ReadProgramList(folder.File("list.txt"), tv_, radio_, [&blocks](uint64_t, uint64_t) {
        if (++blocks == 2) throw std::bad_alloc();
        return true;
      });
  EXPECT_EQ(outOfMemory.fileProblem, ENOMEM);
  EXPECT_FALSE(outOfMemory.FoundChannels());

  // A regular file whose content cannot be read: the kernel refuses the
  // read itself, after the file has been opened.
  const ReadReport ioError = ReadProgramList("/proc/self/mem", tv_, radio_);
  EXPECT_EQ(ioError.fileProblem, EIO);
  EXPECT_EQ(tv_.Cell(colName, 1), "kept");
  EXPECT_EQ(test::NamedRowCount(tv_), 1);
}

}  // namespace
}  // namespace programlist
