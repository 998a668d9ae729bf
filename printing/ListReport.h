// ListReport: what the complete list and the short list have in common.
//
// Both reports print the channels of the list window's visible grid, one
// grid row per detail band, under a row of headings: the running number "N"
// and the header row of the TV grid. The print options decide, and are read
// while the report runs: the row range, grid lines, headings on every page
// or once, the footer with time and page number, the header with the
// window's caption. Rows with an empty name are skipped and get no number;
// every run numbers from 1.
//
// A report is given the list window it prints and the options it reads
// (PrintOptions.h, which the print options dialog implements); it knows
// nothing of the dialog itself. The end of a run to the printer is told to
// the options, which close the dialog.
//
// The two forms (Grid_drucken1, Grid_drucken2) differ only in paper, band
// width, columns, compression and the caption label's place; they give this
// class their design and their own running number.
#pragma once

#include "platform/report/QuickRep.h"
#include "printing/PrintOptions.h"
#include "printing/PrintedList.h"

#include <QObject>

#include <vector>

// One column of a report: the grid column it prints (-1 for the running
// number) and its place on the bands, in mm from the band's left edge.
struct TReportColumn {
  int GridColumn;
  double Left;
  double Width;
};

struct TListReportDesign {
  QPageLayout::Orientation Orientation;
  double BandWidth;  // mm
  bool Compression;
  double CaptionLeft;  // the page header's caption label, mm
  TAlignment CaptionAlignment;
  std::vector<TReportColumn> Columns;
};

class TListReport : public QObject {
  Q_OBJECT

 public:
  TQRBand* PageHeaderBand1;
  TQRChildBand* ChildBand1;
  TQRBand* TitleBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  TQRLabel* QRLabel16;     // the window's caption on the page header
  TQRSysData* QRSysData1;  // time, footer left
  TQRSysData* QRSysData2;  // page number, footer centre
  // The cells of each column: headings printed once, headings on every
  // page, channel rows.
  std::vector<TQRLabel*> TitleCells, ChildCells, DetailCells;

  void DetailBand1BeforePrint(TQRCustomBand& sender, bool& PrintBand);
  void DetailBand1AfterPrint(TQRCustomBand& sender, bool BandPrinted);
  void TitleBand1BeforePrint(TQRCustomBand& sender, bool& PrintBand);
  void ChildBand1BeforePrint(TQRCustomBand& sender, bool& PrintBand);
  void PageHeaderBand1BeforePrint(TQRCustomBand& sender, bool& PrintBand);
  void PageFooterBand1BeforePrint(TQRCustomBand& sender, bool& PrintBand);

 protected:
  // Builds the report component reportName with its bands and cells;
  // lineNumber is the form's own running number. list and options must
  // outlive the report's runs.
  TListReport(QObject* owner, const QString& formName, const QString& reportName,
              const TListReportDesign& design, int& lineNumber, TPrintedList& list,
              TPrintOptions& options);

  // The report's own events; each form names them after its report.
  void ReportBeforePrint(bool& PrintReport);
  void ReportNeedData(bool& MoreData);
  void ReportAfterPreview();
  void ReportAfterPrint();

  TQuickRep* Report;

 private:
  void CreateBands(const TListReportDesign& design);
  void CreateCells(const TListReportDesign& design);
  void FillHeadings(const std::vector<TQRLabel*>& cells);

  std::vector<int> gridColumns_;
  int& lineNumber_;
  TPrintedList& list_;
  TPrintOptions& options_;
};
