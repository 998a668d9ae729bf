// Suchen: the search dialog. It finds the next channel whose name, or whose
// frequency, contains the typed text, in the grid the active list window
// shows, and selects that row.
//
// The dialog's title is its mode: "Name" searches the name column,
// "Frequenz" or "Frequency" the frequency column; the name and frequency
// search commands set it through their caption routines and show the dialog.
// A search hides the dialog and goes on with find next (F3) from the row
// after the hit until the end of the list, where the user is asked whether to
// start a new search. Matching is byte for byte on the cells' own text: letter
// case counts and nothing is trimmed.
//
// The grid scrolls only now and then: rows examined since the last scroll are
// counted, and only once 20 or more have been examined does a hit become the
// top row; a nearer hit is selected where it stands.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TSuchen_Form : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog; sets Suchen_Form to itself first.
  explicit TSuchen_Form(QWidget* owner = nullptr);

  QLineEdit* SuchFeld;  // the search text
  QPushButton* SuchButton;
  QPushButton* ExitButton;
  // Find next: lies beneath SuchButton, unseen, but the tab key reaches it.
  QPushButton* WSuchButton;

  // The grid row the next scan starts at: after a hit the row below it;
  // showing the dialog and Exit set it back to 1. One for all list windows.
  int SearchStartRow = 1;
  // Rows examined since a search last scrolled a grid; only a scroll resets it.
  int ScannedRowCount = 0;

  // The search: from SearchStartRow in the mode's column.
  void SuchButtonClick(QObject* sender = nullptr);
  // Find next (also the main window's Weitersuchen): the search with the
  // text the hidden dialog still holds.
  void WSuchButtonClick(QObject* sender = nullptr);
  // Exit: hides the dialog, shows the last hit (else row 1) at the top and
  // starts the next search from row 1 with an empty field.
  void ExitButtonClick(QObject* sender = nullptr);
  // Enter runs the search, Escape runs Exit; key is set to 0 when taken.
  void SuchFeldKeyPress(QObject* sender, char& key);
  // Runs each time the dialog goes from hidden to shown: a search from row 1.
  void FormShow(QObject* sender = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The column the title selects: the name, the frequency, or 0 for none.
  int SearchedColumn() const;
  // Runs the main window's search command of the dialog's mode.
  void ReopenInMode();
};

extern TSuchen_Form* Suchen_Form;

// The dialog's title and button captions, for a search by name or by frequency.
void SetNameSearchTextsGerman();
void SetNameSearchTextsEnglish();
void SetFrequencySearchTextsGerman();
void SetFrequencySearchTextsEnglish();
