/*
 * Builds one list report from a design and drives it while it runs. The constructor makes an A4
 * report with 10 mm margins and five bands, and gives every column three cells: one in the title
 * band, one in the child band and one in the detail band. At the start of a run ReportBeforePrint
 * sets the list's PrintRow. ReportNeedData keeps asking for rows until PrintRow reaches the end
 * row; each detail band fills its cells or skips the row, and its AfterPrint moves PrintRow on.
 * The options are read afresh in each band handler, and the running number goes back to 1 when the
 * data runs out and after each preview or print.
 */
#include "printing/ListReport.h"

#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"

namespace {

constexpr double kBandHeight = 4.76;    // mm, every band but the footer
constexpr double kFooterHeight = 5.29;  // mm

// Without a range a run offers the grid rows below this one.
constexpr int kEndRowWithoutRange = 2000;

// Sets which of the frame's four sides are drawn.
void SetFrame(TQRFrame& frame, bool top, bool bottom, bool left, bool right) {
  frame.DrawTop = top;
  frame.DrawBottom = bottom;
  frame.DrawLeft = left;
  frame.DrawRight = right;
}

}  // namespace

TListReport::TListReport(QObject* owner, const QString& formName, const QString& reportName,
                         const TListReportDesign& design, int& lineNumber, TPrintedList& list,
                         TPrintOptions& options)
    : QObject(owner), lineNumber_(lineNumber), list_(list), options_(options) {
  setObjectName(formName);
  Report = new TQuickRep(this, reportName);
  Report->PaperSize = QPageSize::A4;
  Report->Orientation = design.Orientation;
  Report->LeftMargin = Report->TopMargin = Report->RightMargin = Report->BottomMargin = 10;
  Report->FirstPageHeader = true;
  Report->LastPageFooter = true;
  Report->Compression = design.Compression;
  Report->PrintIfEmpty = true;
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(10);
  Report->Font = font;
  Report->Language = list_.PrintLanguage();
  // The bands must exist first, because CreateCells adds its labels to the title, child and detail
  // bands.
  CreateBands(design);
  CreateCells(design);
}

void TListReport::CreateBands(const TListReportDesign& design) {
  PageHeaderBand1 = Report->AddBand(QStringLiteral("PageHeaderBand1"), TQRBandType::rbPageHeader);
  // The child band hangs off the page header and carries the headings repeated on every page.
  ChildBand1 = Report->AddChildBand(QStringLiteral("ChildBand1"), PageHeaderBand1);
  TitleBand1 = Report->AddBand(QStringLiteral("TitleBand1"), TQRBandType::rbTitle);
  DetailBand1 = Report->AddBand(QStringLiteral("DetailBand1"), TQRBandType::rbDetail);
  PageFooterBand1 = Report->AddBand(QStringLiteral("PageFooterBand1"), TQRBandType::rbPageFooter);
  // Every band except the footer gets the same height and the design's width.
  for (TQRCustomBand* band :
       {static_cast<TQRCustomBand*>(PageHeaderBand1), static_cast<TQRCustomBand*>(ChildBand1),
        static_cast<TQRCustomBand*>(TitleBand1), static_cast<TQRCustomBand*>(DetailBand1)}) {
    band->Height = kBandHeight;
    band->Width = design.BandWidth;
  }
  PageFooterBand1->Height = kFooterHeight;
  PageFooterBand1->Width = design.BandWidth;

  using std::placeholders::_1;
  using std::placeholders::_2;
  DetailBand1->BeforePrint = std::bind(&TListReport::DetailBand1BeforePrint, this, _1, _2);
  DetailBand1->AfterPrint = std::bind(&TListReport::DetailBand1AfterPrint, this, _1, _2);
  TitleBand1->BeforePrint = std::bind(&TListReport::TitleBand1BeforePrint, this, _1, _2);
  ChildBand1->BeforePrint = std::bind(&TListReport::ChildBand1BeforePrint, this, _1, _2);
  PageHeaderBand1->BeforePrint = std::bind(&TListReport::PageHeaderBand1BeforePrint, this, _1, _2);
  PageFooterBand1->BeforePrint = std::bind(&TListReport::PageFooterBand1BeforePrint, this, _1, _2);

  QRLabel16 = PageHeaderBand1->AddLabel(QStringLiteral("QRLabel16"));
  QRLabel16->Left = design.CaptionLeft;
  QRLabel16->Height = kBandHeight;
  QRLabel16->Alignment = design.CaptionAlignment;
  QRLabel16->AutoSize = true;
  QRLabel16->WordWrap = true;

  // Footer: the time on the left and the page number in the centre, both aligned to the band.
  QRSysData1 = PageFooterBand1->AddSysData(QStringLiteral("QRSysData1"));
  QRSysData1->Data = TQRSysDataType::qrsTime;
  QRSysData1->Alignment = TAlignment::taLeftJustify;
  QRSysData2 = PageFooterBand1->AddSysData(QStringLiteral("QRSysData2"));
  QRSysData2->Data = TQRSysDataType::qrsPageNumber;
  QRSysData2->Alignment = TAlignment::taCenter;
  for (TQRSysData* data : {QRSysData1, QRSysData2}) {
    data->AlignToBand = true;
    data->Height = kFooterHeight;
  }
}

void TListReport::CreateCells(const TListReportDesign& design) {
  // Cells are named as the designed forms name them: headings printed once
  // from QRLabel32, headings on every page from QRLabel17, rows from QRLabel1.
  const int count = static_cast<int>(design.Columns.size());
  // Column i prints gridColumns_[i]. The complete list's 15 columns give QRLabel32 to 46, 17 to 31
  // and 1 to 15, so no name clashes with QRLabel16.
  for (int i = 0; i < count; ++i) {
    const TReportColumn& column = design.Columns[static_cast<size_t>(i)];
    gridColumns_.push_back(column.GridColumn);
    const auto cell = [&](TQRCustomBand* band, int number) {
      TQRLabel* label = band->AddLabel(QStringLiteral("QRLabel%1").arg(number));
      label->Left = column.Left;
      label->Width = column.Width;
      label->Height = kBandHeight;
      label->Alignment = TAlignment::taCenter;
      return label;
    };
    TitleCells.push_back(cell(TitleBand1, 32 + i));
    ChildCells.push_back(cell(ChildBand1, 17 + i));
    DetailCells.push_back(cell(DetailBand1, 1 + i));
  }
}

void TListReport::ReportBeforePrint(bool&) {
  // Without a range the run starts at row 1, below the header row 0.
  list_.PrintRowField() = options_.RowRange() ? options_.FirstRow() : 1;
  const bool lines = options_.GridLines();
  // The detail band draws its bottom and right sides and each cell draws its left side, so
  // together they close the grid.
  DetailBand1->Frame.DrawBottom = lines;
  DetailBand1->Frame.DrawRight = lines;
  for (TQRLabel* cell : DetailCells) cell->Frame.DrawLeft = lines;
  for (TQRLabel* cell : TitleCells) cell->Frame.DrawLeft = lines;
  QRLabel16->Caption = QStringToAnsi(list_.PrintedCaption());
}

void TListReport::ReportNeedData(bool& MoreData) {
  // The end row is exclusive. With the range 3 to 5, endRow is 6, so rows 3, 4 and 5 are printed
  // and then MoreData turns false; without a range the run offers rows 1 to 1999.
  const int endRow = options_.RowRange() ? options_.LastRow() + 1 : kEndRowWithoutRange;
  MoreData = list_.PrintRowField() < endRow;
  // Resetting here means the next run numbers from 1 again.
  if (!MoreData) lineNumber_ = 1;
}

void TListReport::DetailBand1BeforePrint(TQRCustomBand&, bool& PrintBand) {
  const TStringGrid& grid = list_.PrintedGrid();
  const int row = list_.PrintRowField();
  // A range may reach past the channels (row 2000) or, with an emptied first
  // row, start at the header row: neither is a channel.
  if (row < 1 || row >= grid.RowCount() || grid.Cells(programlist::colName, row).empty()) {
    PrintBand = false;
    return;
  }
  // lineNumber_ rises only for rows that are printed, so skipped rows leave no gaps in the
  // numbering.
  DetailCells[0]->Caption = std::to_string(lineNumber_);
  for (size_t i = 1; i < DetailCells.size(); ++i) {
    DetailCells[i]->Caption = grid.Cells(gridColumns_[i], row);
  }
  ++lineNumber_;
}

// BandPrinted is ignored: PrintRow moves on whether or not the row was printed.
void TListReport::DetailBand1AfterPrint(TQRCustomBand&, bool) {
  ++list_.PrintRowField();
}

// Cell 0 is headed "N". The other headings come from row 0 of the TV grid, even when the radio
// grid is printed.
void TListReport::FillHeadings(const std::vector<TQRLabel*>& cells) {
  cells[0]->Caption = "N";
  const TStringGrid& headings = list_.HeadingGrid();
  for (size_t i = 1; i < cells.size(); ++i) cells[i]->Caption = headings.Cells(gridColumns_[i], 0);
}

// Headings are printed once, at the start, only when they are not repeated on every page; then all
// four sides follow the grid lines option.
void TListReport::TitleBand1BeforePrint(TQRCustomBand&, bool& PrintBand) {
  if (options_.HeadingsOnEveryPage()) {
    PrintBand = false;
    return;
  }
  const bool lines = options_.GridLines();
  SetFrame(TitleBand1->Frame, lines, lines, lines, lines);
  FillHeadings(TitleCells);
}

// The per-page headings draw the top and left of each cell and the right of the last cell.
void TListReport::ChildBand1BeforePrint(TQRCustomBand&, bool& PrintBand) {
  if (!options_.HeadingsOnEveryPage()) {
    PrintBand = false;
    return;
  }
  const bool lines = options_.GridLines();
  for (TQRLabel* cell : ChildCells) {
    cell->Frame.DrawTop = lines;
    cell->Frame.DrawLeft = lines;
  }
  ChildCells.back()->Frame.DrawRight = lines;
  FillHeadings(ChildCells);
}

// Read for each page, so the header and footer follow the options as they are at that moment.
void TListReport::PageHeaderBand1BeforePrint(TQRCustomBand&, bool& PrintBand) {
  PrintBand = options_.PageHeader();
}

void TListReport::PageFooterBand1BeforePrint(TQRCustomBand&, bool& PrintBand) {
  PrintBand = options_.PageFooter();
}

void TListReport::ReportAfterPreview() {
  lineNumber_ = 1;
}

// The options are told first, and that closes the dialog; the running number is reset for the next
// run.
void TListReport::ReportAfterPrint() {
  options_.PrintRunEnded();
  lineNumber_ = 1;
}
