// FileDialogs: the open and save dialogs as the forms hold them: a filter, a
// default extension and a file name that Execute() fills.
//
// Both go through the application object, so a test answers them like any
// message box (Application.h).
#pragma once

#include <QString>

struct TOpenDialog {
  QString Filter;    // Qt form: "Text files (*.txt);;All files (*)"
  QString FileName;  // preset before Execute, the chosen path after it

  // Shows the dialog; true with FileName set when the user chose a file,
  // false (FileName unchanged) when cancelled.
  bool Execute();
};

struct TSaveDialog {
  QString Filter;
  QString DefaultExt;  // added (with a dot) to a name typed without extension
  QString FileName;

  // As TOpenDialog::Execute.
  bool Execute();
};
