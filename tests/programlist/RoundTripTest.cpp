// Property: a list the reader accepts survives Save and Open unchanged.
// Read, write, read again gives the same channels in both grids, and the
// second write gives the very same bytes; for random grids of valid channels
// (in every spelling the reader keeps) and for the lines of the fuzz corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

  // A channel whose name and bouquet name may hold any byte a cell can hold,
  // blanks and braces more often than the rest.
  test::ChannelCells AnyBytesChannel(bool radio) {
    test::ChannelCells cells = Channel(radio, false);
    cells[colName] = AnyBytes(1, 8);
    if (cells[colBouquetNumber] != "0") cells[colBouquetName] = AnyBytes(0, 8);
    return cells;
  }

 private:
  std::string AnyBytes(int minLength, int maxLength) {
    std::string text;
    const int length = Between(minLength, maxLength);
    for (int i = 0; i < length; ++i) {
      text += Between(0, 3) == 0 ? " {}"[Between(0, 2)] : static_cast<char>(Between(0, 255));
    }
    return text;
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A number the reader accepts, sometimes spelled as a file may hold it:
  // leading zeros, a sign, hexadecimal; six or more characters included.
  std::string Number(int low, int high) {
    const int value = Between(low, high);
    switch (Between(0, 7)) {
      case 0:
        return "0" + std::to_string(value);
      case 1:
        return "+" + std::to_string(value);
      case 2: {
        char hex[16];
        std::snprintf(hex, sizeof hex, Between(0, 1) ? "0x%X" : "$%x", value);
        return hex;
      }
      default:
        return std::to_string(value);
    }
  }

  // Any text that survives the file: no line ends, NUL or quotes, no two
  // blanks in a row; braces and 8-bit bytes included.
  std::string Text(int minLength, int maxLength) {
    static const std::string kBytes =
        std::string("abcXYZ019 {}-/.,&()\xB0\xC4\xE4\xFC\xDF\x80\xFF\t");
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
    cells[colName] = Text(1, 50);
    cells[colSatellite] =
        SatelliteCodeTable[static_cast<size_t>(Between(0, kSatelliteCount - 1))].displayName;
    cells[colFrequency] = std::to_string(Between(10000, 14000));  // always five characters
    cells[colPolarity] = OneOf(PolarityTable);
    cells[colSymbolRate] = Number(1000, 40000);
    cells[colFec] = OneOf(FecTable);
    cells[colServiceId] = Number(0, 99999);
    cells[colPcrPid] = Number(0, 99999);
    cells[colAudioPid] = Number(0, 99999);
    // A radio channel's PID is 0 and a TV channel's is not, in any spelling.
    cells[colVideoPid] = radio ? Number(0, 0) : Number(1, 99999);
    cells[colFav] = favourite ? "ja" : "nein";
    cells[colEpg] = favourite && Between(0, 1) == 1 ? "ja" : "nein";
    const bool bouquet = Between(0, 3) != 0;
    cells[colBouquetNumber] = bouquet ? Number(1, 99999) : "0";
    cells[colBouquetName] = bouquet ? Text(0, 32) : "Sonstige";
    return cells;
  }

  std::mt19937 random_;
};

// The channels of a grid (its named rows, columns 1 to 14) in row order: what
// a list window shows as the list, whatever empty rows lie between.
std::vector<test::ChannelCells> Channels(const CellGrid& grid) {
  std::vector<test::ChannelCells> channels;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (grid.Cell(colName, row).empty()) continue;
    channels.push_back(test::RowOf(grid, row));
    channels.back()[colNumber].clear();
  }
  return channels;
}

// A pair of grids as the reader fills them.
struct Grids {
  CellGrid tv = test::MakeChannelGrid();
  CellGrid radio = test::MakeChannelGrid();
};

// Writes `read`, reads the file into new grids, and checks that they hold the
// same channels and write to the same bytes.
void ExpectWriteReadWriteIsStable(const Grids& read) {
  std::string first;
  const WriteResult result = BuildProgramListText(read.tv, read.radio, first);
  ASSERT_TRUE(result == WriteResult::Written || result == WriteResult::NoData)
      << "what the reader gives must be writable";
  Grids back;
  ReadProgramListText(first, back.tv, back.radio);
  EXPECT_EQ(Channels(back.tv), Channels(read.tv));
  EXPECT_EQ(Channels(back.radio), Channels(read.radio));
  std::string second;
  BuildProgramListText(back.tv, back.radio, second);
  EXPECT_EQ(second, first);
}

TEST(RoundTrip, RandomValidListsComeBackUnchanged) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomChannels channels(seed);
    Grids made;
    const bool large = seed % 10 == 0;
    channels.Fill(made.tv, large ? 3000 : static_cast<int>(seed * 7), false, 999);
    channels.Fill(made.radio, large ? 3000 : static_cast<int>(seed * 3), true, 999);

    // The channels as made come back as they were...
    std::string text;
    ASSERT_EQ(BuildProgramListText(made.tv, made.radio, text), WriteResult::Written);
    Grids read;
    const ReadReport report = ReadProgramListText(text, read.tv, read.radio);
    EXPECT_FALSE(report.LostAnything());
    EXPECT_EQ(Channels(read.tv), Channels(made.tv));
    EXPECT_EQ(Channels(read.radio), Channels(made.radio));
    // ... and stay so through any number of saves.
    ExpectWriteReadWriteIsStable(read);
  }
}

// Texts made in the grid, not read from a file (which would have collapsed
// them already), with every byte a cell can hold: either the writer refuses
// the list, or it comes back exactly as it was.
TEST(RoundTrip, GridTextsOfAnyBytesComeBackUnchangedOrAreRefused) {
  int written = 0;
  int refused = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomChannels channels(seed);
    Grids made;
    for (int row = 1; row <= 3; ++row) {
      test::SetRow(made.tv, row, channels.AnyBytesChannel(false));
      test::SetRow(made.radio, row, channels.AnyBytesChannel(true));
    }
    std::string text;
    const WriteResult result = BuildProgramListText(made.tv, made.radio, text);
    if (result == WriteResult::UnwritableCell) {
      ++refused;
      continue;
    }
    ASSERT_EQ(result, WriteResult::Written);
    ++written;
    Grids read;
    const ReadReport report = ReadProgramListText(text, read.tv, read.radio);
    EXPECT_FALSE(report.LostAnything());
    EXPECT_EQ(Channels(read.tv), Channels(made.tv));
    EXPECT_EQ(Channels(read.radio), Channels(made.radio));
    ExpectWriteReadWriteIsStable(read);
  }
  // Both outcomes occur, or the texts were not wild enough to show anything.
  EXPECT_GT(written, 40);
  EXPECT_GT(refused, 40);
}

TEST(RoundTrip, EveryLineOfTheFuzzCorpusThatReadsComesBackUnchanged) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVANDEL_FUZZ_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    Grids read;
    ReadProgramListText(test::ReadFileBytes(entry.path().string()), read.tv, read.radio);
    ExpectWriteReadWriteIsStable(read);
  }
  EXPECT_GE(files, 5);
}

TEST(RoundTrip, ThroughAFileOnDisk) {
  test::ScratchFolder folder;
  RandomChannels channels(4711);
  Grids made;
  channels.Fill(made.tv, 200, false, 999);
  channels.Fill(made.radio, 100, true, 999);
  ASSERT_EQ(WriteProgramList(folder.File("a.txt"), made.tv, made.radio), WriteResult::Written);
  Grids back;
  const ReadReport report = ReadProgramList(folder.File("a.txt"), back.tv, back.radio);
  EXPECT_EQ(report.fileProblem, 0);
  ASSERT_EQ(WriteProgramList(folder.File("b.txt"), back.tv, back.radio), WriteResult::Written);
  EXPECT_EQ(test::ReadFileBytes(folder.File("b.txt")), test::ReadFileBytes(folder.File("a.txt")));
}

TEST(RoundTrip, TvChannelWithVideoPidZeroComesBackInTheRadioGrid) {
  Grids made;
  test::ChannelCells moved = test::SampleTvChannel();
  moved[colName] = "{Moved}";
  moved[colVideoPid] = "0";
  test::SetRow(made.tv, 1, test::SampleTvChannel());
  test::SetRow(made.tv, 5, moved);
  test::SetRow(made.radio, 2, test::SampleRadioChannel());

  std::string text;
  ASSERT_EQ(BuildProgramListText(made.tv, made.radio, text), WriteResult::Written);
  Grids back;
  ReadProgramListText(text, back.tv, back.radio);
  EXPECT_EQ(test::RowOf(back.tv, 1), test::SampleTvChannel());
  EXPECT_EQ(test::NamedRowCount(back.tv), 1);
  EXPECT_EQ(test::RowOf(back.radio, 1), moved) << "ahead of the radio grid's own channel";
  EXPECT_EQ(back.radio.Cell(colName, 2), "Radio Test");
}

}  // namespace
}  // namespace programlist
