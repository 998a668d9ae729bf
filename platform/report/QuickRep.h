// QuickRep: a banded report, the one object a report form drives.
//
// A report has a page (paper, orientation, margins in mm), a font its
// printables use unless they have their own, and bands: at most one each of
// page header, title, detail and page footer, plus child bands that follow
// their parent. The program feeds it only through events:
//
//   BeforePrint   once at the start of a run, with PrintReport set
//   OnNeedData    before every detail band, the first one included, until
//                 it leaves MoreData unset
//   band events   BeforePrint and AfterPrint of every band (ReportComponents.h)
//   AfterPreview  when the preview window closes
//   AfterPrint    when a run to the printer has ended, a cancelled one too
//
// A run puts the page header (with its child bands) at the top of every page,
// the title band once after the first of them, detail bands while data
// follows, and the page footer at the bottom of every page; FirstPageHeader
// and LastPageFooter decide about the first header and the last footer.
// PrintIfEmpty keeps the page of a run that found no data.
//
// Preview runs the report into prepared pages and shows them in the preview
// window, which belongs to the active window and leaves it usable; it
// returns when the preview has closed (with the application in test mode it
// returns at once and the window stays until closed). Print runs
// the report to the default printer with a progress window; with no printer
// installed it offers to write a PDF file instead. Messages and windows speak
// Language (1 German, else English).
#pragma once

#include "platform/report/ReportComponents.h"

#include <QFont>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class TQRPreparedReport;

class TQuickRep : public QObject {
  Q_OBJECT

 public:
  explicit TQuickRep(QObject* owner, const QString& name = QString());
  ~TQuickRep() override;

  // --- page ---------------------------------------------------------------
  QPageSize::PageSizeId PaperSize = QPageSize::A4;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;  // mm
  // Paper size in mm as the page lies (landscape swaps the sides).
  QSizeF PageSizeMm() const;

  // --- options ------------------------------------------------------------
  bool FirstPageHeader = true;
  bool LastPageFooter = true;
  // Keeps the prepared pages compressed; they are unpacked one at a time to
  // be shown or printed.
  bool Compression = false;
  bool PrintIfEmpty = true;
  QFont Font;
  int Language = 1;

  // --- bands --------------------------------------------------------------
  // A new band of type (not rbChild), owned by the report.
  TQRBand* AddBand(const QString& name, TQRBandType type);
  // A new child band of parent, owned by the report.
  TQRChildBand* AddChildBand(const QString& name, TQRCustomBand* parent);
  // The first band of type, or null.
  TQRCustomBand* Band(TQRBandType type) const;
  // The child bands of parent, in the order they were added.
  std::vector<TQRChildBand*> ChildBands(const TQRCustomBand* parent) const;

  // --- events -------------------------------------------------------------
  std::function<void(TQuickRep& sender, bool& PrintReport)> BeforePrint;
  std::function<void(TQuickRep& sender, bool& MoreData)> OnNeedData;
  std::function<void(TQuickRep& sender)> AfterPreview;
  std::function<void(TQuickRep& sender)> AfterPrint;

  // --- operations ---------------------------------------------------------
  // Runs the report and shows its pages in the preview window (see above).
  void Preview();
  // Runs the report to the default printer (see above).
  void Print();
  // Runs the report to printer, as set up by the user; AfterPrint follows.
  void PrintOn(QPrinter& printer);
  // Runs the report once and keeps its pages; no window, no AfterPrint.
  std::unique_ptr<TQRPreparedReport> Prepare();

 private:
  std::vector<TQRCustomBand*> bands_;
};
