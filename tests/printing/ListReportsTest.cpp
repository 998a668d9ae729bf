// The complete list and the short list as a reader of the printout sees
// them: printed into the PDF file that stands in for the printer and read
// back with the poppler tools, or, for the lines, looked at in the recorded
// drawing and in a rendered page. The reports run on options of the test's
// own; the last test runs them from the print options dialog.
#include "printing/Druck_dialog.h"
#include "printing/Grid_drucken1.h"
#include "printing/Grid_drucken2.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportPrinter.h"
#include "programlist/ChannelColumn.h"
#include "tests/printing/support/PrintingFixture.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

using ListReportTest = PrintingFixture;

const QStringList kCompleteHeadings = {"N",         "Programmname", "Satellit",   "Frequenz",
                                       "Polarität", "Symbolrate",   "FEC",        "Service-ID",
                                       "PCR-PID",   "A-PID",        "V-PID",      "FAV",
                                       "QIV",       "Bouquetnr.",   "Bouquetname"};
const QStringList kShortHeadings = {"N",         "Programmname", "Satellit",  "Frequenz",
                                    "Polarität", "Symbolrate",   "Service-ID"};

// The headings of the first line of a page's text that holds
// "Programmname", as far as they come in the given order; narrow cells may
// run into their neighbours, so they are looked up, not split.
QStringList HeadingWords(const QString& pageText, const QStringList& headings) {
  for (const QString& line : pageText.split('\n')) {
    if (!line.contains("Programmname")) continue;
    QStringList found;
    qsizetype at = 0;
    for (const QString& heading : headings) {
      at = line.indexOf(heading, at);
      if (at < 0) break;
      found << heading;
      at += heading.size();
    }
    return found;
  }
  return {};
}

void SetRange(FakePrintOptions& options, int first, int last) {
  options.Range = true;
  options.First = first;
  options.Last = last;
}

// The texts of the running-number cells (left edge 10 mm) of prepared pages.
QStringList NumbersOf(const TQRPreparedReport& pages) {
  QStringList numbers;
  for (int i = 0; i < pages.PageCount(); ++i) {
    for (const TQRDrawItem& item : pages.Page(i).Items) {
      if (item.Type == TQRDrawItem::Kind::Text && qFuzzyCompare(item.Rect.left(), 10.0) &&
          item.Text != "N")
        numbers << item.Text;
    }
  }
  return numbers;
}

TEST_F(ListReportTest, CompleteListNumbersItsRowsWithoutGapsUnderItsHeadings) {
  for (int row : {1, 2, 4, 7}) SetChannel(list_.Programmliste, row, "Sender" + std::to_string(row));
  const QStringList pages = PrintReport();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(HeadingWords(pages[0], kCompleteHeadings), kCompleteHeadings);
  EXPECT_EQ(PrintedRows(pages[0]),
            (QStringList{"1 Sender1", "2 Sender2", "3 Sender4", "4 Sender7"}));
  // Every column of a row, the degree sign of the satellite included.
  const QRegularExpression row4(
      "4\\s+Sender7\\s+Astra 19,2° O\\s+11836\\s+horizontal\\s+27500\\s+3/4\\s+28106\\s+101\\s+"
      "102\\s+101\\s+ja\\s+nein\\s+7\\s+Paket A");
  EXPECT_TRUE(row4.match(pages[0]).hasMatch()) << pages[0].toStdString();
  const QSizeF size = PdfPageSize(pdf_);
  EXPECT_NEAR(size.width(), 841.9, 1);  // A4 landscape
  EXPECT_NEAR(size.height(), 595.3, 1);
  EXPECT_EQ(options_.PrintRunsEnded, 1);  // what closes the dialog
}

TEST_F(ListReportTest, ARangeOffersExactlyItsRows) {
  SetChannels(list_.Programmliste, 1, 20, "Sender");
  struct Case {
    int first;
    int last;
    QStringList rows;
  };
  const Case cases[] = {
      {5,
       12,
       {"1 Sender5", "2 Sender6", "3 Sender7", "4 Sender8", "5 Sender9", "6 Sender10", "7 Sender11",
        "8 Sender12"}},
      {12, 12, {"1 Sender12"}},
      {13, 12, {}},
      {1999, 2000, {}},  // past the channels: nothing, and no failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
    SetRange(options_, c.first, c.last);
    const QStringList pages = PrintReport();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(PrintedRows(pages[0]), c.rows);
    EXPECT_EQ(HeadingWords(pages[0], kCompleteHeadings),
              kCompleteHeadings);  // the page is there all the same
  }
  // Unchecked, the range is ignored.
  SetRange(options_, 5, 6);
  options_.Range = false;
  EXPECT_EQ(PrintedRows(PrintReport().value(0)).size(), 20);
}

TEST_F(ListReportTest, TheRadioListIsPrintedUnderTheSameHeadings) {
  SetChannels(list_.Programmliste, 1, 3, "Fernsehen");
  SetChannels(list_.R_Programmliste, 1, 2, "Radio");
  list_.R_Programmliste.SetCells(1, 0, "anders");  // headings come from the TV grid
  list_.ShowRadio(true);
  const QStringList pages = PrintReport();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(HeadingWords(pages[0], kCompleteHeadings), kCompleteHeadings);
  EXPECT_EQ(PrintedRows(pages[0]), (QStringList{"1 Radio1", "2 Radio2"}));
}

TEST_F(ListReportTest, ShortListShowsItsSevenColumnsOnPortrait) {
  SetChannels(list_.Programmliste, 1, 2, "Sender");
  const QStringList pages = PrintReport(TListKind::Short);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(HeadingWords(pages[0], kShortHeadings), kShortHeadings);
  const QRegularExpression row(
      "2\\s+Sender2\\s+Astra 19,2° O\\s+11836\\s+horizontal\\s+27500\\s+28106\\s*\\n");
  EXPECT_TRUE(row.match(pages[0]).hasMatch()) << pages[0].toStdString();
  for (const char* absent : {"3/4", "Paket", "FEC", "nein"}) {
    EXPECT_FALSE(pages[0].contains(absent)) << absent;
  }
  const QSizeF size = PdfPageSize(pdf_);
  EXPECT_NEAR(size.width(), 595.3, 1);  // A4 portrait
  EXPECT_NEAR(size.height(), 841.9, 1);
}

TEST_F(ListReportTest, HeaderFooterAndHeadingsOnEveryPageOrOnce) {
  SetChannels(list_.Programmliste, 1, 100, "Sender");
  list_.Caption = "meine liste.txt";
  options_.Footer = true;
  options_.Header = true;
  options_.EveryPage = true;
  QStringList pages = PrintReport();
  ASSERT_EQ(pages.size(), 3);  // 36 rows to a page under header and headings
  const QRegularExpression footer("\\d{1,2}:\\d{2}.*\\s(\\d+)\\s*$");
  int printed = 0;
  for (int i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(pages[i].trimmed().startsWith("meine liste.txt")) << pages[i].toStdString();
    EXPECT_EQ(HeadingWords(pages[i], kCompleteHeadings), kCompleteHeadings);
    const QRegularExpressionMatch match = footer.match(pages[i]);
    ASSERT_TRUE(match.hasMatch()) << pages[i].toStdString();
    EXPECT_EQ(match.captured(1).toInt(), i + 1);
    printed += PrintedRows(pages[i]).size();
  }
  EXPECT_EQ(printed, 100);
  EXPECT_EQ(PrintedRows(pages[0]).size(), 36);

  // Headings once, no header, no footer: even the child band's headings stay
  // away when the page header is printed and suppressed.
  options_ = FakePrintOptions();
  pages = PrintReport();
  ASSERT_EQ(pages.size(), 3);  // 37 rows on the first page, 38 on the others
  EXPECT_EQ(HeadingWords(pages[0], kCompleteHeadings), kCompleteHeadings);
  EXPECT_EQ(PrintedRows(pages[0]).size(), 37);
  for (int i = 0; i < pages.size(); ++i) {
    EXPECT_FALSE(pages[i].contains("meine liste.txt"));
    EXPECT_FALSE(footer.match(pages[i]).hasMatch());
    if (i > 0) {
      EXPECT_TRUE(HeadingWords(pages[i], kCompleteHeadings).isEmpty());
    }
  }

  // Headings on every page without the header itself.
  options_ = FakePrintOptions();
  options_.EveryPage = true;
  pages = PrintReport();
  ASSERT_EQ(pages.size(), 3);  // 37 rows to a page under the headings
  for (const QString& page : pages)
    EXPECT_EQ(HeadingWords(page, kCompleteHeadings), kCompleteHeadings);
}

TEST_F(ListReportTest, GridLinesFollowTheirOption) {
  SetChannels(list_.Programmliste, 1, 3, "Sender");
  // Lines of one prepared page, counted by direction.
  auto lines = [](const TQRPage& page) {
    std::pair<int, int> across_down{0, 0};
    for (const TQRDrawItem& item : page.Items) {
      if (item.Type != TQRDrawItem::Kind::Line) continue;
      (item.Rect.height() == 0 ? across_down.first : across_down.second)++;
    }
    return across_down;
  };
  for (bool gridOn : {true, false}) {
    for (bool everyPage : {false, true}) {
      SCOPED_TRACE(std::string(gridOn ? "grid" : "no grid") + (everyPage ? ", every page" : ""));
      options_.Lines = gridOn;
      options_.EveryPage = everyPage;
      TQRPreview* preview = PreviewReport();
      ASSERT_NE(preview, nullptr);
      const auto [across, down] = lines(preview->Pages().Page(0));
      if (!gridOn) {
        EXPECT_EQ(across + down, 0);
      } else if (!everyPage) {
        // Headings boxed (top, bottom) and divided (left of each cell, both
        // band edges); each row a line below, left of each cell, at the right.
        EXPECT_EQ(across, 2 + 3);
        EXPECT_EQ(down, 15 + 2 + 3 * (15 + 1));
      } else {
        // Headings: a line above and left of every cell, right of the last.
        EXPECT_EQ(across, 15 + 3);
        EXPECT_EQ(down, 15 + 1 + 3 * (15 + 1));
      }
      ClickPreviewButton(preview, preview->CloseButton);
    }
  }

  // And on paper: a line across the page with the grid, none without.
  for (bool gridOn : {true, false}) {
    options_ = FakePrintOptions();
    options_.Lines = gridOn;
    PrintReport();
    const QImage page = PdfPageImage(pdf_, 1, 50);
    ASSERT_FALSE(page.isNull());
    const int bandWidth = qRound(277.0 / 25.4 * 50);
    if (gridOn) {
      EXPECT_GT(LongestDarkRun(page, Qt::Horizontal), bandWidth * 9 / 10);
      EXPECT_GT(LongestDarkRun(page, Qt::Vertical), 20);
    } else {
      EXPECT_LT(LongestDarkRun(page, Qt::Horizontal), bandWidth / 10);
      EXPECT_LT(LongestDarkRun(page, Qt::Vertical), 10);
    }
  }
}

TEST_F(ListReportTest, EveryRunNumbersFromOne) {
  SetChannels(list_.Programmliste, 1, 5, "Sender");
  const QStringList oneToFive = {"1", "2", "3", "4", "5"};
  for (int run = 0; run < 2; ++run) {
    TQRPreview* preview = PreviewReport();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(NumbersOf(preview->Pages()), oneToFive) << "preview " << run;
    ClickPreviewButton(preview, preview->CloseButton);
  }
  // A preview cut short by a range still leaves the next run at 1.
  SetRange(options_, 2, 3);
  EXPECT_EQ(NumbersOf(PreviewReport()->Pages()), (QStringList{"1", "2"}));
  TQRPreview* shown = OpenPreview();
  ClickPreviewButton(shown, shown->CloseButton);
  options_.Range = false;
  EXPECT_EQ(PrintedRows(PrintReport().value(0)),
            (QStringList{"1 Sender1", "2 Sender2", "3 Sender3", "4 Sender4", "5 Sender5"}));
  EXPECT_EQ(TGriddrucken1::PrintLineNumber, 1);
}

TEST_F(ListReportTest, APrintClosesTheDialogAndAPreviewLeavesItOpen) {
  SetChannels(list_.Programmliste, 1, 5, "Sender");
  TDruckdialog* dialog = OpenDialog();
  dialog->Kurze_liste->setChecked(true);
  ClickOn(dialog->Preview);
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(Griddrucken2, nullptr);
  EXPECT_EQ(Griddrucken1, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // Printing from the preview ends a run to the printer: the dialog goes,
  // but only once the preview has closed too.
  ClickPreviewButton(preview, preview->PrintButton);
  EXPECT_EQ(PrintedRows(PdfPageTexts(pdf_).value(0)).size(), 5);
  EXPECT_TRUE(dialog->isVisible());
  ClickPreviewButton(preview, preview->CloseButton);
  EXPECT_FALSE(dialog->isVisible());

  dialog = OpenDialog();
  ClickOn(dialog->Preview);
  TQRPreview* shown = OpenPreview();
  ClickPreviewButton(shown, shown->CloseButton);
  EXPECT_TRUE(dialog->isVisible());
  ClickOn(dialog->Print);
  EXPECT_FALSE(dialog->isVisible());

  // The dialog stays usable beside a preview: a second one opens, and Cancel
  // closes the dialog only once no preview is left.
  dialog = OpenDialog();
  ClickOn(dialog->Preview);
  TGriddrucken1* firstReport = Griddrucken1;
  // The window manager may have made the first preview the active window by
  // the time the dialog is clicked again: the second still belongs to the
  // dialog, not to the first preview, and outlives it.
  QApplication::setActiveWindow(OpenPreview());
  ClickOn(dialog->Preview);
  EXPECT_NE(Griddrucken1, firstReport);
  QList<TQRPreview*> previews = dialog->findChildren<TQRPreview*>();
  ASSERT_EQ(previews.size(), 2);
  ClickOn(dialog->Cancel);
  EXPECT_TRUE(dialog->isVisible());
  ClickPreviewButton(previews[0], previews[0]->CloseButton);
  EXPECT_TRUE(dialog->isVisible());
  ClickPreviewButton(previews[1], previews[1]->CloseButton);
  EXPECT_FALSE(dialog->isVisible());

  // With no printer and the PDF route declined nothing ran: the dialog stays.
  SetPrinterStandIn(TPrinterStandIn{false, QString()});
  dialog = OpenDialog();
  app_.QueueAnswer(IDCANCEL);
  ClickOn(dialog->Print);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ListReportTest, TheDialogsControlsAreTheOptionsAsTheyAreWhenRead) {
  SetChannels(list_.Programmliste, 1, 20, "Sender");
  TDruckdialog* dialog = OpenDialog();
  const TPrintOptions& options = *dialog;
  struct Control {
    QCheckBox* box;
    bool (TPrintOptions::*option)() const;
  };
  for (const Control& control : {Control{dialog->Zeilen, &TPrintOptions::RowRange},
                                 Control{dialog->Gitter_an_aus, &TPrintOptions::GridLines},
                                 Control{dialog->Ueberschrift, &TPrintOptions::HeadingsOnEveryPage},
                                 Control{dialog->Seiten, &TPrintOptions::PageFooter},
                                 Control{dialog->Dateiname, &TPrintOptions::PageHeader}}) {
    SCOPED_TRACE(control.box->objectName().toStdString());
    control.box->setChecked(true);
    EXPECT_TRUE((options.*control.option)());
    control.box->setChecked(false);
    EXPECT_FALSE((options.*control.option)());
  }
  dialog->Von_Zeile->setText(" +7x");
  dialog->Bis_Zeile->setText("");
  EXPECT_EQ(options.FirstRow(), 7);
  EXPECT_EQ(options.LastRow(), 0);
  // A print from the dialog takes the range as the fields hold it.
  dialog->Zeilen->setChecked(true);
  dialog->Von_Zeile->setText("3");
  dialog->Bis_Zeile->setText("4");
  EXPECT_EQ(PrintedRows(PrintedPages().value(0)), (QStringList{"1 Sender3", "2 Sender4"}));
}

// Saved reports are loaded within bounds taken from the largest report the
// program makes; both reports of full lists with every option, long names and
// a long caption stay within them.
TEST_F(ListReportTest, TheLargestReportsSaveAndLoadBack) {
  SetChannels(list_.Programmliste, 1, 1999, std::string(45, 'W'));
  list_.Caption = QString(255, QChar('W')) + ".txt";
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "complete list" : "short list");
    options_.Lines = options_.EveryPage = options_.Footer = options_.Header = true;
    TGriddrucken1 completeList(nullptr, list_, options_);
    TGriddrucken2 shortList(nullptr, list_, options_);
    const std::unique_ptr<TQRPreparedReport> pages =
        complete ? completeList.Ausdruck1->Prepare() : shortList.Ausdruck2->Prepare();
    ASSERT_GT(pages->PageCount(), 30);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(pages->SaveTo(buffer));
    buffer.seek(0);
    const std::optional<TQRPreparedReport> back = TQRPreparedReport::LoadFrom(buffer);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->PageCount(), pages->PageCount());
  }
}

// A cell far longer than its column: a saved report of such a list loads
// back, through the preview's own buttons, and shows the same pages.
TEST_F(ListReportTest, AReportOfCellsLongerThanTheirColumnsLoadsBack) {
  SetChannels(list_.Programmliste, 1, 120, "Sender");
  for (int row = 1; row <= 120; ++row) {
    list_.Programmliste.SetCells(programlist::colName, row,
                                 "Sender" + std::to_string(row) + std::string(12000, 'n'));
    list_.Programmliste.SetCells(programlist::colBouquetName, row, std::string(20000, 'B'));
  }
  for (TListKind kind : {TListKind::Complete, TListKind::Short}) {
    SCOPED_TRACE(kind == TListKind::Complete ? "complete list" : "short list");
    app_.ClearRecords();
    TQRPreview* preview = PreviewReport(kind);
    ASSERT_NE(preview, nullptr);
    const int pages = preview->Pages().PageCount();
    ASSERT_GT(pages, 1);
    const QString saved = dir_.filePath(kind == TListKind::Complete ? "complete" : "short");
    app_.QueueFileName(saved);
    ClickPreviewButton(preview, preview->SaveReport);
    ASSERT_TRUE(QFile::exists(saved + ".qvr"));
    app_.QueueFileName(saved + ".qvr");
    ClickPreviewButton(preview, preview->LoadReport);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(preview->Pages().PageCount(), pages);
    preview->close();
  }
}

}  // namespace
