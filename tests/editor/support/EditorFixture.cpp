/*
 * Gives each test an editor running in a temporary folder with its own settings home, and helpers
 * that work it the way a user would. SetUp points the program folder and XDG_CONFIG_HOME at that
 * folder, resets the unit values, then calls Start unless the start is delayed. A delayed test
 * calls Start itself with command-line arguments. Each action helper ends with ProcessEvents, and
 * TearDown destroys the forms and puts back the command line, the program folder and the saved
 * settings home.
 */
#include "tests/editor/support/EditorFixture.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/SettingsFile.h"
#include "editor/WinMain.h"
#include "platform/ProgramFolder.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/support/EventWait.h"
#include "tests/support/WindowInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTest>

// If the temporary folder is invalid, ASSERT_TRUE returns from SetUp before any global state is
// changed.
void EditorFixture::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  SetProgramFolder(dir_.path() + "/");
  // The value read here is what TearDown puts back, so later tests see the settings home as it
  // was.
  savedSettingsHome_ = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
  app_.HelpFile = "Quorvandel.hlp";
  ResetFrameUnitValues();
  ResetEditUnitValues();
  if (!delayStart_) Start();
}

// The arguments follow the program name, so Start({path}) starts the editor the way a list named
// on the command line would.
void EditorFixture::Start(const QStringList& arguments) {
  SetCommandLine(QStringList{"Quorvandel"} + arguments);
  CreateStartupForms();
  FrameForm->show();
  FrameForm->activateWindow();
  // As a user meets it: on a desktop the window manager maps and activates
  // the window later than asked; offscreen it is active at once.
  EXPECT_TRUE(QTest::qWaitForWindowActive(FrameForm));
  ProcessEvents();
}

void EditorFixture::TearDown() {
  // Events are handled after the forms are destroyed, so their deferred deletions finish before
  // the globals are reset and the next test begins.
  DestroyStartupForms();
  ProcessEvents();
  SetCommandLine({"Quorvandel"});
  SetProgramFolder(QString());
  qputenv("XDG_CONFIG_HOME", savedSettingsHome_);
}

void EditorFixture::ProcessEvents() {
  // Deferred deletions are sent first, so objects released with deleteLater are gone before other
  // queued events run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

bool EditorFixture::FrameMaximised() {
  // The state is the one asked for at once; the window manager's grant is
  // the window covering the screen's free area.
  return ProcessEventsUntil([] {
    return FrameForm->isMaximized() &&
           FrameForm->frameGeometry() == FrameForm->screen()->availableGeometry();
  });
}

void EditorFixture::Trigger(const QString& name) {
  QAction* item = FrameForm->MenuItem(name);
  // A fatal assertion here returns only from this helper, not from the calling test, which goes on
  // with the next statement.
  ASSERT_NE(item, nullptr) << name.toStdString();
  item->trigger();
  ProcessEvents();
}

void EditorFixture::Click(TEditForm* window, const QString& name) {
  auto* button = window->findChild<TSpeedButton*>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  ClickOn(button);
  ProcessEvents();
}

void EditorFixture::ChooseFromContextMenu(TStringGrid* grid, int row, QAction* item) {
  QWidget* rows = grid->viewport();
  // The right click lands on the centre of column 2 of the row, mapped into the viewport's
  // coordinates. The popup it opens must then be the active popup and hold the item.
  ClickOn(rows, Qt::RightButton, {}, rows->mapFrom(grid, grid->CellRect(2, row).center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no menu opened on row " << row;
  ASSERT_TRUE(menu->actions().contains(item)) << item->objectName().toStdString();
  ClickOn(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  ProcessEvents();
}

std::pair<QWidget*, QPoint> EditorFixture::HeaderCell(TStringGrid* grid, int col) {
  // Column 0 is the grid's corner button, its first direct QAbstractButton child. When none is
  // found, the expectation fails and a null widget with a null point is returned.
  if (col == 0) {
    QWidget* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_NE(corner, nullptr);
    return {corner, corner != nullptr ? corner->rect().center() : QPoint()};
  }
  // Model column col - 1 is scrolled into view, because grid column 0 is the vertical header. The
  // centre of row 0 of that column is then mapped into the header viewport.
  grid->scrollTo(grid->model()->index(0, col - 1));
  QWidget* header = grid->horizontalHeader()->viewport();
  return {header, header->mapFrom(grid, grid->CellRect(col, 0).center())};
}

TEditForm* EditorFixture::NewList() {
  Trigger("New1");
  return FrameForm->ActiveEditor();
}

TEditForm* EditorFixture::OpenList(const QString& path) {
  // The path is queued on the application object before Open1 is triggered. The result is
  // whichever editor is active afterwards.
  app_.QueueFileName(path);
  Trigger("Open1");
  return FrameForm->ActiveEditor();
}

QString EditorFixture::PathOf(const QString& name) const {
  return dir_.filePath(name);
}

QString EditorFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
  QFile file(PathOf(name));
  // A failed open is only an expectation: the write is still tried and the path is still returned.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return file.fileName();
}

QByteArray EditorFixture::SettingsBytes() const {
  QFile file(SettingsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool EditorFixture::SettingsExist() const {
  return QFile::exists(SettingsFilePath());
}

void EditorFixture::WriteSettings(const QByteArray& bytes) const {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFilePath()).path()));
  QFile file(SettingsFilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void EditorFixture::RemoveSettings() const {
  QFile::remove(SettingsFilePath());
}

void EditorFixture::MakeSettingsUnwritable() const {
  RemoveSettings();
  // A directory is made at the settings file's own path, so the file can no longer be opened as a
  // file.
  ASSERT_TRUE(QDir().mkpath(SettingsFilePath()));
}

std::vector<TShownRecord> EditorFixture::Boxes() const {
  std::vector<TShownRecord> boxes;
  // Only message box records are kept, in the order the application object gives them.
  for (const TShownRecord& record : app_.Shown()) {
    if (record.Kind == TShownKind::MessageBox) boxes.push_back(record);
  }
  return boxes;
}

QStringList EditorFixture::WindowMenuCaptions() const {
  QStringList captions;
  for (QAction* item : FrameForm->WindowItems->actions()) captions.append(item->text());
  return captions;
}

bool EditorFixture::Visible(const QString& name) const {
  QAction* item = FrameForm->MenuItem(name);
  return item != nullptr && item->isVisible();
}

bool EditorFixture::Ticked(const QString& name) const {
  QAction* item = FrameForm->MenuItem(name);
  return item != nullptr && item->isChecked();
}

void EditorFixture::SetRow(TStringGrid* grid, int row, const std::string& name,
                           const std::string& fav, const std::string& qiv,
                           const std::string& videoPid) {
  // Only these four columns are set; the row's other cells keep their contents.
  grid->SetCells(programlist::colName, row, name);
  grid->SetCells(programlist::colFav, row, fav);
  grid->SetCells(programlist::colEpg, row, qiv);
  grid->SetCells(programlist::colVideoPid, row, videoPid);
}

void EditorFixture::SetChannel(TStringGrid* grid, int row, const std::string& name) {
  const char* cells[15] = {"",      name.c_str(), "Astra 19,2\xB0 O",
                           "11836", "horizontal", "27500",
                           "3/4",   "28106",      "101",
                           "102",   "101",        "ja",
                           "nein",  "7",          "Paket A"};
  // Column 0, the row-number column, is skipped; columns 1 to 14 take cells[1] to cells[14].
  for (int col = 1; col < 15; ++col) grid->SetCells(col, row, cells[col]);
}

QString EditorFixture::WriteListFile(const QString& name) const {
  // Three CRLF-ended lines are written: two channels on ASTRA and one on EutelSat, each ending
  // with a quoted name, a number and a quoted, possibly empty, text.
  return WriteFile(
      name,
      "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Testkanal 1\" 7 \"Paket "
      "A\"\r\n"
      "ASTRA 8192 12188000 h 27500   2 28107   201   202   201 1 1 \"Testkanal 2\" 0 \"\"\r\n"
      "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"\r\n");
}
