// The list window's grids in their designed font: every header of both
// languages and the widest texts a real list puts in a column fit that
// column, in the complete and in the standard view.
#include "editor/ColumnViews.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ValueTables.h"
#include "tests/editor/support/EditorFixture.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace programlist;
using ColumnViewTest = EditorFixture;

// Room a text needs in a cell: its width in the grid's font and 2 pixels on
// each side (the fixed cells' frame, the data cells' margin).
int NeededWidth(const TStringGrid& grid, const std::string& text) {
  return static_cast<int>(
             std::ceil(QFontMetricsF(grid.font()).horizontalAdvance(AnsiToQString(text)))) +
         4;
}

// The widest texts a realistic list puts in each data column.
std::vector<std::string> WidestTexts(int col) {
  switch (col) {
    case colName:
      return {"Deutsches Musik Fernsehen", "Eurosport 1 Deutschland", "MDR Sachsen-Anhalt HD",
              "BR Fernsehen S\xFC"
              "d HD"};
    case colSatellite: {
      std::vector<std::string> names;
      for (const SatelliteCode& satellite : SatelliteCodeTable)
        names.push_back(satellite.displayName);
      return names;
    }
    case colPolarity:
      return {PolarityTable[0].cellText, PolarityTable[1].cellText};
    case colFec: {
      std::vector<std::string> texts;
      for (const CodedValue& fec : FecTable) texts.push_back(fec.cellText);
      return texts;
    }
    case colFav:
    case colEpg:
      return {kFlagYes, kFlagNo};
    case colBouquetName:
      return {"Sonstige", "ProSiebenSat.1", "Thor Distribution", "Sky Deutschland"};
    default:  // frequency, symbol rate, service ID, PIDs, bouquet number: five digits
      return {"99999", "12750", "40000"};
  }
}

// Every shown column of the grid holds its header and its widest texts.
void ExpectEverythingFits(const TStringGrid& grid, const char* view) {
  for (int col = 0; col < kChannelColumnCount; ++col) {
    const int width = grid.ColWidths(col);
    if (width == 0) continue;  // hidden in this view
    std::vector<std::string> texts = {grid.Cells(col, 0)};
    if (col == colNumber) {
      for (int row = 1; row < grid.RowCount(); ++row) texts.push_back(grid.Cells(col, row));
    } else {
      for (const std::string& text : WidestTexts(col)) texts.push_back(text);
    }
    for (const std::string& text : texts) {
      EXPECT_LE(NeededWidth(grid, text), width)
          << view << " view, column " << col << ": \"" << AnsiToQString(text).toStdString() << "\"";
    }
  }
}

TEST_F(ColumnViewTest, GridsUseTheDesignedElevenPixelSansSerifFace) {
  TEditForm* window = NewList();
  for (const TStringGrid* grid : {window->Programmliste, window->R_Programmliste}) {
    const QFontInfo face(grid->font());
    EXPECT_EQ(face.pixelSize(), 11);
    // The free face with Arial's widths, which the designed widths were made for.
    EXPECT_EQ(face.family(), "Liberation Sans");
    // A row holds a line of that font.
    EXPECT_GE(grid->DefaultRowHeight(), QFontMetrics(grid->font()).height() + 2);
    EXPECT_LE(grid->DefaultRowHeight(), QFontMetrics(grid->font()).height() + 8);
  }
}

TEST_F(ColumnViewTest, EveryHeaderAndTheWidestCellTextsFitInBothViewsAndLanguages) {
  TEditForm* window = NewList();
  for (const char* language : {"Deutsch2", "Englisch2"}) {
    Trigger(language);
    for (const char* view : {"Longlist", "Shortlist"}) {
      Trigger(view);
      SCOPED_TRACE(language);
      ExpectEverythingFits(*window->Programmliste, view);
      ExpectEverythingFits(*window->R_Programmliste, view);
    }
  }
}

}  // namespace
