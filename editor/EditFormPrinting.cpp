// The list window's print button, and what the print options dialog and the
// list reports read of the window.
#include "editor/MDIEdit.h"

#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "printing/Druck_dialog.h"

void TEditForm::SpeedBtPrintClick(QObject*) {
  // Each press makes a new dialog; the earlier ones stay with the main window.
  Druckdialog = new TDruckdialog(
      FrameForm, [] { return static_cast<TPrintedList*>(FrameForm->ActiveEditor()); });
  Application->ShowModal(*Druckdialog);
}

const TStringGrid& TEditForm::PrintedGrid() const {
  // The grid the user sees, as the window's components say.
  return R_Programmliste->isHidden() ? *Programmliste : *R_Programmliste;
}

const TStringGrid& TEditForm::HeadingGrid() const {
  return *Programmliste;
}

QString TEditForm::PrintedCaption() const {
  return Caption();
}

int& TEditForm::PrintRowField() {
  return PrintRow;
}

int TEditForm::PrintLanguage() const {
  return FrameForm->Language;
}
