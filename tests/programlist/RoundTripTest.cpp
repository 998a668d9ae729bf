// Property: for any valid list, writing it, reading the file back into empty
// grids and writing those again gives the very same bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ChannelGridFixture.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

class RandomChannels {
 public:
  explicit RandomChannels(unsigned seed) : random_(seed) {}

  // Fills `grid` with `count` valid channels at random rows, radio or TV.
  void Fill(CellGrid& grid, int count, bool radio, int maxFavourites) {
    int favourites = 0;
    for (int i = 0; i < count; ++i) {
      const int row = Between(1, grid.RowCount() - 1);
      const bool favourite = favourites < maxFavourites && Between(0, 2) == 0;
      favourites += favourite ? 1 : 0;
      test::SetRow(grid, row, Channel(radio, favourite));
    }
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string Number(int low, int high) { return std::to_string(Between(low, high)); }

  // Any text that survives the file: no line ends, NUL or quotes, no two
  // blanks in a row; braces and 8-bit bytes included.
  std::string Text(int minLength, int maxLength) {
    static const std::string kBytes =
        std::string("abcXYZ019 {}-/.,&()\xB0\xC4\xE4\xFC\xDF\x80\x86\x87\xFF\t");
    std::string text;
    const int length = Between(minLength, maxLength);
    while (static_cast<int>(text.size()) < length) {
      const char c = kBytes[static_cast<size_t>(Between(0, static_cast<int>(kBytes.size()) - 1))];
      if (c == ' ' && !text.empty() && text.back() == ' ') continue;
      text += c;
    }
    return text;
  }

  template <size_t N>
  std::string OneOf(const std::array<CodedValue, N>& table) {
    return table[static_cast<size_t>(Between(0, N - 1))].cellText;
  }

  test::ChannelCells Channel(bool radio, bool favourite) {
    test::ChannelCells cells;
    cells[colName] = Text(1, 32);
    cells[colSatellite] =
        SatelliteCodeTable[static_cast<size_t>(Between(0, kSatelliteCount - 1))].displayName;
    cells[colFrequency] = Number(10000, 14000);
    cells[colPolarity] = OneOf(PolarityTable);
    cells[colSymbolRate] = Number(1000, 40000);
    cells[colFec] = OneOf(FecTable);
    cells[colServiceId] = Number(0, 99999);
    cells[colPcrPid] = Number(0, 99999);
    cells[colAudioPid] = Number(0, 99999);
    cells[colVideoPid] = radio ? "0" : Number(1, 99999);
    cells[colFav] = favourite ? "ja" : "nein";
    cells[colEpg] = favourite && Between(0, 1) == 1 ? "ja" : "nein";
    const bool bouquet = Between(0, 3) != 0;
    cells[colBouquetNumber] = bouquet ? Number(1, 99999) : (Between(0, 1) ? "0" : "");
    cells[colBouquetName] = Text(0, 32);
    if (bouquet && Between(0, 4) == 0) cells[colBouquetNumber] = "0" + cells[colBouquetNumber];
    return cells;
  }

  std::mt19937 random_;
};

TEST(RoundTrip, WriteReadWriteGivesIdenticalBytes) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomChannels channels(seed);
    CellGrid tv = test::MakeChannelGrid();
    CellGrid radio = test::MakeChannelGrid();
    const bool large = seed % 10 == 0;
    channels.Fill(tv, large ? 3000 : static_cast<int>(seed * 7), false, 999);
    channels.Fill(radio, large ? 3000 : static_cast<int>(seed * 3), true, 999);

    std::string first;
    ASSERT_EQ(BuildProgramListText(tv, radio, first), WriteResult::Written);
    CellGrid tvBack = test::MakeChannelGrid();
    CellGrid radioBack = test::MakeChannelGrid();
    ReadProgramListText(first, tvBack, radioBack);
    EXPECT_EQ(test::NamedRowCount(tvBack), test::NamedRowCount(tv));
    EXPECT_EQ(test::NamedRowCount(radioBack), test::NamedRowCount(radio));
    std::string second;
    ASSERT_EQ(BuildProgramListText(tvBack, radioBack, second), WriteResult::Written);
    ASSERT_EQ(second, first);
  }
}

TEST(RoundTrip, ThroughAFileOnDisk) {
  test::ScratchFolder folder;
  RandomChannels channels(4711);
  CellGrid tv = test::MakeChannelGrid();
  CellGrid radio = test::MakeChannelGrid();
  channels.Fill(tv, 200, false, 999);
  channels.Fill(radio, 100, true, 999);
  ASSERT_EQ(WriteProgramList(folder.File("a.txt"), tv, radio), WriteResult::Written);
  CellGrid tvBack = test::MakeChannelGrid();
  CellGrid radioBack = test::MakeChannelGrid();
  ReadProgramList(folder.File("a.txt"), tvBack, radioBack);
  ASSERT_EQ(WriteProgramList(folder.File("b.txt"), tvBack, radioBack), WriteResult::Written);
  EXPECT_EQ(test::ReadFileBytes(folder.File("b.txt")), test::ReadFileBytes(folder.File("a.txt")));
}

TEST(RoundTrip, TvChannelWithVideoPidZeroComesBackInTheRadioGrid) {
  CellGrid tv = test::MakeChannelGrid();
  CellGrid radio = test::MakeChannelGrid();
  test::ChannelCells moved = test::SampleTvChannel();
  moved[colName] = "{Moved}";
  moved[colVideoPid] = "0";
  test::SetRow(tv, 1, test::SampleTvChannel());
  test::SetRow(tv, 5, moved);
  test::SetRow(radio, 2, test::SampleRadioChannel());

  std::string text;
  ASSERT_EQ(BuildProgramListText(tv, radio, text), WriteResult::Written);
  CellGrid tvBack = test::MakeChannelGrid();
  CellGrid radioBack = test::MakeChannelGrid();
  ReadProgramListText(text, tvBack, radioBack);
  EXPECT_EQ(test::RowOf(tvBack, 1), test::SampleTvChannel());
  EXPECT_EQ(test::NamedRowCount(tvBack), 1);
  EXPECT_EQ(test::RowOf(radioBack, 1), moved) << "ahead of the radio grid's own channel";
  EXPECT_EQ(radioBack.Cell(colName, 2), "Radio Test");
}

}  // namespace
}  // namespace programlist
