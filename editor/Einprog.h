// Einprog: the channel properties dialog. Every field of one channel in its
// own control, checked when it is left, and written back by Accept. Created
// once at start-up; a double click on a row fills it and shows it modeless.
//
// The dialog writes only to the row it was filled from: it remembers the list
// window, the grid and the row. Accept writes the fields there, the FAV and
// QIV boxes write their flags there at once (and mark the window as changed).
// When that grid's rows are rearranged (inserted, deleted, moved, sorted, the
// list replaced) or the window goes away, the dialog closes as after Cancel,
// so it never writes into a row that now holds another channel.
//
// The dialog keeps its own copy of the row as it was filled, the backup row:
// Reset and every refused field take their values from it, whatever the row
// clipboard or a drag did meanwhile.
//
// Enter moves to the next control (a focused button is pressed instead),
// Escape cancels; number fields take only digits, lists ignore typed keys,
// and setting a check box from code runs its click handler as a click does.
// Cancel and Reset run no field's check, so a refused value never keeps the
// user from them; Accept and the other controls check the field left.
#pragma once

#include "programlist/CellGrid.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditForm;
class TStringGrid;

class TPr_Form : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog with its designed (German) texts; sets Pr_Form
  // to itself first.
  explicit TPr_Form(QWidget* owner = nullptr);

  // --- components, in tab order ---------------------------------------------
  QLineEdit* Edit1;                           // 1 channel name
  QComboBox* ComboBox1;                       // 2 satellite
  QLineEdit* Edit3;                           // 3 frequency (MHz)
  QComboBox* ComboBox2;                       // 4 polarity
  QComboBox* ComboBox3;                       // 5 symbol rate (typed or picked)
  QComboBox* ComboBox4;                       // 6 FEC
  QLineEdit *Edit7, *Edit8, *Edit9, *Edit10;  // 7 service ID to 10 video PID
  QCheckBox* CheckBox1;                       // 11 FAV
  QCheckBox* CheckBox2;                       // 12 QIV
  QLineEdit* Edit11;                          // 13 bouquet number
  QLineEdit* Edit12;                          // 14 bouquet name
  QPushButton* Button1;                       // accept
  QPushButton* Button3;                       // reset
  QPushButton* Button2;                       // cancel
  // The fields' captions, in the order of the fields above (no label for the
  // check boxes).
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
      *Label11, *Label12;

  // Fills the controls from a row of grid in window, after applying the texts
  // of the language, and from now on writes there. The caption becomes the
  // row's number, a colon and its name.
  void FillFrom(TEditForm& window, TStringGrid& grid, int row);
  // Shows the dialog beside the other windows, in front.
  void ShowModeless();

  // The grid and row the dialog writes to; null when there is none (never
  // filled, or closed because the rows moved or the window went away).
  TStringGrid* TargetGrid() const;
  int TargetRow() const { return row_; }
  // The row as it was filled, 15 cells (column 0 unused).
  const programlist::CellRow& BackupRow() const { return backup_; }

  // --- event handlers -------------------------------------------------------
  void Button1Click(QObject* sender = nullptr);
  void Button2Click(QObject* sender = nullptr);
  void Button3Click(QObject* sender = nullptr);
  void CheckBox1Click(QObject* sender = nullptr);
  void CheckBox2Click(QObject* sender = nullptr);
  void Edit1Exit(QObject* sender = nullptr);
  void Edit3Exit(QObject* sender = nullptr);
  void ComboBox3Exit(QObject* sender = nullptr);
  void Edit7Exit(QObject* sender = nullptr);
  void Edit8Exit(QObject* sender = nullptr);
  void Edit9Exit(QObject* sender = nullptr);
  void Edit10Exit(QObject* sender = nullptr);
  void Edit11Exit(QObject* sender = nullptr);
  void Edit12Exit(QObject* sender = nullptr);
  // Sees every typed character before the focused control: a carriage
  // return is dropped (key becomes 0) and the focus moves on.
  void FormKeyPress(QObject* sender, QChar& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void LayOut();
  void BindEvents();
  // The fields' exit checks, key filters and Enter (EinprogChecks.cpp).
  void BindChecks();
  // Puts a row's cells (columns 1 to 14) into the controls; after each
  // control is set, saved(column) runs (the fill backs the cell up there).
  template <typename Saved>
  void ShowCells(const programlist::CellRow& cells, Saved saved);
  // Writes a flag cell of the target row; a change marks its window.
  void WriteFlag(int column, const char* text);
  // Whether field still holds the text it was filled with (the backup cell
  // of column); such a text passes every exit check.
  bool Untouched(const QLineEdit* field, int column) const;
  // The exit check of a number field: its text unchanged, or its value (0 for
  // an empty text) in [min, max]; else the label's caption and message 7, the
  // backup cell's text back and the focus too. control is the field or the
  // list holding it.
  void CheckNumber(QWidget* control, QLineEdit* field, int column, const QLabel* label, int min,
                   int max);
  // The exit check of a name field: its text unchanged or at most 32
  // characters, else message 8.
  void CheckName(QLineEdit* field, int column);
  // Closes as Cancel does and forgets the target (its rows moved, or its
  // window went away).
  void CloseAsCancel();

  QPointer<TEditForm> window_;
  QPointer<TStringGrid> grid_;
  int row_ = 0;
  programlist::CellRow backup_;
  QMetaObject::Connection rowsWatch_;
  QMetaObject::Connection windowWatch_;
  bool placed_ = false;
};

extern TPr_Form* Pr_Form;

// The dialog's captions (labels, check boxes, buttons) in German or English;
// its title is the row's, set by each fill.
void SetPropertiesTextsGerman();
void SetPropertiesTextsEnglish();
