/*
 * Builds and runs the print settings dialog for a printed list. The constructor builds a list
 * group (complete or short list, optional row range) and an options group of four check boxes,
 * binds their events and fixes the tab order. FormCreate then fills the row range and the title
 * from the active list's grid, and FormShow applies the list's print language. Preview and Print
 * build a report form for each checked list, and those reports read the dialog's choices back
 * through RowRange, FirstRow and the other accessors. Closing waits for any visible child dialog,
 * so the controls stay alive while a report reads them.
 */
#include "printing/Druck_dialog.h"

#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/InputHabits.h"
#include "platform/LanguageTexts.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "printing/Grid_drucken1.h"
#include "printing/Grid_drucken2.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// CancelClick, PrintRunEnded and SetPrintDialogTexts act on this one dialog, and while it is null
// they do nothing.
TDruckdialog* Druckdialog = nullptr;

namespace {

// The dialog's own picture: a small printer with a sheet in it.
QIcon PrinterIcon() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(9, 2, 14, 12);
  p.setBrush(QColor(128, 128, 128));
  p.drawRect(2, 12, 27, 12);
  p.setBrush(Qt::white);
  p.drawRect(7, 20, 18, 9);
  p.setPen(QColor(0, 0, 128));
  for (int y = 22; y < 28; y += 2) p.drawLine(10, y, 22, y);
  p.fillRect(24, 15, 3, 2, QColor(0, 255, 0));
  return QIcon(picture);
}

// The object name matches this control's key in kPrintDialogTexts.
QCheckBox* NewCheckBox(const char* name, const char* text, QWidget* parent) {
  auto* box = new QCheckBox(AnsiToQString(text), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// A range field takes up to four characters, is sized for about five digits and stays disabled
// until the Zeilen box is checked.
QLineEdit* NewRangeField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setMaxLength(4);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  field->setEnabled(false);
  // Von_ZeileKeyPress: both fields take digits and backspace only.
  AcceptDigitsOnly(field);
  return field;
}

QPushButton* NewButton(const char* name, const char* text, QWidget* parent) {
  auto* button = new QPushButton(AnsiToQString(text), parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// Rows 1 to 2000 pass; the 0 that ReadRowNumber gives for an empty field does not.
bool RowInRange(int row) {
  return row >= 1 && row <= 2000;
}

}  // namespace

// Reads a leading integer as far as it goes: leading spaces, an optional sign, then digits, with
// the rest ignored. "  +12x" gives 12, "-5" gives -5, and a text with no digits gives 0.
int ReadRowNumber(const QString& text) {
  // Longer numbers than a row can be stop growing here; they are out of range anyway.
  constexpr int kCeiling = 1000000000;
  int i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  int sign = 1;
  if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    if (text.at(i) == QLatin1Char('-')) sign = -1;
    ++i;
  }
  int value = 0;
  // Each step is capped at kCeiling, so "99999999999" gives 1000000000, which RowInRange rejects.
  for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
    // Widened first: the ceiling times ten does not fit an int.
    value = static_cast<int>(
        std::min<long long>(kCeiling, value * 10LL + (text.at(i).unicode() - '0')));
  }
  return sign * value;
}

TDruckdialog::TDruckdialog(QWidget* owner, TPrintedListFinder activeList)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      activeList_(std::move(activeList)) {
  // The object name is also the dialog's key in kPrintDialogTexts, for its title.
  setObjectName(QStringLiteral("Druckdialog"));
  setWindowTitle(QStringLiteral("Druck Einstellungen"));
  setWindowIcon(PrinterIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  CreateListBox();
  CreateOptionsBox();
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  auto* buttons = new QHBoxLayout;
  Preview = NewButton("Preview", "Vorschau", this);
  Print = NewButton("Print", "Drucken", this);
  Cancel = NewButton("Cancel", "Abbrechen", this);
  buttons->addWidget(Preview);
  buttons->addWidget(Print);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  BindClick(Lange_liste, this, &TDruckdialog::Lange_listeClick);
  BindClick(Kurze_liste, this, &TDruckdialog::Kurze_listeClick);
  BindClick(Zeilen, this, &TDruckdialog::ZeilenClick);
  OnExit(Von_Zeile, [this] { Von_ZeileExit(Von_Zeile); });
  OnExit(Bis_Zeile, [this] { Bis_ZeileExit(Bis_Zeile); });
  BindClick(Preview, this, &TDruckdialog::PreviewClick);
  BindClick(Print, this, &TDruckdialog::PrintClick);
  BindClick(Cancel, this, &TDruckdialog::CancelClick);

  // Tab goes from Preview through the list and range controls to Cancel, then through the options,
  // and ends on Print.
  for (auto [from, to] : {std::pair<QWidget*, QWidget*>{Preview, Kurze_liste},
                          {Kurze_liste, Lange_liste},
                          {Lange_liste, Zeilen},
                          {Zeilen, Von_Zeile},
                          {Von_Zeile, Bis_Zeile},
                          {Bis_Zeile, Cancel},
                          {Cancel, Gitter_an_aus},
                          {Gitter_an_aus, Ueberschrift},
                          {Ueberschrift, Seiten},
                          {Seiten, Dateiname},
                          {Dateiname, Print}}) {
    setTabOrder(from, to);
  }
  // FormCreate runs only once all controls exist, since it writes into Von_Zeile, Bis_Zeile and
  // Label2.
  Application->HandleEvent([this] { FormCreate(this); });
}

void TDruckdialog::CreateListBox() {
  GroupBox1 = new QGroupBox(QStringLiteral("Liste"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* box = new QVBoxLayout(GroupBox1);
  Label2 = new QLabel(GroupBox1);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont bold(QStringLiteral("Arial"));
  bold.setPointSize(14);
  bold.setBold(true);
  Label2->setFont(bold);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  box->addWidget(Label2);

  auto* lists = new QHBoxLayout;
  Lange_liste = NewCheckBox("Lange_liste", "Komplette Liste", GroupBox1);
  // The complete list starts checked, so Preview and Print act without any choice being made.
  Lange_liste->setChecked(true);
  Kurze_liste = NewCheckBox("Kurze_liste", "Kurze Liste", GroupBox1);
  lists->addWidget(Lange_liste);
  lists->addStretch(1);
  lists->addWidget(Kurze_liste);
  box->addLayout(lists);

  auto* range = new QHBoxLayout;
  Zeilen = NewCheckBox("Zeilen", "Zeilen von:", GroupBox1);
  Von_Zeile = NewRangeField("Von_Zeile", GroupBox1);
  Label1 = new QLabel(QStringLiteral("bis"), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setEnabled(false);
  Bis_Zeile = NewRangeField("Bis_Zeile", GroupBox1);
  range->addWidget(Zeilen);
  range->addWidget(Von_Zeile);
  range->addWidget(Label1);
  range->addWidget(Bis_Zeile);
  range->addStretch(1);
  box->addLayout(range);
}

void TDruckdialog::CreateOptionsBox() {
  GroupBox2 = new QGroupBox(QStringLiteral("Optionen"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(GroupBox2);
  Gitter_an_aus = NewCheckBox("Gitter_an_aus", "Gitter an/aus", GroupBox2);
  Ueberschrift = NewCheckBox("Ueberschrift",
                             "\xDC"
                             "berschrift an/aus",
                             GroupBox2);
  Seiten = NewCheckBox("Seiten", "Seiten Nummer", GroupBox2);
  Dateiname = NewCheckBox("Dateiname", "Dateiname", GroupBox2);
  grid->addWidget(Gitter_an_aus, 0, 0);
  grid->addWidget(Ueberschrift, 1, 0);
  grid->addWidget(Seiten, 0, 1);
  grid->addWidget(Dateiname, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
}

TPrintedList* TDruckdialog::ActiveList() const {
  return activeList_ ? activeList_() : nullptr;
}

// The row range starts as the grid's selected rows. Label2 shows TV or Radio only for those two
// grid names and otherwise keeps its text.
void TDruckdialog::FormCreate(QObject*) {
  TPrintedList* list = ActiveList();
  if (list == nullptr) return;
  const TStringGrid& grid = list->PrintedGrid();
  const TGridRect selection = grid.Selection();
  Von_Zeile->setText(QString::number(selection.Top));
  Bis_Zeile->setText(QString::number(selection.Bottom));
  if (grid.Name() == QLatin1String("Programmliste")) {
    Label2->setText(QStringLiteral("TV"));
  } else if (grid.Name() == QLatin1String("R_Programmliste")) {
    Label2->setText(QStringLiteral("Radio"));
  }
}

void TDruckdialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance on restore; only the program's
  // own show applies texts and focuses Preview.
  if (event->spontaneous()) return;
  Application->HandleEvent([this] { FormShow(this); });
  Preview->setFocus(Qt::OtherFocusReason);
}

void TDruckdialog::FormShow(QObject*) {
  TPrintedList* list = ActiveList();
  if (list == nullptr) return;
  ApplyTextsOf(list->PrintLanguage(), SetPrintDialogTextsGerman, SetPrintDialogTextsEnglish);
}

// The two list boxes exclude each other when checked, but unchecking one leaves both unchecked,
// and then Preview and Print do nothing.
void TDruckdialog::Lange_listeClick(QObject*) {
  if (Lange_liste->isChecked()) Kurze_liste->setChecked(false);
}

void TDruckdialog::Kurze_listeClick(QObject*) {
  if (Kurze_liste->isChecked()) Lange_liste->setChecked(false);
}

void TDruckdialog::ZeilenClick(QObject*) {
  const bool on = Zeilen->isChecked();
  Von_Zeile->setEnabled(on);
  Bis_Zeile->setEnabled(on);
  Label1->setEnabled(on);
}

// An out-of-range first row is cleared and the field takes focus again.
void TDruckdialog::Von_ZeileExit(QObject*) {
  if (RowInRange(ReadRowNumber(Von_Zeile->text()))) return;
  Von_Zeile->clear();
  GiveFocusBack(Von_Zeile);
}

void TDruckdialog::Bis_ZeileExit(QObject*) {
  const int last = ReadRowNumber(Bis_Zeile->text());
  // The last row must also not come before the first. An empty first field reads as 0, so any last
  // row from 1 to 2000 then passes.
  if (RowInRange(last) && last >= ReadRowNumber(Von_Zeile->text())) return;
  Bis_Zeile->clear();
  GiveFocusBack(Bis_Zeile);
}

// Each checked list gets a new report form that has this dialog as owner and as source of its
// settings; with both boxes checked, both are previewed.
void TDruckdialog::PreviewClick(QObject*) {
  TPrintedList* list = ActiveList();
  if (list == nullptr) return;
  if (Lange_liste->isChecked()) {
    Griddrucken1 = new TGriddrucken1(this, *list, *this);
    Griddrucken1->Ausdruck1->Preview();
  }
  if (Kurze_liste->isChecked()) {
    Griddrucken2 = new TGriddrucken2(this, *list, *this);
    Griddrucken2->Ausdruck2->Preview();
  }
}

void TDruckdialog::PrintClick(QObject*) {
  TPrintedList* list = ActiveList();
  if (list == nullptr) return;
  if (Lange_liste->isChecked()) {
    Griddrucken1 = new TGriddrucken1(this, *list, *this);
    Griddrucken1->Ausdruck1->Print();
  }
  if (Kurze_liste->isChecked()) {
    Griddrucken2 = new TGriddrucken2(this, *list, *this);
    Griddrucken2->Ausdruck2->Print();
  }
}

// Acts on the global Druckdialog, not on this.
void TDruckdialog::CancelClick(QObject*) {
  if (Druckdialog != nullptr) Druckdialog->CloseDialog();
}

// While a direct child dialog is visible, closing waits: a one-time connection calls CloseDialog
// again when that dialog finishes, and that call checks the remaining children before rejecting.
void TDruckdialog::CloseDialog() {
  // A preview opened from here keeps the dialog until it has closed: the
  // dialog's controls are what the preview's report reads when it prints.
  for (QDialog* window : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    if (window->isWindow() && window->isVisible()) {
      connect(window, &QDialog::finished, this, &TDruckdialog::CloseDialog,
              Qt::SingleShotConnection);
      return;
    }
  }
  QDialog::reject();
}

// Escape and the close button reach reject, so they go through the same wait as Cancel.
void TDruckdialog::reject() {
  CloseDialog();
}

bool TDruckdialog::RowRange() const {
  return Zeilen->isChecked();
}

int TDruckdialog::FirstRow() const {
  return ReadRowNumber(Von_Zeile->text());
}

int TDruckdialog::LastRow() const {
  return ReadRowNumber(Bis_Zeile->text());
}

bool TDruckdialog::GridLines() const {
  return Gitter_an_aus->isChecked();
}

bool TDruckdialog::HeadingsOnEveryPage() const {
  return Ueberschrift->isChecked();
}

bool TDruckdialog::PageFooter() const {
  return Seiten->isChecked();
}

// PageHeader follows the Dateiname box, and PageFooter follows the Seiten box.
bool TDruckdialog::PageHeader() const {
  return Dateiname->isChecked();
}

// When a report's run ends, the global dialog closes as soon as CloseDialog allows.
void TDruckdialog::PrintRunEnded() {
  if (Druckdialog != nullptr) Druckdialog->CloseDialog();
}

namespace {

// clang-format off
const TCaption kPrintDialogTexts[] = {
    {"Druckdialog", {"Druck Einstellungen", "Printing options"}},
    {"GroupBox1", {"Liste", "List"}},
    {"Lange_liste", {"Komplette Liste", "Complete list"}},
    {"Kurze_liste", {"Kurze Liste", "Short list"}},
    {"Zeilen", {"Zeilen von:", "Lines from"}},
    {"Label1", {"bis", "to"}},
    {"GroupBox2", {"Optionen", "Options"}},
    {"Gitter_an_aus", {"Gitter an/aus", "Grid on/off"}},
    {"Ueberschrift", {"\xDC" "berschrift an/aus", "Header on/off"}},
    {"Seiten", {"Seiten Nummer", "Page number"}},
    {"Dateiname", {"Dateiname", "File name"}},
    {"Preview", {"Vorschau", "Preview"}},
    {"Print", {"Drucken", "Print"}},
    {"Cancel", {"Abbrechen", "Cancel"}},
};
// clang-format on

void SetPrintDialogTexts(int language) {
  // The captions go to the global dialog only; before it exists, nothing changes.
  if (Druckdialog == nullptr) return;
  SetCaptions(*Druckdialog, kPrintDialogTexts, language);
}

}  // namespace

void SetPrintDialogTextsGerman() {
  SetPrintDialogTexts(1);
}

void SetPrintDialogTextsEnglish() {
  SetPrintDialogTexts(2);
}
