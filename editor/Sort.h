// Sort: sorting the active list window by one of eight columns, from the
// sort dialog's buttons or from a click on a column header (both run the
// same handlers).
//
// The grid the window shows is reordered by the key column (see
// programlist/SortRecords.h for the order); the other grid only gets its row
// numbers rewritten. Every sort marks the list as modified, even one that
// moved nothing. The dialog is a narrow column of eight buttons, shown
// modeless by the Edit menu's sort item and closed (hidden) by its close box;
// it keeps nothing of its own: each button acts on the list window active at
// the moment of the click.
#pragma once

#include <QDialog>

class QPushButton;

class TSortieren : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog; sets Sortieren to itself first.
  explicit TSortieren(QWidget* owner = nullptr);

  // From top to bottom; the tab order differs (Satellit, Progammname,
  // Frequenz, FAV, EPG, ServiceID, BNum, BNam).
  QPushButton* Satellit;
  QPushButton* Progammname;
  QPushButton* Frequenz;
  QPushButton* ServiceID;
  QPushButton* FAV;
  QPushButton* EPG;
  QPushButton* BNum;
  QPushButton* BNam;

  // Each sorts by its column and sets the active list window's modified flag.
  void ProgammnameClick(QObject* sender = nullptr);
  void SatellitClick(QObject* sender = nullptr);
  void FrequenzClick(QObject* sender = nullptr);
  void ServiceIDClick(QObject* sender = nullptr);
  void FAVClick(QObject* sender = nullptr);
  void EPGClick(QObject* sender = nullptr);
  void BNumClick(QObject* sender = nullptr);
  void BNamClick(QObject* sender = nullptr);

 private:
  QPushButton* NewButton(const char* name, int top);
  void SortAndMark(int key);
};

extern TSortieren* Sortieren;

// Sorts the grid the active list window shows by column key, the others of
// the eight sortable columns following in the given order (they fill the
// sort record's fields 3, 4, 8, 12, 13, 14 and 15), and renumbers the
// window's other grid. Does nothing without an active list window.
void SortByColumn(int key, int second, int third, int fourth, int fifth, int sixth, int seventh,
                  int eighth);

// The dialog's button captions; its title stays empty.
void SetSortTextsGerman();
void SetSortTextsEnglish();
