// ReportPrinter: where printed pages go (the default printer or a PDF file)
// and the print job that sends them there while a progress window offers to
// cancel.
//
// The job opens the printer before anything runs, so a printer that cannot
// be opened stops a print before the report's events start. Pages are drawn
// at the printer's own resolution from the paper's corner; a report places
// its margins itself.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPrinter;
class QPushButton;
class TQRPreparedReport;
struct TQRPage;

// Test hook: what Print finds in place of the system's printers. Installed
// false stands for a machine without a printer; otherwise every job goes
// into the PDF file PdfPath (each job overwrites it). nullopt: the system's.
struct TPrinterStandIn {
  bool Installed = true;
  QString PdfPath;
};
void SetPrinterStandIn(std::optional<TPrinterStandIn> standIn);

// The default printer (or the first one installed), set to one copy, no
// duplex, all pages and the automatic paper bin; null when none is installed.
std::unique_ptr<QPrinter> DefaultPrinter();
// A printer that writes the PDF file path.
std::unique_ptr<QPrinter> PdfFilePrinter(const QString& path);
// The printer a print goes to: the default one; with none installed, a
// message (15) offers to write a PDF file instead and asks for its name.
// Null when there is none and the user declined.
std::unique_ptr<QPrinter> ChoosePrinter(int language);

// Paper of every page, pageMm as the page lies (wider than high: landscape);
// the page is drawn from the paper's corner.
void SetUpPaper(QPrinter& printer, const QSizeF& pageMm);

// The progress window of a print job: the page being printed and Cancel.
class TQRProgressWindow : public QDialog {
  Q_OBJECT

 public:
  TQRProgressWindow(int language, QWidget* parent);
  void ShowPage(int page);
  bool Cancelled() const { return cancelled_; }

  QLabel* PageLabel;
  QPushButton* CancelButton;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int language_;
  bool cancelled_ = false;
};

class TQRPrintJob {
 public:
  // Opens printer and shows the progress window; Begun says whether the
  // printer took the job.
  TQRPrintJob(QPrinter& printer, int language);
  ~TQRPrintJob();
  TQRPrintJob(const TQRPrintJob&) = delete;
  TQRPrintJob& operator=(const TQRPrintJob&) = delete;

  bool Begun() const { return begun_; }
  // Draws the next page; false when the printer refused it.
  bool AddPage(const TQRPage& page);
  // Lets the progress window react (now and then); false once the user
  // cancelled or the printer failed.
  bool KeepGoing();
  // Ends the job (the pages so far are printed); false when the printer
  // reported an error. Shows that error (message 51 for a file, else 52).
  bool Finish();

 private:
  QPrinter& printer_;
  int language_;
  QPainter painter_;
  bool begun_ = false;
  bool failed_ = false;
  int pages_ = 0;
  std::unique_ptr<TQRProgressWindow> progress_;
  QElapsedTimer sinceEvents_;
};

// Shows that printer could not take a job: message 51 for a file, else 52.
void ShowPrintFailure(const QPrinter& printer, int language);

// Prints prepared pages as they are (no report events run), with progress
// window and cancel; failures are shown. Returns whether all went out.
bool PrintPreparedPages(const TQRPreparedReport& pages, QPrinter& printer, int language);
