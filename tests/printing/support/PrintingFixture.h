// PrintingFixture: the print options dialog and the list reports as a user
// meets them, without the editor.
//
// A list window of the test's own (FakeListWindow) stands in for the
// editor's: a TV and a radio grid with the German header row, a caption and
// the PrintRow field. The reports can also run without a dialog, on options
// of the test's own (FakePrintOptions). The application runs in test mode,
// so the modal dialog and the preview window are shown without blocking, and
// the printer is a PDF file of the test's own folder.
#pragma once

#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "printing/PrintOptions.h"
#include "printing/PrintedList.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QToolButton;
class TDruckdialog;
class TQRPreview;

class FakeListWindow : public TPrintedList {
 public:
  FakeListWindow();

  TStringGrid Programmliste{15, 2000, "Programmliste"};
  TStringGrid R_Programmliste{15, 2000, "R_Programmliste"};
  QString Caption = "liste.txt";
  int PrintRow = 0;
  int Language = 1;

  // Shows the radio grid (true) or the TV grid.
  void ShowRadio(bool radio);

  const TStringGrid& PrintedGrid() const override;
  const TStringGrid& HeadingGrid() const override;
  QString PrintedCaption() const override { return Caption; }
  int& PrintRowField() override { return PrintRow; }
  int PrintLanguage() const override { return Language; }
};

// The print options as plain values; counts the ends of runs to the printer.
class FakePrintOptions : public TPrintOptions {
 public:
  bool Range = false;
  int First = 0;
  int Last = 0;
  bool Lines = false;
  bool EveryPage = false;
  bool Footer = false;
  bool Header = false;
  int PrintRunsEnded = 0;

  bool RowRange() const override { return Range; }
  int FirstRow() const override { return First; }
  int LastRow() const override { return Last; }
  bool GridLines() const override { return Lines; }
  bool HeadingsOnEveryPage() const override { return EveryPage; }
  bool PageFooter() const override { return Footer; }
  bool PageHeader() const override { return Header; }
  void PrintRunEnded() override { ++PrintRunsEnded; }
};

// Which of the two list reports a test runs.
enum class TListKind { Complete, Short };

class PrintingFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new print options dialog for list_, stored in Druckdialog and shown
  // as the print button shows it; returns it.
  TDruckdialog* OpenDialog();
  // The preview window left open by the newest Preview, or null.
  static TQRPreview* OpenPreview();

  // Writes a complete channel named name into a grid row.
  static void SetChannel(TStringGrid& grid, int row, const std::string& name);
  // Channels "<prefix><row>" in every row of first to last.
  static void SetChannels(TStringGrid& grid, int first, int last, const std::string& prefix);

  // Clicks a button of a preview window's tool bar. A window too narrow for
  // the whole bar (on a small screen) hides the last buttons in the bar's
  // extension menu: it is widened first, as its user would.
  static void ClickPreviewButton(TQRPreview* preview, QToolButton* button);

  // Presses Print in the dialog and gives the printed pages' texts.
  QStringList PrintedPages();

  // Without a dialog: a new report of the kind over list_ and options_,
  // printed (the printed pages' texts) or previewed (the preview window).
  QStringList PrintReport(TListKind kind = TListKind::Complete);
  TQRPreview* PreviewReport(TListKind kind = TListKind::Complete);

  std::vector<TShownRecord> Boxes() const;

  QTemporaryDir dir_;
  TestApplication app_;
  QString pdf_;                     // the printer
  std::unique_ptr<QWidget> owner_;  // the main window the dialogs belong to
  FakeListWindow list_;
  FakePrintOptions options_;
};

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// The running numbers and names of the channel rows in a page's text, in
// the order printed ("1 Sender1", ...).
QStringList PrintedRows(const QString& pageText);
