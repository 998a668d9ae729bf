// The properties dialog: its controls, its texts, filling it from a row and
// writing back. The checks of the fields live in EinprogChecks.cpp.
#include "editor/Einprog.h"

#include "editor/CaptionTables.h"
#include "editor/MDIEdit.h"
#include "platform/EventBinding.h"
#include "platform/InputHabits.h"
#include "platform/StringGrid.h"
#include "platform/LanguageTexts.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ValueTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace programlist;

// Set by the constructor. The grid handlers reach the dialog through this pointer.
TPr_Form* Pr_Form = nullptr;

namespace {

// clang-format off
// The satellites in the dialog's own order, then a single blank.
const char* const kSatellites[] = {
    "Astra 19,2\xB0 O", "EutelSat 13,0\xB0 O", "Astra/Eubird 28,2\xB0 O", "EutelSat 10,0\xB0 O",
    "EutelSat 16,0\xB0 O", "Kopernikus 23,5\xB0 O", "Sirius 5,0\xB0 O", "T\xFCrksat 31,3\xB0 O",
    "T\xFCrksat 42,0\xB0 O", "EutelSat 36,0\xB0 O", "Thor/Intelsat 1,0\xB0 W", "Amos 4,0\xB0 W",
    "Telecom 5,0\xB0 W", "Nilesat 7,0\xB0 W", "Hispasat 30,0\xB0 W", "Orion 37,5\xB0 W",
    "PanamSat 43,0\xB0 W", "User-1", "User-2", "User-3", "User-4", "User-5", "User-6", "User-7",
    "User-8", "User-9", "User10", "User11", "User12", "User13", "User14", "User15", " ",
};

// The dialog's captions: component, German, English.
const TCaption kTexts[] = {
    {"Label1", "Programmname", "Channel name"},
    {"Label2", "Satellit", "Satellite"},
    {"Label3", "Frequenz (MHz)", "Frequency (MHz)"},
    {"Label4", "Polarit\xE4t", "Polarity"},
    {"Label5", "Symbolrate", "Symbolrate"},
    {"Label6", "FEC", "FEC"},
    {"Label7", "Service-ID", "Service-ID"},
    {"Label8", "PCR-PID", "PCR-PID"},
    {"Label9", "Audio-PID", "Audio-PID"},
    {"Label10", "Video-PID", "Video-PID"},
    {"Label11", "Bouquetnum.", "Bouquetno."},
    {"Label12", "Bouquetname", "Bouquetname"},
    {"CheckBox1", "Benutzerliste", "FAV"},
    {"CheckBox2", "QIV", "QIV"},
    {"Button1", "\xDC" "bernehmen", "Accept"},
    {"Button2", "Abbrechen", "Break off"},
    {"Button3", "Zur\xFC" "cksetzen", "Reset"},
};
// clang-format on

const int kNumberWidth = 70;
// Shared by all four drop-down lists so that they line up in the layout's field column.
const int kListWidth = 160;

// Applies one language's texts of kTexts (1 German, 2 English).
void SetPropertiesTexts(int language) {
  // SetCaptions finds the components by object name, so every key in kTexts must match a name
  // given through Named in CreateControls.
  SetCaptions(*Pr_Form, kTexts, language);
}

template <typename T>
T* Named(T* widget, const char* name) {
  // The object name set here is what SetCaptions later looks up.
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Selects the item whose text is the cell's, letter case ignored; none (and
// an empty text shown) when no item has it.
void SelectItem(QComboBox* list, const std::string& cell) {
  list->setCurrentIndex(list->findText(AnsiToQString(cell), Qt::MatchFixedString));
}

std::string TextOf(const QLineEdit* field) {
  // The text goes back to Windows-1252 bytes, the form the grid cells hold.
  return QStringToAnsi(field->text());
}

std::string TextOf(const QComboBox* list) {
  return QStringToAnsi(list->currentText());
}

}  // namespace

void SetPropertiesTextsGerman() {
  // The wrappers take no arguments so that FillFrom can pass them to ApplyTexts.
  SetPropertiesTexts(1);
}

void SetPropertiesTextsEnglish() {
  SetPropertiesTexts(2);
}

TPr_Form::TPr_Form(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      backup_(kChannelColumnCount) {
  // Pr_Form is set before any control exists. German texts come first; FillFrom later applies the
  // main window's language each time the dialog is filled.
  Pr_Form = this;
  setObjectName("Pr_Form");
  setModal(false);
  CreateControls();
  LayOut();
  SetPropertiesTexts(1);
  BindEvents();
}

void TPr_Form::CreateControls() {
  // The lambda caps the typed length. A width of 0 leaves the width to the layout, which is how
  // the two name fields span the row.
  auto edit = [this](const char* name, int maxLength, int width) {
    auto* field = Named(new QLineEdit(this), name);
    LimitTypedLength(field, maxLength);
    if (width > 0) field->setFixedWidth(width);
    return field;
  };
  auto list = [this](const char* name, const QStringList& items) {
    auto* box = Named(new QComboBox(this), name);
    box->addItems(items);
    box->setMaxVisibleItems(12);
    return box;
  };
  QStringList satellites;
  for (const char* name : kSatellites) satellites << AnsiToQString(name);
  // The names allow 33 characters and the number fields 5.
  Edit1 = edit("Edit1", 33, 0);
  ComboBox1 = list("ComboBox1", satellites);
  Edit3 = edit("Edit3", 5, kNumberWidth);
  ComboBox2 = list("ComboBox2", {"horizontal", "vertikal"});
  ComboBox3 = list("ComboBox3", {"27500", "22000", "22500"});
  // The symbol rate list is editable so that other rates can be typed. NoInsert keeps typed values
  // out of the item list.
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  ComboBox3->setCompleter(nullptr);  // typed digits stay as typed
  LimitTypedLength(ComboBox3->lineEdit(), 5);
  ComboBox4 = list("ComboBox4", {"1/2", "2/3", "3/4", "5/6", "7/8", "auto"});
  Edit7 = edit("Edit7", 5, kNumberWidth);
  Edit8 = edit("Edit8", 5, kNumberWidth);
  Edit9 = edit("Edit9", 5, kNumberWidth);
  Edit10 = edit("Edit10", 5, kNumberWidth);
  CheckBox1 = Named(new QCheckBox(this), "CheckBox1");
  CheckBox2 = Named(new QCheckBox(this), "CheckBox2");
  Edit11 = edit("Edit11", 5, kNumberWidth);
  Edit12 = edit("Edit12", 33, 0);
  Button1 = Named(new QPushButton(this), "Button1");
  Button3 = Named(new QPushButton(this), "Button3");
  Button2 = Named(new QPushButton(this), "Button2");
  for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
    box->setFixedWidth(kListWidth);
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4,  &Label5,  &Label6,
                       &Label7, &Label8, &Label9, &Label10, &Label11, &Label12};
  for (int i = 0; i < 12; ++i) {
    *labels[i] = Named(new QLabel(this), QString("Label%1").arg(i + 1).toLatin1().constData());
  }
  QWidget* tabOrder[] = {Edit1,  ComboBox1, Edit3,   ComboBox2, ComboBox3, ComboBox4,
                         Edit7,  Edit8,     Edit9,   Edit10,    CheckBox1, CheckBox2,
                         Edit11, Edit12,    Button1, Button3,   Button2};
  // The tab order is chained pair by pair in the array's order, so Button3 sits between Button1
  // and Button2, as in the button row.
  for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TPr_Form::LayOut() {
  // The tuning data on the left, the numbers of the stream on the right; the
  // flags sit with the numbers, the two names span the width.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  // Column 2 stays empty and is at least 12 pixels wide, separating the left fields in column 1
  // from the labels in column 3.
  grid->setColumnMinimumWidth(2, 12);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Edit1, 0, 1, 1, 4);
  QLabel* left[] = {Label2, Label3, Label4, Label5, Label6, Label11};
  QWidget* leftFields[] = {ComboBox1, Edit3, ComboBox2, ComboBox3, ComboBox4, Edit11};
  QLabel* right[] = {Label7, Label8, Label9, Label10};
  QWidget* rightFields[] = {Edit7, Edit8, Edit9, Edit10};
  // The left pairs fill rows 1 to 6: satellite, frequency, polarity, symbol rate, FEC and bouquet
  // number.
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(left[i], i + 1, 0);
    grid->addWidget(leftFields[i], i + 1, 1, Qt::AlignLeft);
  }
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(right[i], i + 1, 3);
    grid->addWidget(rightFields[i], i + 1, 4, Qt::AlignLeft);
  }
  // The check boxes take rows 5 and 6 on the right, below the four PID rows 1 to 4, and span
  // columns 3 and 4.
  grid->addWidget(CheckBox1, 5, 3, 1, 2);
  grid->addWidget(CheckBox2, 6, 3, 1, 2);
  grid->addWidget(Label12, 7, 0);
  grid->addWidget(Edit12, 7, 1, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* button : {Button1, Button3, Button2}) {
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(12, 12, 12, 12);
  page->setSpacing(14);
  page->addLayout(grid);
  page->addLayout(buttons);
  page->setSizeConstraint(QLayout::SetFixedSize);  // a dialog of one size
}

void TPr_Form::BindEvents() {
  BindClick(Button1, this, &TPr_Form::Button1Click);
  BindClick(Button2, this, &TPr_Form::Button2Click);
  BindClick(Button3, this, &TPr_Form::Button3Click);
  BindClick(CheckBox1, this, &TPr_Form::CheckBox1Click);
  BindClick(CheckBox2, this, &TPr_Form::CheckBox2Click);
  BindChecks();
}

void TPr_Form::ShowModeless() {
  // Raising and activating the dialog brings it to the front even when it is already visible
  // behind another window.
  show();
  raise();
  activateWindow();
}

void TPr_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // placed_ stays set for the dialog's lifetime, so only the first showing centres it.
  if (placed_) return;
  // Centred on the screen when first shown; after that where the user put it.
  placed_ = true;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

template <typename Saved>
void TPr_Form::ShowCells(const CellRow& cells, Saved saved) {
  SetTextFromCode(Edit1, AnsiToQString(cells[colName]));
  saved(colName);
  SelectItem(ComboBox1, cells[colSatellite]);
  saved(colSatellite);
  SetTextFromCode(Edit3, AnsiToQString(cells[colFrequency]));
  saved(colFrequency);
  SelectItem(ComboBox2, cells[colPolarity]);
  saved(colPolarity);
  // Clearing the selection first means the typed text shows as is, even when it matches none of
  // the three items.
  ComboBox3->setCurrentIndex(-1);
  SetTextFromCode(ComboBox3->lineEdit(), AnsiToQString(cells[colSymbolRate]));
  saved(colSymbolRate);
  SelectItem(ComboBox4, cells[colFec]);
  saved(colFec);
  QLineEdit* numbers[] = {Edit7, Edit8, Edit9, Edit10};
  for (int col = colServiceId; col <= colVideoPid; ++col) {
    // The four number fields follow the columns from colServiceId onward: col - colServiceId picks
    // Edit7 to Edit10.
    SetTextFromCode(numbers[col - colServiceId], AnsiToQString(cells[static_cast<size_t>(col)]));
    saved(col);
  }
  // Setting a box runs its handler, which may rewrite the flag cells.
  CheckBox1->setChecked(cells[colFav] == kFlagYes);
  // The flag cells are read back from the grid after their box has been set, so backup_ keeps the
  // flags as the handlers left them.
  saved(colFav);
  CheckBox2->setChecked(cells[colEpg] == kFlagYes);
  saved(colEpg);
  SetTextFromCode(Edit11, AnsiToQString(cells[colBouquetNumber]));
  saved(colBouquetNumber);
  SetTextFromCode(Edit12, AnsiToQString(cells[colBouquetName]));
  saved(colBouquetName);
}

void TPr_Form::FillFrom(TEditForm& window, TStringGrid& grid, int row) {
  ApplyTexts(SetPropertiesTextsGerman, SetPropertiesTextsEnglish);
  // The previous row's watches are dropped first, so that only the new grid and window can close
  // the dialog.
  disconnect(rowsWatch_);
  disconnect(windowWatch_);
  window_ = &window;
  grid_ = &grid;
  row_ = row;
  // The dialog is closed as if cancelled when the rows are rearranged or the window is destroyed,
  // because row_ might then point to another channel.
  rowsWatch_ = connect(&grid, &TStringGrid::RowsRearranged, this, &TPr_Form::CloseAsCancel);
  windowWatch_ = connect(&window, &QObject::destroyed, this, &TPr_Form::CloseAsCancel);
  setWindowTitle(AnsiToQString(grid.Cells(colNumber, row) + ":" + grid.Cells(colName, row)));
  // The fields are shown from a copy of the row, so the flag handlers' writes to the grid during
  // ShowCells do not change what the later fields show.
  const CellRow cells = grid.Grid().CopyRows(row, 1).front();
  backup_.assign(kChannelColumnCount, std::string());
  ShowCells(cells, [&](int col) { backup_[static_cast<size_t>(col)] = grid.Cells(col, row); });
  // A video PID of exactly "0" marks the row as radio, and its video field is disabled.
  const bool radio = cells[colVideoPid] == "0";
  Edit10->setEnabled(!radio);
  Label10->setEnabled(!radio);
}

TStringGrid* TPr_Form::TargetGrid() const {
  // This is null before the first fill and after CloseAsCancel.
  return grid_;
}

void TPr_Form::CloseAsCancel() {
  disconnect(rowsWatch_);
  disconnect(windowWatch_);
  // With the targets cleared, no later write reaches a grid or window: WriteFlag and Button1Click
  // test for null.
  window_ = nullptr;
  grid_ = nullptr;
  Button2Click(this);
}

void TPr_Form::Button1Click(QObject*) {
  if (grid_ != nullptr) {
    // Only the twelve field columns are written here. The flag cells have already been written by
    // the check box handlers as the boxes changed.
    const std::pair<int, std::string> cells[] = {
        {colName, TextOf(Edit1)},           {colSatellite, TextOf(ComboBox1)},
        {colFrequency, TextOf(Edit3)},      {colPolarity, TextOf(ComboBox2)},
        {colSymbolRate, TextOf(ComboBox3)}, {colFec, TextOf(ComboBox4)},
        {colServiceId, TextOf(Edit7)},      {colPcrPid, TextOf(Edit8)},
        {colAudioPid, TextOf(Edit9)},       {colVideoPid, TextOf(Edit10)},
        {colBouquetNumber, TextOf(Edit11)}, {colBouquetName, TextOf(Edit12)},
    };
    for (const auto& [col, text] : cells) grid_->SetCells(col, row_, text);
    // The window is marked as changed on every accept, even when no field differs from its cell.
    if (window_ != nullptr) window_->Tag = 1;
  }
  hide();
}

void TPr_Form::Button2Click(QObject*) {
  hide();
}

void TPr_Form::Button3Click(QObject*) {
  // The backup is shown again. Setting the boxes runs their handlers, which write the saved flags
  // back into the grid.
  ShowCells(backup_, [](int) {});
}

void TPr_Form::WriteFlag(int column, const char* text) {
  // Nothing is written when there is no target or the cell already holds the text, so Tag is set
  // only by a real change.
  if (grid_ == nullptr || grid_->Cells(column, row_) == text) return;
  grid_->SetCells(column, row_, text);
  if (window_ != nullptr) window_->Tag = 1;
}

void TPr_Form::CheckBox1Click(QObject*) {
  // Ticking this box sets only FAV. Clearing it clears both flags and the second box, so the
  // second flag is never left set without the first.
  if (CheckBox1->isChecked()) {
    WriteFlag(colFav, kFlagYes);
  } else {
    WriteFlag(colFav, kFlagNo);
    WriteFlag(colEpg, kFlagNo);
    CheckBox2->setChecked(false);
  }
}

void TPr_Form::CheckBox2Click(QObject*) {
  // Ticking this box also sets FAV and ticks the first box. Clearing it clears only its own flag.
  if (CheckBox2->isChecked()) {
    WriteFlag(colFav, kFlagYes);
    WriteFlag(colEpg, kFlagYes);
    CheckBox1->setChecked(true);
  } else {
    WriteFlag(colEpg, kFlagNo);
  }
}
