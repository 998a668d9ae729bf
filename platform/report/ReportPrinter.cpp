#include "platform/report/ReportPrinter.h"

#include "platform/Application.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set by SetPrinterStandIn; while it holds a value, DefaultPrinter never looks at the system's
// printers.
std::optional<TPrinterStandIn> standIn;

// How often a running job lets the progress window react.
constexpr int kEventIntervalMs = 30;

}  // namespace

void SetPrinterStandIn(std::optional<TPrinterStandIn> printer) {
  standIn = std::move(printer);
}

std::unique_ptr<QPrinter> PdfFilePrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
  std::unique_ptr<QPrinter> printer;
  if (standIn) {
    if (!standIn->Installed) return nullptr;
    printer = PdfFilePrinter(standIn->PdfPath);
  } else {
    // A machine with printers but no default one still prints, on the first one listed.
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
      info = QPrinterInfo::availablePrinters().first();
    if (info.isNull()) return nullptr;
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  printer->setCopyCount(1);
  printer->setDuplex(QPrinter::DuplexNone);
  printer->setPrintRange(QPrinter::AllPages);
  printer->setPaperSource(QPrinter::Auto);
  return printer;
}

std::unique_ptr<QPrinter> ChoosePrinter(int language) {
  if (std::unique_ptr<QPrinter> printer = DefaultPrinter()) return printer;
  if (Application->MessageBox(ReportMessage(language, TReportMessage::NoPrinter),
                              ReportMessageCaption(language),
                              MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
    return nullptr;
  const std::optional<QString> path = Application->SaveFileDialog(
      ReportText(language, TReportText::PdfFilter), QString(), QStringLiteral("pdf"));
  if (!path) return nullptr;
  return PdfFilePrinter(*path);
}

void SetUpPaper(QPrinter& printer, const QSizeF& pageMm) {
  // Example: 297 by 210 mm is wider than high, so the paper becomes 210 by 297 mm turned to
  // landscape; a square page counts as portrait.
  const bool landscape = pageMm.width() > pageMm.height();
  const QSizeF portrait = landscape ? pageMm.transposed() : pageMm;
  // Full page with zero margins puts the origin at the paper's corner, because the report draws
  // its own margins.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
  if (printer.docName().isEmpty() && Application != nullptr)
    printer.setDocName(QString::fromStdString(Application->Title));
}

void ShowPrintFailure(const QPrinter& printer, int language) {
  // A set output file name means PDF output, so an empty one is treated as a real printer.
  const TReportMessage message = printer.outputFileName().isEmpty() ? TReportMessage::PrinterRefused
                                                                    : TReportMessage::NotWritten;
  Application->MessageBox(ReportMessage(language, message), ReportMessageCaption(language),
                          MB_OK | MB_ICONSTOP);
}

TQRProgressWindow::TQRProgressWindow(int language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      language_(language) {
  setObjectName(QStringLiteral("QRProgress"));
  setWindowTitle(ReportText(language, TReportText::ProgressTitle));
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  PageLabel = new QLabel(this);
  PageLabel->setObjectName(QStringLiteral("PageLabel"));
  PageLabel->setMinimumWidth(240);
  layout->addWidget(PageLabel);
  auto* busy = new QProgressBar(this);
  // A range of 0 to 0 shows an endless busy bar, since the page count is not known ahead.
  busy->setRange(0, 0);
  layout->addWidget(busy);
  CancelButton = new QPushButton(ReportText(language, TReportText::Cancel), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
  // Cancel only sets the flag; the job notices it on its next KeepGoing.
  connect(CancelButton, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  ShowPage(1);
}

void TQRProgressWindow::ShowPage(int page) {
  PageLabel->setText(ReportText(language_, TReportText::ProgressPage).arg(page));
}

void TQRProgressWindow::closeEvent(QCloseEvent* event) {
  // The close box cancels; the window goes when the job has ended.
  cancelled_ = true;
  event->ignore();
}

TQRPrintJob::TQRPrintJob(QPrinter& printer, int language) : printer_(printer), language_(language) {
  // When begin fails nothing else is set up: no progress window, and AddPage returns false.
  begun_ = painter_.begin(&printer_);
  if (!begun_) return;
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr) parent = QApplication::activeModalWidget();
  progress_ = std::make_unique<TQRProgressWindow>(language, parent);
  progress_->show();
}

TQRPrintJob::~TQRPrintJob() {
  if (painter_.isActive()) painter_.end();
}

bool TQRPrintJob::AddPage(const TQRPage& page) {
  if (!begun_ || failed_) return false;
  // The first page is the one begin opened; every later page needs newPage, and a refusal marks
  // the job failed, so later AddPage and KeepGoing calls return false.
  if (pages_ > 0 && !printer_.newPage()) {
    failed_ = true;
    return false;
  }
  ++pages_;
  if (progress_) progress_->ShowPage(pages_);
  DrawPage(painter_, page, PixelsPerMm(painter_));
  return true;
}

bool TQRPrintJob::KeepGoing() {
  // An invalid timer means the first call, which always processes events; later calls do so at
  // most every 30 ms.
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventIntervalMs) {
    // Only the progress window takes input meanwhile: it is modal.
    QCoreApplication::processEvents();
    sinceEvents_.restart();
  }
  return !failed_ && !(progress_ && progress_->Cancelled());
}

bool TQRPrintJob::Finish() {
  bool ok = begun_ && !failed_;
  // end() runs even after a failure so the pages drawn so far go out; its result can only lower
  // ok.
  if (painter_.isActive()) ok = painter_.end() && ok;
  if (printer_.printerState() == QPrinter::Error) ok = false;
  progress_.reset();
  // A job that never began gets no message here; callers check Begun and show it themselves.
  if (begun_ && !ok) ShowPrintFailure(printer_, language_);
  return ok;
}

bool PrintPreparedPages(const TQRPreparedReport& pages, QPrinter& printer, int language) {
  // Paper comes from the first page only; with no pages the printer keeps its layout.
  if (pages.PageCount() > 0) SetUpPaper(printer, pages.Page(0).Size);
  TQRPrintJob job(printer, language);
  if (!job.Begun()) {
    ShowPrintFailure(printer, language);
    return false;
  }
  for (int i = 0; i < pages.PageCount(); ++i) {
    // Stops at the first refused page or cancel; Finish still ends the job and reports.
    if (!job.AddPage(pages.Page(i)) || !job.KeepGoing()) break;
  }
  return job.Finish();
}
