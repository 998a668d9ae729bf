/*
 * Checks the list window through the EditorFixture helpers: a new window's grids and buttons,
 * where keys go, the statistics box, how cells and headers are painted, which header columns can
 * be pressed, how activation and right clicks reach the menus, the question asked on close with
 * its three answers and the settings, opening a list file, and DrawCellText on its own. Answers to
 * message boxes and file dialogs are queued on app_ before the action that asks for them, and
 * Boxes() then shows what was displayed. The painting tests grab a grid into an image and compare
 * single pixels.
 */
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

using ListWindowTest = EditorFixture;
using programlist::colEpg;
using programlist::colFav;
using programlist::colVideoPid;

TEST_F(ListWindowTest, ANewWindowHasBothGridsAndItsDesignedState) {
  TEditForm* window = NewList();
  EXPECT_TRUE(window->Programmliste->isVisible());
  EXPECT_FALSE(window->R_Programmliste->isVisible());
  for (TStringGrid* grid : {window->Programmliste, window->R_Programmliste}) {
    // Both grids have 15 columns and 2000 rows, with row 0 as headers, so row numbers run from 1
    // to 1999.
    EXPECT_EQ(grid->ColCount(), 15);
    EXPECT_EQ(grid->RowCount(), 2000);
    EXPECT_EQ(grid->Cells(0, 1999), "1999");
    EXPECT_EQ(grid->Cells(14, 0), "Bouquetname");
    // The selection starts at row 1, the first data row.
    EXPECT_EQ(grid->Selection().Top, 1);
  }
  EXPECT_TRUE(window->SpeedBtTV->Down());
  EXPECT_TRUE(window->SpeedBtDeu->Down());
  // Paste stays off until something has been copied.
  EXPECT_FALSE(window->SpeedBtPaste->isEnabled());
  EXPECT_FALSE(window->Paste2->isEnabled());
  EXPECT_EQ(window->ListKind, 1);
  EXPECT_EQ(window->ColumnView, 1);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_NE(window->findChild<TStringGrid*>("R_Programmliste"), nullptr);
  EXPECT_NE(window->findChild<TSpeedButton*>("SpBtStatistik"), nullptr);
}

// A list window opens with the keys on its grid: Enter, Space and the arrows
// reach the list, never a tool button (Open, Save As, Print).
TEST_F(ListWindowTest, ANewOrOpenedWindowGivesItsGridTheKeys) {
  const QString file = WriteListFile("liste.txt");
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "new");
    TEditForm* window = opened ? OpenList(file) : NewList();
    ASSERT_NE(window, nullptr);
    // The window manager activates the main window when it pleases; the
    // grid has the keys once it is active.
    int asked = 0;
    // Waits for the main window to become active, asking again on each poll. After 50 polls it
    // sets the window active directly, because the window manager may not follow activateWindow.
    ASSERT_TRUE(QTest::qWaitFor([&asked] {
      if (FrameForm->isActiveWindow()) return true;
      if (++asked == 50) QApplication::setActiveWindow(FrameForm);
      FrameForm->activateWindow();
      return false;
    }));
    EXPECT_EQ(QApplication::focusWidget(), window->Programmliste);
    // Every tool button has NoFocus, so no key can reach one.
    for (TSpeedButton* button : window->findChildren<TSpeedButton*>())
      EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    app_.ClearRecords();
    const int row = window->Programmliste->Row();
    // Return, Enter and Space must not trigger a button. Down moves one row, which is checked
    // below.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Down}) {
      PressKey(window->Programmliste, key);
      ProcessEvents();
    }
    EXPECT_TRUE(app_.Shown().empty());  // no file dialog, no print dialog
    EXPECT_EQ(window->Programmliste->Row(), row + 1);  // the arrow moved through the list
    // Tab walks the grid only, past every tool button.
    for (int step = 0; step < 20; ++step) {
      PressKey(FrameForm, Qt::Key_Tab);
      EXPECT_EQ(qobject_cast<TSpeedButton*>(QApplication::focusWidget()), nullptr);
    }
    EXPECT_TRUE(app_.Shown().empty());
  }
}

TEST_F(ListWindowTest, StatisticsCountBothGridsByVideoPidAndFlags) {
  TEditForm* window = NewList();
  Click(window, "SpBtStatistik");
  ASSERT_EQ(Boxes().size(), 1u);
  // An empty window counts zero on every line.
  EXPECT_EQ(Boxes()[0].Text, "TV:    0\n\nRadio: 0\n\nFAV:   0\n\nQIV:   0");
  EXPECT_EQ(Boxes()[0].Caption, "Info");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);

  // Video PIDs: "0" is radio; "1", "00" and "5000" are TV; "" is neither;
  // a radio-grid row with a video PID other than "0" counts as TV.
  TStringGrid* tv = window->Programmliste;
  TStringGrid* radio = window->R_Programmliste;
  SetRow(tv, 1, "a", "ja", "ja", "1");
  SetRow(tv, 2, "b", "ja", "nein", "00");
  SetRow(tv, 3, "c", "nein", "nein", "5000");
  SetRow(tv, 4, "", "", "", "");
  SetRow(radio, 1, "r", "ja", "ja", "0");
  SetRow(radio, 1999, "s", "nein", "nein", "0");
  SetRow(radio, 7, "t", "", "ja", "17");
  // TV 4: tv rows 1, 2 and 3, plus radio row 7 (video 17). Radio 2: radio rows 1 and 1999. FAV 3:
  // a, b and r. QIV 3: a, r and t. Tv row 4, all empty, counts nowhere.
  EXPECT_EQ(window->StatisticsText(), "TV:    4\n\nRadio: 2\n\nFAV:   3\n\nQIV:   3");
  FrameForm->Language = 2;  // the box is the same in both languages
  Click(window, "SpBtStatistik");
  EXPECT_EQ(Boxes().back().Caption, "Info");
  // Showing statistics leaves the window unmodified.
  EXPECT_EQ(window->Tag, 0);
}

// Renders a grid and gives the colour at a point inside a cell.
class CellPainting : public ListWindowTest {
 protected:
  // grab paints the widget as it is on screen into a pixmap, which is then turned into an image.
  QImage Render(TStringGrid* grid) { return grid->grab().toImage(); }
  // Colours compared as 8-bit RGB, as the image holds them.
  static QRgb At(const QImage& image, const QRect& cell, int dx, int dy) {
    return image.pixel(cell.left() + dx, cell.top() + dy);
  }
  // Gives the pixel at absolute coordinates, used for a cell's right and bottom edge.
  static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }
  // Whether some pixel of the cell has exactly this colour (a glyph's stem).
  static bool HasColour(const QImage& image, const QRect& cell, const QColor& colour) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left(); x <= cell.right(); ++x) {
        // Only an exact match counts. A glyph's smoothed edges differ from the pen colour, so the
        // check relies on a fully inked pixel.
        if (image.pixel(x, y) == colour.rgb()) return true;
      }
    }
    return false;
  }
};

TEST_F(CellPainting, DataCellsTakeTheColoursOfTheirFlags) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  // Cases start at row 3. A named row gets a white ground with blue, teal or black text according
  // to its two flags. A row with no name but fav "ja" still takes blue. Empty flags keep the
  // palette's base and text colours.
  const QColor white(255, 255, 255), blue(0, 0, 255), teal(0, 128, 128), black(0, 0, 0);
  struct Case {
    const char* name;
    const char* fav;
    const char* qiv;
    QColor background;
    QColor text;
  } cases[] = {
      {"WWWW", "ja", "ja", white, blue},
      {"WWWW", "ja", "nein", white, teal},
      {"WWWW", "nein", "nein", white, black},
      {"", "ja", "nein", white, blue},
      {"WWWW", "", "", grid->palette().color(QPalette::Base),
       grid->palette().color(QPalette::Text)},
  };
  int row = 3;
  for (const Case& c : cases) {
    SetRow(grid, row, c.name, c.fav, c.qiv);
    grid->SetCells(3, row, "WWWWWW");  // text to look for in the frequency column
    ++row;
  }
  // The current row moves to 1, so no tested row is drawn as the current one.
  grid->SetRow(1);
  ProcessEvents();
  const QImage image = Render(grid);
  row = 3;
  for (const Case& c : cases) {
    const QRect cell = grid->CellRect(3, row);
    ASSERT_TRUE(cell.isValid());
    EXPECT_EQ(At(image, cell, 1, 1), c.background.rgb()) << "row " << row;
    EXPECT_TRUE(HasColour(image, cell, c.text)) << "row " << row;
    ++row;
  }
  // A selected row is in the highlight colours whatever its flags.
  grid->SetSelection({3, 4});
  ProcessEvents();
  const QImage selected = Render(grid);
  EXPECT_EQ(At(selected, grid->CellRect(3, 3), 1, 1),
            grid->palette().color(QPalette::Highlight).rgb());
  EXPECT_EQ(At(selected, grid->CellRect(5, 4), 1, 1),
            grid->palette().color(QPalette::Highlight).rgb());
}

TEST_F(CellPainting, FixedCellsAreSilverWithARaisedFrameExceptThePressedHeader) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->R_Programmliste;
  // Shows the radio grid, which a new window keeps hidden.
  FrameForm->RadioClick(nullptr);
  ProcessEvents();
  const QRgb silver = QColor(192, 192, 192).rgb();
  const QRgb light = grid->palette().color(QPalette::Light).rgb();
  const QRgb dark = grid->palette().color(QPalette::Dark).rgb();
  QImage image = Render(grid);
  // The row-number cell (0,5) and the two headers (2,0) and (3,0).
  for (const auto& [col, row] : {std::pair{0, 5}, std::pair{2, 0}, std::pair{3, 0}}) {
    const QRect cell = grid->CellRect(col, row);
    ASSERT_TRUE(cell.isValid()) << col << "," << row;
    // Point 3,3 lies inside the frame. Point 0,0 is the light top-left edge, and the bottom-right
    // pixel is the dark edge.
    EXPECT_EQ(At(image, cell, 3, 3), silver) << col << "," << row;
    EXPECT_EQ(At(image, cell, 0, 0), light) << col << "," << row;
    EXPECT_EQ(At(image, cell.right(), cell.bottom()), dark) << col << "," << row;
  }
  // Pressing header 2 swaps its edges to dark top-left and light bottom-right. Header 3 keeps its
  // raised frame.
  PressedColumn = 2;
  image = Render(grid);
  const QRect pressed = grid->CellRect(2, 0);
  EXPECT_EQ(At(image, pressed, 0, 0), dark);
  EXPECT_EQ(At(image, pressed.right(), pressed.bottom()), light);
  EXPECT_EQ(At(image, grid->CellRect(3, 0), 0, 0), light);
}

TEST_F(ListWindowTest, OnlyTheSortableHeadersLookPressedAndEveryReleaseLiftsIt) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  for (int col = 0; col < 15; ++col) {
    // HeaderCell gives the widget to press on and the point within it.
    const auto [header, at] = HeaderCell(grid, col);
    PressOn(header, Qt::LeftButton, {}, at);
    // Only columns 1, 2, 3, 7, 12, 13 and 14 can be pressed. For any other column PressedColumn
    // stays 20, the value it holds when no header is pressed.
    const bool pressable =
        col == 1 || col == 2 || col == 3 || col == 7 || col == 12 || col == 13 || col == 14;
    EXPECT_EQ(PressedColumn, pressable ? col : 20) << col;
    ReleaseOn(header, Qt::LeftButton, {}, at);
    EXPECT_EQ(PressedColumn, 20) << col;
  }
  // A press on a data row presses nothing, with either button.
  grid->scrollTo(grid->model()->index(2, 1));
  QWidget* rows = grid->viewport();
  const QPoint data = rows->mapFrom(grid, grid->CellRect(2, 3).center());
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    PressOn(rows, button, {}, data);
    EXPECT_EQ(PressedColumn, 20) << button;
    ReleaseOn(rows, button, {}, data);
    window->PopupMenu1->close();  // the right button's menu
  }
}

TEST_F(ListWindowTest, MousePressOnTheHeaderReachesTheHandlerThroughTheGrid) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  // The press goes to the header's viewport, the widget Qt delivers the mouse to.
  QWidget* header = grid->horizontalHeader()->viewport();
  const QPoint inHeader = header->mapFrom(grid, grid->CellRect(2, 0).center());
  PressOn(header, Qt::LeftButton, {}, inHeader);
  EXPECT_EQ(PressedColumn, 2);
  ReleaseOn(header, Qt::LeftButton, {}, inHeader);
  EXPECT_EQ(PressedColumn, 20);
}

TEST_F(ListWindowTest, ActivationTicksTheViewOfTheWindow) {
  TEditForm* first = NewList();
  // The first window switches to radio and the short list. The second keeps the defaults, so the
  // menu ticks must follow whichever window is active.
  FrameForm->RadioClick(nullptr);
  FrameForm->ShortlistClick(nullptr);
  NewList();
  EXPECT_TRUE(Ticked("TV"));
  EXPECT_TRUE(Ticked("Longlist"));
  FrameForm->MDIClient->setActiveSubWindow(first);
  EXPECT_TRUE(Ticked("Radio"));
  EXPECT_FALSE(Ticked("TV"));
  EXPECT_TRUE(Ticked("Shortlist"));
  EXPECT_FALSE(Ticked("Longlist"));
  // The first window's entry in the window menu is checked.
  EXPECT_TRUE(FrameForm->WindowItems->actions().at(0)->isChecked());
}

// A right click lands on the grid under the pointer; the grid leaves the
// menu to its window, which offers it on the rows selected before.
TEST_F(ListWindowTest, ARightClickOpensTheWindowsMenuOnTheGridAndTheSystemMenuOnTheTitle) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  // Six named rows, so the clicked row 5 and the selection 2 to 3 differ.
  for (int row = 1; row <= 6; ++row) SetChannel(grid, row, "K" + std::to_string(row));
  window->showNormal();
  ProcessEvents();
  const QRect body = window->widget()->geometry();
  ASSERT_GT(body.top(), 0);  // a window shown normally has its title bar

  grid->SetSelection({2, 3});
  // A right click on row 5 chooses Copy from the window's menu.
  ChooseFromContextMenu(grid, 5, window->Copy2);
  EXPECT_FALSE(window->PopupMenu1->isVisible());
  EXPECT_EQ(ClipboardFirstRow, 2);  // the rows selected before, not the one clicked
  EXPECT_EQ(ClipboardLastRow, 3);

  // The system menu runs its own loop: note which menu opened and close it.
  QWidget* opened = nullptr;
  // The system menu runs its own event loop. The zero timer fires inside it, records the open
  // popup and closes it.
  QTimer::singleShot(0, [&opened] {
    opened = QApplication::activePopupWidget();
    if (opened != nullptr) opened->close();
  });
  // A point in the title bar: a third of the way across, and half way down the space above the
  // body.
  ClickOn(window, Qt::RightButton, {}, QPoint(body.width() / 3, body.top() / 2));
  ProcessEvents();
  EXPECT_EQ(opened, window->systemMenu());
  EXPECT_FALSE(window->PopupMenu1->isVisible());
}

// --- close question --------------------------------------------------------

TEST_F(ListWindowTest, AnUnchangedWindowClosesWithoutQuestionOrSettings) {
  NewList();
  Trigger("Close1");
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(Boxes().empty());
  // Closing an unchanged window writes no settings.
  EXPECT_FALSE(SettingsExist());
}

TEST_F(ListWindowTest, CancelKeepsTheWindowAndItsEntryAndStillWritesTheSettings) {
  TEditForm* window = NewList();
  // Tag 1 marks the list as changed, which brings the question.
  window->Tag = 1;
  app_.QueueAnswer(IDCANCEL);
  Trigger("Close1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "\xC4nderungen im Liste neu1 speichern?");
  EXPECT_EQ(Boxes()[0].Caption, "Speichern");
  EXPECT_EQ(Boxes()[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  // Cancel keeps the window's entry in the window menu.
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&1 Liste neu1"});
  EXPECT_TRUE(SettingsExist());
}

TEST_F(ListWindowTest, NoDiscardsTheListAndWithoutAutomaticSavingWritesNothing) {
  TEditForm* window = NewList();
  window->Tag = 1;
  // Turns automatic saving on. The settings are then removed, so the explicit save can be seen.
  Trigger("Einstellungenautomatischspeichern1");
  RemoveSettings();
  Trigger("Einstellungenspeichern1");  // writes now, and ends automatic saving
  ASSERT_TRUE(SettingsExist());
  RemoveSettings();
  // With automatic saving off, No closes the window without writing settings.
  app_.QueueAnswer(IDNO);
  Trigger("Close1");
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(WindowMenuCaptions().isEmpty());
  EXPECT_FALSE(SettingsExist());
}

TEST_F(ListWindowTest, YesSavesThisWindowEvenWhenAnotherIsActive) {
  TEditForm* named = NewList();
  SetChannel(named->Programmliste, 1, "Eins");
  named->ListFileName = PathOf("eins.txt");
  named->Tag = 1;
  TEditForm* other = NewList();
  ASSERT_EQ(FrameForm->ActiveEditor(), other);
  app_.QueueAnswer(IDYES);
  // The question comes from closing named, not the active other window. Yes writes named's own
  // file.
  named->close();
  ProcessEvents();
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  QFile written(PathOf("eins.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("\"Eins\""));
  // Only the remaining second window stays in the menu.
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&2 Liste neu2"});
}

TEST_F(ListWindowTest, YesOnANewListAsksForAName) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  window->Tag = 1;
  app_.QueueAnswer(IDYES);
  // The name has no extension; the dialog adds ".txt".
  app_.QueueFileName(PathOf("neu"));
  Trigger("Close1");
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(QFile::exists(PathOf("neu.txt")));  // the dialog's default extension
}

// Yes that ends in no file keeps the window open, as Cancel would, so the
// changes are not lost.
TEST_F(ListWindowTest, YesWithoutAWrittenFileKeepsTheWindow) {
  TEditForm* window = NewList();
  window->Tag = 1;

  app_.QueueAnswer(IDYES);
  app_.QueueFileName(std::nullopt);  // Save As cancelled
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  // The window's menu entry stays as well.
  EXPECT_EQ(WindowMenuCaptions().size(), 1);

  window->ListFileName = PathOf("leer.txt");  // an empty list: refused with message 9
  app_.ClearRecords();
  app_.QueueAnswer(IDYES);
  Trigger("Close1");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].Text, "Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!");
  EXPECT_EQ(Boxes()[1].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  // Nothing is written for the refused empty list.
  EXPECT_FALSE(QFile::exists(PathOf("leer.txt")));

  SetChannel(window->Programmliste, 1, "Eins");
  window->ListFileName = PathOf("no/such/folder/x.txt");  // the write fails
  app_.ClearRecords();
  app_.QueueAnswer(IDYES);
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().Text, "Die Datei \"" + PathOf("no/such/folder/x.txt").toStdString() +
                                     "\" kann nicht gespeichert werden: Die Datei oder der Ordner "
                                     "ist nicht vorhanden.");
  EXPECT_EQ(Boxes().back().Flags, MB_OK | MB_ICONSTOP);
}

TEST_F(ListWindowTest, ShutdownAsksEachWindowAndStopsAtCancel) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  TEditForm* third = NewList();
  for (TEditForm* window : {first, second, third}) window->Tag = 1;
  // Asked most recently activated first: third says No, second Cancel.
  app_.QueueAnswer(IDNO);
  app_.QueueAnswer(IDCANCEL);
  // close returns false as soon as one window is cancelled. The first window is never asked.
  EXPECT_FALSE(FrameForm->close());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[0].Text.find("Liste neu3"), std::string::npos);
  EXPECT_NE(Boxes()[1].Text.find("Liste neu2"), std::string::npos);
  EXPECT_EQ(FrameForm->ListWindows().size(), 3u);
  // The window answered No lost its entry although it stays open.
  EXPECT_EQ(WindowMenuCaptions(), (QStringList{"&1 Liste neu1", "&2 Liste neu2"}));
  EXPECT_TRUE(FrameForm->isVisible());

  // Three Nos, one per window. All of them are used, so PendingAnswers ends at 0.
  app_.QueueAnswer(IDNO);
  app_.QueueAnswer(IDNO);
  app_.QueueAnswer(IDNO);
  Trigger("Exit1");
  EXPECT_FALSE(FrameForm->isVisible());
  EXPECT_EQ(app_.PendingAnswers(), 0u);
}

TEST_F(ListWindowTest, LoadListFileNamesTheWindowAfterTheFileAndReadsIt) {
  TEditForm* window = OpenList(WriteListFile("astra.txt"));
  ASSERT_NE(window, nullptr);
  // The caption is the file's name only.
  EXPECT_EQ(window->Caption(), "astra.txt");
  EXPECT_EQ(window->ListFileName, PathOf("astra.txt"));
  EXPECT_EQ(window->Programmliste->Cells(1, 2), "Testkanal 2");
  EXPECT_EQ(window->R_Programmliste->Cells(1, 1), "Radio Test");
  EXPECT_EQ(window->Programmliste->Cells(1, 0), "Programmname");
  EXPECT_EQ(window->Tag, 0);
  EXPECT_TRUE(FrameMaximised());
  // FileNamePart keeps what follows the last slash, so a colon after it stays.
  EXPECT_EQ(FileNamePart("C:/lists/tv.txt"), "tv.txt");
  EXPECT_EQ(FileNamePart("/lists/a:b.txt"), "a:b.txt");
  EXPECT_EQ(FileNamePart("tv.txt"), "tv.txt");
}

TEST(DrawCellTextTest, AlignsLeftRightOrCentreAndFillsTheRectangle) {
  QImage image(100, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter canvas(&image);
  // The brush fills the cell and the pen draws the text.
  canvas.setBrush(QColor(255, 255, 255));
  canvas.setPen(QColor(0, 0, 255));
  const QRect rect(10, 2, 80, 16);
  DrawCellText(canvas, "", rect, 2);
  canvas.end();
  // A rect at 10,2 of size 80x16 covers x from 10 to 89 and y from 2 to 17. Its corners are
  // filled, and the pixels just outside stay black.
  EXPECT_EQ(image.pixelColor(10, 2), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(89, 17), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(9, 2), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(90, 17), QColor(0, 0, 0));

  // The first ink of "I" lies near the left edge, the right edge or the middle.
  auto firstInk = [](int alignment) {
    QImage text(100, 20, QImage::Format_RGB32);
    QPainter painter(&text);
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 0));
    DrawCellText(painter, "I", QRect(0, 0, 100, 20), alignment);
    painter.end();
    // Scans column by column from the left and returns the first x holding a non-white pixel, or
    // -1 if there is none.
    for (int x = 0; x < 100; ++x) {
      for (int y = 0; y < 20; ++y) {
        if (text.pixelColor(x, y) != QColor(255, 255, 255)) return x;
      }
    }
    return -1;
  };
  // Alignment 0 is left, 1 right and 2 centre: the ink starts below 10, past 85, or within 6 of
  // 50.
  EXPECT_LT(firstInk(0), 10);
  EXPECT_GT(firstInk(1), 85);
  EXPECT_NEAR(firstInk(2), 50, 6);
}

}  // namespace
