// Druck_dialog: the print options dialog. The user picks one of the two list
// reports (complete or short list), maybe a range of grid rows, and four
// layout options, then previews or prints.
//
// Each press of the list window's print button creates a new dialog, shown
// modal and never freed before the program ends; Druckdialog points to the
// newest. Creating it takes the row range (the selection) and the list kind
// from the list window; showing it applies the texts of the language. The
// dialog stays open while a report runs, since the reports read its controls
// row by row (it is their TPrintOptions); a preview leaves it open and
// usable, the end of a print closes it, once the preview it came from (if
// any) has closed.
//
// The range fields take digits and backspace only and are checked when they
// lose the focus: a first row outside 1 to 2000, or a last row outside it or
// below the first row, empties the field and takes the focus back to it.
#pragma once

#include "printing/PrintOptions.h"
#include "printing/PrintedList.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDruckdialog : public QDialog, public TPrintOptions {
  Q_OBJECT

 public:
  // Builds the dialog over owner (not shown yet); runs FormCreate on the list
  // window that activeList finds.
  TDruckdialog(QWidget* owner, TPrintedListFinder activeList);

  QGroupBox* GroupBox1;
  QLabel* Label2;  // "TV" or "Radio"
  QCheckBox* Lange_liste;
  QCheckBox* Kurze_liste;
  QCheckBox* Zeilen;
  QLineEdit* Von_Zeile;
  QLabel* Label1;
  QLineEdit* Bis_Zeile;
  QGroupBox* GroupBox2;
  QCheckBox* Gitter_an_aus;
  QCheckBox* Ueberschrift;
  QCheckBox* Seiten;
  QCheckBox* Dateiname;
  QPushButton* Preview;
  QPushButton* Print;
  QPushButton* Cancel;

  // The list window printing works on now (see PrintedList.h), or null.
  TPrintedList* ActiveList() const;

  void FormCreate(QObject* sender = nullptr);
  void FormShow(QObject* sender = nullptr);
  void Lange_listeClick(QObject* sender = nullptr);
  void Kurze_listeClick(QObject* sender = nullptr);
  void ZeilenClick(QObject* sender = nullptr);
  void Von_ZeileExit(QObject* sender = nullptr);
  void Bis_ZeileExit(QObject* sender = nullptr);
  void PreviewClick(QObject* sender = nullptr);
  void PrintClick(QObject* sender = nullptr);
  void CancelClick(QObject* sender = nullptr);

  // Closes the dialog; while a window opened from it (the preview) is still
  // up, as soon as that window has closed. The close box and Escape do the same.
  void CloseDialog();
  void reject() override;

  // What a running report reads: the controls as they are now. The end of a
  // run to the printer closes the dialog held in Druckdialog.
  bool RowRange() const override;
  int FirstRow() const override;
  int LastRow() const override;
  bool GridLines() const override;
  bool HeadingsOnEveryPage() const override;
  bool PageFooter() const override;
  bool PageHeader() const override;
  void PrintRunEnded() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateListBox();
  void CreateOptionsBox();

  TPrintedListFinder activeList_;
};

// The most recently created print options dialog.
extern TDruckdialog* Druckdialog;

// A range field's number: leading blanks, one sign and the leading digits;
// 0 when there are no leading digits.
int ReadRowNumber(const QString& text);

// The dialog's texts in German and English, written into Druckdialog.
void SetPrintDialogTextsGerman();
void SetPrintDialogTextsEnglish();
