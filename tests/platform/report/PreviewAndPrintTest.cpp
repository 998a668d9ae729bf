// Preview and Print of a report, with the application in test mode: the
// preview window's buttons, printing to the PDF file that stands in for the
// printer, a machine without printer, and cancelling a print.
#include "platform/report/PreviewWindow.h"

#include "platform/Application.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportTexts.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <string>

namespace {

// A report of `rows` rows "Zeile 1", "Zeile 2", ... on A4 portrait, 50 rows
// to a page, that counts its events.
class PreviewAndPrintTest : public testing::Test {
 protected:
  // Each test starts with a report of rows_ rows, 50 to an A4 portrait page. With 120 rows that
  // gives 3 pages of 50, 50 and 20 rows. The printer is replaced by a PDF file in the scratch
  // folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    pdf_ = dir_.filePath("printer.pdf");
    SetPrinterStandIn(TPrinterStandIn{true, pdf_});
    TQRCustomBand* detail = report_.AddBand("Detail", TQRBandType::rbDetail);
    detail->Height = 5;
    TQRLabel* cell = detail->AddLabel("Cell");
    cell->Width = 100;
    cell->Height = 5;
    TQRCustomBand* footer = report_.AddBand("Footer", TQRBandType::rbPageFooter);
    footer->Height = 27;
    TQRSysData* page = footer->AddSysData("Page");
    page->Data = TQRSysDataType::qrsPageNumber;
    QFont font("Arial");
    font.setPointSizeF(10);
    report_.Font = font;
    // Every run, whether preview or print, restarts the rows at 1. Without this, a Print after a
    // Preview would begin at 121, OnNeedData would answer no more at once, and the printout would
    // have no rows.
    report_.BeforePrint = [this](TQuickRep&, bool&) {
      ++starts_;
      next_ = 1;
    };
    // For 120 rows, the last detail band prints with next_ at 120. The band's BeforePrint then
    // raises next_ to 121, so the next call answers false.
    report_.OnNeedData = [this](TQuickRep&, bool& more) { more = next_ <= rows_; };
    detail->BeforePrint = [this, cell](TQRCustomBand&, bool&) {
      cell->Caption = "Zeile " + std::to_string(next_++);
    };
    report_.AfterPreview = [this](TQuickRep&) { ++afterPreviews_; };
    report_.AfterPrint = [this](TQuickRep&) { ++afterPrints_; };
  }

  // Previews are gathered as QPointer because closing one may already have freed it. Such a
  // pointer is then null, and deleting null does nothing.
  void TearDown() override {
    SetPrinterStandIn(std::nullopt);
    QList<QPointer<TQRPreview>> previews;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* preview = qobject_cast<TQRPreview*>(window)) previews.append(preview);
    }
    qDeleteAll(previews);
  }

  // Runs Preview and gives the window it left open (test mode does not block).
  TQRPreview* OpenPreview() {
    // In test mode Preview returns with its window still open, so the window is found among the
    // top-level widgets. A preview that is already hidden is skipped.
    report_.Preview();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* preview = qobject_cast<TQRPreview*>(window); preview && preview->isVisible())
        return preview;
    }
    return nullptr;
  }

  // Only message boxes are kept from everything the test application recorded as shown.
  std::vector<TShownRecord> Boxes() const {
    std::vector<TShownRecord> boxes;
    for (const TShownRecord& r : app_.Shown()) {
      if (r.Kind == TShownKind::MessageBox) boxes.push_back(r);
    }
    return boxes;
  }

  QTemporaryDir dir_;
  TestApplication app_;
  QString pdf_;
  TQuickRep report_{nullptr, "Report"};
  int rows_ = 120;
  // Holds the number of the next row to print. After a full run it is rows_ + 1, so a smaller
  // value shows the run stopped early.
  int next_ = 1;
  int starts_ = 0;
  int afterPreviews_ = 0;
  int afterPrints_ = 0;
};

TEST_F(PreviewAndPrintTest, PreviewShowsThePagesAndReportsOnlyItsClosing) {
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->windowTitle(), "Print Preview");
  EXPECT_FALSE(preview->isModal());  // the window it belongs to stays usable
  EXPECT_EQ(preview->Pages().PageCount(), 3);
  EXPECT_EQ(preview->CurrentPage(), 1);
  EXPECT_EQ(preview->PageLabel->text(), "Seite 1 von 3");
  EXPECT_EQ(afterPreviews_, 0);
  EXPECT_EQ(afterPrints_, 0);

  struct Step {
    QToolButton* button;
    int page;
  };
  // The steps go Next from 1 to 2, then Last to 3. Next on the last page stays at 3. Then Previous
  // goes to 2 and First back to 1.
  for (Step step :
       {Step{preview->NextPage, 2}, Step{preview->LastPage, 3}, Step{preview->NextPage, 3},
        Step{preview->PreviousPage, 2}, Step{preview->FirstPage, 1}}) {
    ClickOn(step.button);
    EXPECT_EQ(preview->CurrentPage(), step.page) << step.button->objectName().toStdString();
    EXPECT_EQ(preview->PageNumber->value(), step.page);
  }
  EXPECT_FALSE(preview->PreviousPage->isEnabled());
  // Setting the spin box moves straight to that page, which disables Next on the last page.
  preview->PageNumber->setValue(3);
  EXPECT_EQ(preview->CurrentPage(), 3);
  EXPECT_FALSE(preview->NextPage->isEnabled());

  // Closing may also free the window.
  const QPointer<TQRPreview> shown(preview);
  ClickOn(preview->CloseButton);
  EXPECT_TRUE(shown.isNull() || !shown->isVisible());
  EXPECT_EQ(afterPreviews_, 1);
  EXPECT_EQ(afterPrints_, 0);
}

TEST_F(PreviewAndPrintTest, ZoomFitsTheWindowOrTakesFixedSteps) {
  // Language 2 switches the preview's texts to English, so the page label reads "Page" rather than
  // the default "Seite".
  report_.Language = 2;
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->PageLabel->text(), "Page 1 of 3");
  preview->resize(900, 700);
  // Zoom steps are 25 percent: 100 goes to 125, and two steps out give 75.
  preview->ZoomBox->setCurrentIndex(preview->ZoomBox->findText("100 %"));
  EXPECT_DOUBLE_EQ(preview->Zoom(), 1.0);
  ClickOn(preview->ZoomIn);
  EXPECT_EQ(preview->ZoomBox->currentText(), "125 %");
  ClickOn(preview->ZoomOut);
  ClickOn(preview->ZoomOut);
  EXPECT_EQ(preview->ZoomBox->currentText(), "75 %");

  // Index 0 fits the whole page and index 1 fits the page width. A portrait page in a 900 by 700
  // window is limited by its height, so the width fit is larger.
  preview->ZoomBox->setCurrentIndex(0);  // whole page: it fits both ways
  const double whole = preview->Zoom();
  preview->ZoomBox->setCurrentIndex(1);  // page width: wider than the whole page
  const double width = preview->Zoom();
  EXPECT_LT(whole, width);
  // Widening the window raises the width fit. Zooming in from there must stay above the old width
  // zoom.
  preview->resize(1200, 700);
  EXPECT_GT(preview->Zoom(), width);  // follows the window
  ClickOn(preview->ZoomIn);
  EXPECT_GT(preview->Zoom(), width);
}

// Printing from the preview runs the report again, so starts_ goes from 1 to 2. It fires
// AfterPrint but not AfterPreview, and the preview stays open.
TEST_F(PreviewAndPrintTest, PrintFromThePreviewRunsTheReportAgainWithAllItsEvents) {
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(starts_, 1);
  ClickOn(preview->PrintButton);
  EXPECT_EQ(starts_, 2);
  EXPECT_EQ(afterPrints_, 1);
  EXPECT_EQ(afterPreviews_, 0);
  const QStringList pages = PdfPageTexts(pdf_);
  ASSERT_EQ(pages.size(), 3);
  // The newline keeps "Zeile 10" to "Zeile 19" and "Zeile 100" onward from matching.
  EXPECT_TRUE(pages[0].contains("Zeile 1\n")) << pages[0].toStdString();
  EXPECT_TRUE(pages[2].contains("Zeile 120")) << pages[2].toStdString();
  EXPECT_TRUE(preview->isVisible());
}

TEST_F(PreviewAndPrintTest, SavedReportsAndPdfsComeFromThePreparedPages) {
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  const QString saved = dir_.filePath("list");
  // The name is queued without an extension; saving appends ".qvr", and saving a PDF appends
  // ".pdf".
  app_.QueueFileName(saved);
  ClickOn(preview->SaveReport);
  ASSERT_TRUE(QFile::exists(saved + ".qvr"));

  const QString pdf = dir_.filePath("list");
  app_.QueueFileName(pdf);
  ClickOn(preview->SavePdf);
  EXPECT_EQ(PdfPageCount(pdf + ".pdf"), 3);
  EXPECT_EQ(starts_, 1);  // no run for either
  EXPECT_EQ(afterPrints_, 0);

  // A damaged file is refused and the pages shown stay.
  const QString bad = dir_.filePath("bad.qvr");
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("QVREPORT and then nothing sound");
  file.close();
  app_.QueueFileName(bad);
  ClickOn(preview->LoadReport);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, ReportMessage(1, TReportMessage::NotAReport));
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(preview->Pages().PageCount(), 3);

  // A saved report loads back; printing it prints it as it is.
  rows_ = 10;
  app_.QueueFileName(saved + ".qvr");
  ClickOn(preview->LoadReport);
  EXPECT_EQ(preview->Pages().PageCount(), 3);
  EXPECT_EQ(preview->CurrentPage(), 1);
  ClickOn(preview->PrintButton);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(PdfPageCount(pdf_), 3);
}

// Only a regular file is loaded, and nothing waits for a writer: a FIFO or a
// folder named like a saved report is refused at once, as a damaged one is.
TEST_F(PreviewAndPrintTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  const QString fifo = dir_.filePath("waiting.qvr");
  // A FIFO with no writer would block an open for reading, so the test would hang if the load
  // waited on it.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir_.filePath("folder.qvr");
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& path : {fifo, folder}) {
    SCOPED_TRACE(path.toStdString());
    // Records are cleared so that Boxes sees only the box for this path.
    app_.ClearRecords();
    app_.QueueFileName(path);
    ClickOn(preview->LoadReport);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, ReportMessage(1, TReportMessage::NotAReport));
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(preview->Pages().PageCount(), 3);
  }
}

TEST_F(PreviewAndPrintTest, AfterEveryDialogItOpenedThePreviewIsInFrontWithTheFocus) {
  TQRPreview* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  preview->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
  // Stands for the window that the window manager activates when a dialog
  // closes: the dialog's owner, the main window.
  QWidget owner;
  owner.resize(200, 100);
  owner.show();
  const struct {
    QToolButton* button;
    std::optional<QString> fileName;  // answer of the file dialog it opens
  } cases[] = {
      {preview->SavePdf, dir_.filePath("list.pdf")},
      {preview->SavePdf, std::nullopt},
      {preview->SaveReport, dir_.filePath("list.qvr")},
      {preview->LoadReport, dir_.filePath("list.qvr")},
      {preview->LoadReport, std::nullopt},
      {preview->PrinterSetup, std::nullopt},
      {preview->PrintButton, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string name = c.button->objectName().toStdString();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner)) << name;
    // Printer setup and Print open no file dialog, so nothing is queued for them. PendingAnswers
    // being 0 shows that each queued answer was taken.
    if (c.button != preview->PrinterSetup && c.button != preview->PrintButton) {
      app_.QueueFileName(c.fileName);
    }
    ClickOn(c.button);
    EXPECT_TRUE(QTest::qWaitForWindowActive(preview)) << name;
    EXPECT_EQ(QApplication::activeWindow(), preview) << name;
    EXPECT_EQ(app_.PendingAnswers(), 0u) << name;
  }
  // Only the first case names list.pdf, and writing it must not have run the report again.
  EXPECT_EQ(PdfPageCount(dir_.filePath("list.pdf")), 3);
}

TEST_F(PreviewAndPrintTest, PrintGoesToThePrinterAndEndsWithAfterPrint) {
  // Landscape fits 30 rows to a page, so 60 rows make 2 pages. A4 landscape measures about 841.9
  // by 595.3 points.
  report_.Orientation = QPageLayout::Landscape;
  rows_ = 60;  // 30 rows to a landscape page
  report_.Print();
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(afterPrints_, 1);
  EXPECT_EQ(afterPreviews_, 0);
  EXPECT_EQ(PdfPageCount(pdf_), 2);
  const QSizeF size = PdfPageSize(pdf_);
  EXPECT_NEAR(size.width(), 841.9, 1);
  EXPECT_NEAR(size.height(), 595.3, 1);
  EXPECT_TRUE(Boxes().empty());
}

// With no printer, a box offers a PDF instead. Cancel means no run and no AfterPrint. OK followed
// by a file name prints all 120 rows, 3 pages, to that name plus ".pdf".
TEST_F(PreviewAndPrintTest, WithoutPrinterTheUserMayWriteAPdfInstead) {
  SetPrinterStandIn(TPrinterStandIn{false, QString()});
  app_.QueueAnswer(IDCANCEL);
  report_.Print();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, ReportMessage(1, TReportMessage::NoPrinter));
  EXPECT_NE(Boxes()[0].Text.find("PDF"), std::string::npos);
  EXPECT_EQ(Boxes()[0].Caption, ReportMessageCaption(1));
  EXPECT_EQ(Boxes()[0].Flags, MB_OKCANCEL | MB_ICONINFORMATION);
  EXPECT_EQ(starts_, 0);  // declined: nothing ran, nothing ended
  EXPECT_EQ(afterPrints_, 0);

  const QString pdf = dir_.filePath("liste");
  app_.QueueAnswer(IDOK);
  app_.QueueFileName(pdf);
  report_.Print();
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(afterPrints_, 1);
  EXPECT_EQ(PdfPageCount(pdf + ".pdf"), 3);
}

TEST_F(PreviewAndPrintTest, APrinterThatCannotBeOpenedStopsThePrintBeforeItRuns) {
  // A printer file in a folder that does not exist cannot be opened. The NotWritten box comes
  // before BeforePrint, so nothing runs.
  SetPrinterStandIn(TPrinterStandIn{true, dir_.filePath("no/such/folder/out.pdf")});
  report_.Print();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, ReportMessage(1, TReportMessage::NotWritten));
  EXPECT_EQ(starts_, 0);
  EXPECT_EQ(afterPrints_, 0);
}

TEST_F(PreviewAndPrintTest, CancelInTheProgressWindowStopsTheRowsAndStillEndsTheJob) {
  rows_ = 1000;
  bool sawProgress = false;
  // The zero timer fires only when the event loop runs during Print, which is while the progress
  // window is up. It clicks Cancel there.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* progress = qobject_cast<TQRProgressWindow*>(window);
          progress && progress->isVisible()) {
        sawProgress = true;
        ClickOn(progress->CancelButton);
      }
    }
  });
  report_.Print();
  EXPECT_TRUE(sawProgress);
  EXPECT_EQ(afterPrints_, 1);
  // Cancelling stops the rows well short of 1000, yet the job still ends: AfterPrint fires and one
  // page is written.
  EXPECT_LT(next_, 100);  // stopped long before the end
  EXPECT_EQ(PdfPageCount(pdf_), 1);
}

}  // namespace
