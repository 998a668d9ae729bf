/*
 * Sets up the printing tests: a fake list window whose TV and radio grids carry the German header
 * row, helpers that fill channel rows, and the steps a test takes to open the print dialog, print
 * or preview a report, and read back what was printed. SetUp sends printing to a PDF file in a
 * temporary folder and shows an owner widget. Each print helper deletes that PDF first and then
 * extracts its page texts. TearDown deletes every top-level preview window, drops the owner,
 * clears the global dialog and report pointers, and restores the normal printer.
 */
#include "tests/printing/support/PrintingFixture.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportPrinter.h"
#include "printing/Druck_dialog.h"
#include "printing/Grid_drucken1.h"
#include "printing/Grid_drucken2.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The German header row of a list grid.
const char* const kHeaders[15] = {
    "",           "Programmname", "Satellit",   "Frequenz",   "Polarit\xE4t",
    "Symbolrate", "FEC",          "Service-ID", "PCR-PID",    "A-PID",
    "V-PID",      "FAV",          "QIV",        "Bouquetnr.", "Bouquetname"};

}  // namespace

// Both grids get headers in columns 1 to 14 only. kHeaders[0] is never written, so column 0 of row
// 0 keeps whatever the grid holds.
FakeListWindow::FakeListWindow() {
  for (TStringGrid* grid : {&Programmliste, &R_Programmliste}) {
    for (int col = 1; col < 15; ++col) grid->SetCells(col, 0, kHeaders[col]);
  }
  ShowRadio(false);
}

void FakeListWindow::ShowRadio(bool radio) {
  Programmliste.setHidden(radio);
  R_Programmliste.setHidden(!radio);
}

// The choice follows visibility. Whenever the radio grid is hidden, the TV grid is printed, so the
// result follows the last ShowRadio call, and the constructor's call makes TV the default.
const TStringGrid& FakeListWindow::PrintedGrid() const {
  return R_Programmliste.isHidden() ? Programmliste : R_Programmliste;
}

// Headings always come from the TV grid, even when the radio grid is printed. This works because
// the constructor gives both grids the same header row.
const TStringGrid& FakeListWindow::HeadingGrid() const {
  return Programmliste;
}

void PrintingFixture::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  pdf_ = dir_.filePath("printer.pdf");
  SetPrinterStandIn(TPrinterStandIn{true, pdf_});
  owner_ = std::make_unique<QWidget>();
  owner_->show();
}

void PrintingFixture::TearDown() {
  // QPointer entries null themselves if a window is destroyed while another one is being deleted.
  // qDeleteAll then deletes a null pointer, which does nothing.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<TQRPreview*>(window) != nullptr) windows.append(window);
  }
  qDeleteAll(windows);
  owner_.reset();
  Druckdialog = nullptr;
  Griddrucken1 = nullptr;
  Griddrucken2 = nullptr;
  SetPrinterStandIn(std::nullopt);
}

TDruckdialog* PrintingFixture::OpenDialog() {
  // The callback captures this and hands out &list_ on every call, so the dialog always reads the
  // fixture's current list window. The callback is only valid while the fixture lives.
  Druckdialog = new TDruckdialog(owner_.get(), [this] { return &list_; });
  app_.ShowModal(*Druckdialog);
  return Druckdialog;
}

TQRPreview* PrintingFixture::OpenPreview() {
  // This returns the first visible preview in top-level order. Hidden, closed previews are
  // skipped, and null means no preview is showing.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* preview = qobject_cast<TQRPreview*>(window); preview && preview->isVisible())
      return preview;
  }
  return nullptr;
}

void PrintingFixture::SetChannel(TStringGrid& grid, int row, const std::string& name) {
  // cells[0] is never written because the loop starts at column 1, so column 0 keeps its row
  // number. Apart from the name, every call writes the same values.
  const char* cells[15] = {"",      name.c_str(), "Astra 19,2\xB0 O",
                           "11836", "horizontal", "27500",
                           "3/4",   "28106",      "101",
                           "102",   "101",        "ja",
                           "nein",  "7",          "Paket A"};
  for (int col = 1; col < 15; ++col) grid.SetCells(col, row, cells[col]);
}

void PrintingFixture::SetChannels(TStringGrid& grid, int first, int last,
                                  const std::string& prefix) {
  // SetChannels(grid, 1, 3, "Sender") writes Sender1, Sender2 and Sender3 into rows 1 to 3. When
  // first is greater than last, nothing is written.
  for (int row = first; row <= last; ++row) SetChannel(grid, row, prefix + std::to_string(row));
}

void PrintingFixture::ClickPreviewButton(TQRPreview* preview, QToolButton* button) {
  // A hidden button sits in the bar's extension menu. Widening the window to the bar's preferred
  // width plus 40 pixels brings it back. A failed ASSERT here returns only from this helper, so
  // the click is skipped but the calling test goes on.
  if (!button->isVisible()) {
    auto* bar = preview->findChild<QToolBar*>("ToolBar");
    ASSERT_NE(bar, nullptr);
    preview->resize(bar->sizeHint().width() + 40, preview->height());
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->isVisible(); }))
        << button->objectName().toStdString() << " stays in the bar's extension";
  }
  ClickOn(button);
}

QStringList PrintingFixture::PrintedPages() {
  // The old PDF is removed first, so pages left by an earlier run cannot be mistaken for this
  // one's. This requires that OpenDialog has set Druckdialog.
  QFile::remove(pdf_);
  ClickOn(Druckdialog->Print);
  return PdfPageTexts(pdf_);
}

QStringList PrintingFixture::PrintReport(TListKind kind) {
  QFile::remove(pdf_);
  // Complete runs the first report class and Short the second. Each report object is created with
  // owner_ as its first argument and is not deleted here.
  if (kind == TListKind::Complete) {
    (new TGriddrucken1(owner_.get(), list_, options_))->Ausdruck1->Print();
  } else {
    (new TGriddrucken2(owner_.get(), list_, options_))->Ausdruck2->Print();
  }
  return PdfPageTexts(pdf_);
}

TQRPreview* PrintingFixture::PreviewReport(TListKind kind) {
  if (kind == TListKind::Complete) {
    (new TGriddrucken1(owner_.get(), list_, options_))->Ausdruck1->Preview();
  } else {
    (new TGriddrucken2(owner_.get(), list_, options_))->Ausdruck2->Preview();
  }
  return OpenPreview();
}

std::vector<TShownRecord> PrintingFixture::Boxes() const {
  std::vector<TShownRecord> boxes;
  for (const TShownRecord& record : app_.Shown()) {
    if (record.Kind == TShownKind::MessageBox) boxes.push_back(record);
  }
  return boxes;
}

QStringList PrintedRows(const QString& pageText) {
  // MultilineOption anchors ^ at every line. The first two fields are captured: "  12   Testkanal
  // 1" gives "12 Testkanal", so a name containing a blank keeps only its first word.
  static const QRegularExpression row(R"(^[ \t]*(\d+)[ \t]+(\S+))",
                                      QRegularExpression::MultilineOption);
  QStringList rows;
  for (const QRegularExpressionMatch& match : row.globalMatch(pageText)) {
    rows.append(match.captured(1) + " " + match.captured(2));
  }
  return rows;
}
