// The main window's commands on the active list window: rows, FAV and QIV,
// the dialogs, TV and radio, the column views and the settings items.
#include "editor/MDIFrame.h"

#include "editor/CaptionTables.h"
#include "editor/ColumnViews.h"
#include "editor/ListeLaden.h"
#include "editor/MDIEdit.h"
#include "editor/SettingsFile.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ValueTables.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using programlist::kFlagNo;
using programlist::kFlagYes;

void TFrameForm::Cut1Click(QObject*) {
  CutRows();
}
void TFrameForm::Copy1Click(QObject*) {
  CopyRows();
}
void TFrameForm::Paste1Click(QObject*) {
  PasteRows();
}
void TFrameForm::Delete1Click(QObject*) {
  DeleteRows();
}

void TFrameForm::RS_232Click(QObject*) {
  ApplyTexts(SetTransferTextsGerman, SetTransferTextsEnglish);
  GetChanload->show();
  GetChanload->raise();
  GetChanload->activateWindow();
}

namespace {

// Shows a modeless dialog, or brings it to the front when it is open.
void ShowModeless(QDialog* dialog) {
  if (dialog->isVisible()) dialog->raise();
  dialog->show();
  dialog->activateWindow();
}

// The search dialog in the mode its caption routine gives it.
void ShowSearch() {
  ShowModeless(Suchen_Form);
  Suchen_Form->SuchFeld->setFocus();
}

}  // namespace

void TFrameForm::NamesuchenClick(QObject*) {
  ApplyTexts(SetNameSearchTextsGerman, SetNameSearchTextsEnglish);
  ShowSearch();
}

void TFrameForm::FrequenzsuchenClick(QObject*) {
  ApplyTexts(SetFrequencySearchTextsGerman, SetFrequencySearchTextsEnglish);
  ShowSearch();
}

void TFrameForm::WeitersuchenClick(QObject*) {
  Suchen_Form->WSuchButtonClick(Suchen_Form->WSuchButton);
}

void TFrameForm::Sortierennach1Click(QObject*) {
  ApplyTexts(SetSortTextsGerman, SetSortTextsEnglish);
  ShowModeless(Sortieren);
}

void TFrameForm::SetFavQiv(const char* fav, const char* qiv) {
  TEditForm* window = ActiveEditor();
  if (window == nullptr) return;
  TStringGrid* grid = window->VisibleGrid();
  const TGridRect rows = grid->Selection();
  for (int row = rows.Top; row <= rows.Bottom; ++row) {
    if (fav != nullptr) grid->SetCells(programlist::colFav, row, fav);
    if (qiv != nullptr) grid->SetCells(programlist::colEpg, row, qiv);
  }
  // A changed cell is a change: closing must ask before it is lost.
  window->Tag = 1;
}

// None of the four leaves QIV on where FAV is off.
void TFrameForm::FAV1_AnClick(QObject*) {
  SetFavQiv(kFlagYes, nullptr);
}
void TFrameForm::FAV1_AusClick(QObject*) {
  SetFavQiv(kFlagNo, kFlagNo);
}
void TFrameForm::EPG1_AnClick(QObject*) {
  SetFavQiv(kFlagYes, kFlagYes);
}
void TFrameForm::EPG1_AusClick(QObject*) {
  SetFavQiv(nullptr, kFlagNo);
}

void TFrameForm::TVClick(QObject*) {
  ShowListKind(1);
}
void TFrameForm::RadioClick(QObject*) {
  ShowListKind(2);
}

void TFrameForm::ShowListKind(int kind) {
  TV->setChecked(kind == 1);
  Radio->setChecked(kind == 2);
  TEditForm* window = ActiveEditor();
  if (window == nullptr) return;
  CurrentEditor = window;
  (kind == 1 ? window->SpeedBtTV : window->SpeedBtR)->SetDown(true);
  window->ListKind = kind;
  // The grids are found by their names, as the window's components.
  auto* shown = window->findChild<TStringGrid*>(kind == 1 ? "Programmliste" : "R_Programmliste");
  auto* hidden = window->findChild<TStringGrid*>(kind == 1 ? "R_Programmliste" : "Programmliste");
  hidden->hide();
  shown->show();
}

void TFrameForm::LonglistClick(QObject*) {
  ShowAllColumns();
  Longlist->setChecked(true);
  Shortlist->setChecked(false);
  if (TEditForm* window = ActiveEditor()) window->ColumnView = 1;
}

void TFrameForm::ShortlistClick(QObject*) {
  ShowStandardColumns();
  Shortlist->setChecked(true);
  Longlist->setChecked(false);
  if (TEditForm* window = ActiveEditor()) window->ColumnView = 2;
}

// The menu flips an item's tick by itself before the handler runs; the
// handlers set both ticks first, so the pair keeps exactly one ticked
// whatever becomes of the rest.
void TFrameForm::Einstellungenspeichern1Click(QObject*) {
  Einstellungenspeichern1->setChecked(true);
  Einstellungenautomatischspeichern1->setChecked(false);
  // Asked for in so many words: a failure is told again, however often.
  SettingsWriteFailed = false;
  SaveSettings();
}

void TFrameForm::Einstellungenautomatischspeichern1Click(QObject*) {
  Einstellungenautomatischspeichern1->setChecked(true);
  Einstellungenspeichern1->setChecked(false);
}
