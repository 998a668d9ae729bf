/*
 * Sets up the complete list: a landscape, compressed design with the running number and 14 channel
 * columns. The design goes to TListReport together with this form's own static running number, and
 * TListReport builds the report and does all the work. The four report events are bound to
 * wrappers that only pass on to the shared handlers.
 */
#include "printing/Grid_drucken1.h"

#include "programlist/ChannelColumn.h"

using namespace programlist;

TGriddrucken1* Griddrucken1 = nullptr;
int TGriddrucken1::PrintLineNumber = 1;

namespace {

// Column -1 is the running number and the others name grid columns; the last ends at 246.06 +
// 30.69 = 276.75 mm, just inside the 277.02 mm band.
const TListReportDesign kDesign = {
    QPageLayout::Landscape,
    277.02,
    true,
    0.26,
    TAlignment::taCenter,
    {
        {-1, 0.00, 7.94},
        {colName, 7.94, 44.98},
        {colSatellite, 52.92, 31.75},
        {colFrequency, 84.67, 21.17},
        {colPolarity, 105.83, 18.52},
        {colSymbolRate, 124.35, 15.88},
        {colFec, 140.23, 11.91},
        {colServiceId, 152.14, 14.55},
        {colPcrPid, 166.69, 14.55},
        {colAudioPid, 181.24, 14.55},
        {colVideoPid, 195.79, 14.55},
        {colFav, 210.34, 11.91},
        {colEpg, 222.25, 11.91},
        {colBouquetNumber, 234.16, 11.91},
        {colBouquetName, 246.06, 30.69},
    },
};

}  // namespace

// PrintLineNumber goes by reference, so the base class counts and resets this form's own number.
// Report already exists once the base constructor has run, so Ausdruck1 can be taken from it.
TGriddrucken1::TGriddrucken1(QObject* owner, TPrintedList& list, TPrintOptions& options)
    : TListReport(owner, QStringLiteral("Griddrucken1"), QStringLiteral("Ausdruck1"), kDesign,
                  PrintLineNumber, list, options),
      Ausdruck1(Report) {
  using std::placeholders::_1;
  using std::placeholders::_2;
  Ausdruck1->BeforePrint = std::bind(&TGriddrucken1::Ausdruck1BeforePrint, this, _1, _2);
  Ausdruck1->OnNeedData = std::bind(&TGriddrucken1::Ausdruck1NeedData, this, _1, _2);
  Ausdruck1->AfterPreview = std::bind(&TGriddrucken1::Ausdruck1AfterPreview, this, _1);
  Ausdruck1->AfterPrint = std::bind(&TGriddrucken1::Ausdruck1AfterPrint, this, _1);
}

void TGriddrucken1::Ausdruck1BeforePrint(TQuickRep&, bool& PrintReport) {
  ReportBeforePrint(PrintReport);
}

void TGriddrucken1::Ausdruck1NeedData(TQuickRep&, bool& MoreData) {
  ReportNeedData(MoreData);
}

void TGriddrucken1::Ausdruck1AfterPreview(TQuickRep&) {
  ReportAfterPreview();
}

void TGriddrucken1::Ausdruck1AfterPrint(TQuickRep&) {
  ReportAfterPrint();
}
