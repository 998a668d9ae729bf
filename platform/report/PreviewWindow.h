// PreviewWindow: the window "Print Preview" that shows a report's prepared
// pages.
//
// Zoom (whole page, page width, fixed steps, in and out), page navigation
// (first, previous, next, last, a page number; PageUp and PageDown too),
// printer set-up, print, save and load of the prepared report, save as PDF,
// close. Print runs the report again to the printer, with all its events;
// pages loaded from a file have no report behind them and are printed as
// they are. The window is not modal: the window it belongs to stays usable.
// It says nothing to the report when it closes: whoever showed it listens to
// finished().
#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TQRPageView;
class TQRPreparedReport;
class TQuickRep;

class TQRPreview : public QDialog {
  Q_OBJECT

 public:
  // Shows pages; report (may be null) is run again by Print. Texts in language.
  TQRPreview(TQuickRep* report, std::unique_ptr<TQRPreparedReport> pages, int language,
             QWidget* parent);
  ~TQRPreview() override;

  QComboBox* ZoomBox;
  QToolButton *ZoomIn, *ZoomOut;
  QToolButton *FirstPage, *PreviousPage, *NextPage, *LastPage;
  QSpinBox* PageNumber;
  QToolButton *PrinterSetup, *PrintButton, *SaveReport, *LoadReport, *SavePdf, *CloseButton;
  QLabel* PageLabel;

  const TQRPreparedReport& Pages() const { return *pages_; }
  int CurrentPage() const { return current_; }  // 1-based; 0 without pages
  // The zoom in effect: 1 shows the page in its real size.
  double Zoom() const;
  // Shows page (clamped to the pages there are).
  void ShowPage(int page);

  void ZoomChange(QObject* sender = nullptr);
  void ZoomInClick(QObject* sender = nullptr);
  void ZoomOutClick(QObject* sender = nullptr);
  void PrinterSetupClick(QObject* sender = nullptr);
  void PrintClick(QObject* sender = nullptr);
  void SaveReportClick(QObject* sender = nullptr);
  void LoadReportClick(QObject* sender = nullptr);
  void SavePdfClick(QObject* sender = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateToolBar();
  void ApplyZoom();
  void SetPercent(int percent);

  QPointer<TQuickRep> report_;
  std::unique_ptr<TQRPreparedReport> pages_;
  int language_;
  int current_ = 0;
  bool loaded_ = false;
  std::unique_ptr<QPrinter> printer_;  // as set up by the user; null until then
  QScrollArea* scroll_;
  TQRPageView* view_;
};
