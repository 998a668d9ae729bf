/*
 * Sets up the short list: a portrait, uncompressed design with the running number and six channel
 * columns, and its caption label at the left edge. The design goes to TListReport together with
 * this form's own static running number, and the four report events go through wrappers that only
 * call the shared handlers.
 */
#include "printing/Grid_drucken2.h"

#include "programlist/ChannelColumn.h"

using namespace programlist;

TGriddrucken2* Griddrucken2 = nullptr;
int TGriddrucken2::PrintLineNumber = 1;

namespace {

// The last column ends at 167.22 + 22.49 = 189.71 mm, inside the 189.97 mm band.
const TListReportDesign kDesign = {
    QPageLayout::Portrait,
    189.97,
    false,
    0.00,
    TAlignment::taLeftJustify,
    {
        {-1, 0.00, 7.94},
        {colName, 7.94, 49.48},
        {colSatellite, 57.15, 35.98},
        {colFrequency, 93.13, 27.78},
        {colPolarity, 120.65, 25.66},
        {colSymbolRate, 146.05, 21.43},
        {colServiceId, 167.22, 22.49},
    },
};

}  // namespace

// The base class built Report, which Ausdruck2 takes, and it keeps PrintLineNumber by reference.
TGriddrucken2::TGriddrucken2(QObject* owner, TPrintedList& list, TPrintOptions& options)
    : TListReport(owner, QStringLiteral("Griddrucken2"), QStringLiteral("Ausdruck2"), kDesign,
                  PrintLineNumber, list, options),
      Ausdruck2(Report) {
  using std::placeholders::_1;
  using std::placeholders::_2;
  Ausdruck2->BeforePrint = std::bind(&TGriddrucken2::Ausdruck2BeforePrint, this, _1, _2);
  Ausdruck2->OnNeedData = std::bind(&TGriddrucken2::Ausdruck2NeedData, this, _1, _2);
  Ausdruck2->AfterPreview = std::bind(&TGriddrucken2::Ausdruck2AfterPreview, this, _1);
  Ausdruck2->AfterPrint = std::bind(&TGriddrucken2::Ausdruck2AfterPrint, this, _1);
}

void TGriddrucken2::Ausdruck2BeforePrint(TQuickRep&, bool& PrintReport) {
  ReportBeforePrint(PrintReport);
}

void TGriddrucken2::Ausdruck2NeedData(TQuickRep&, bool& MoreData) {
  ReportNeedData(MoreData);
}

void TGriddrucken2::Ausdruck2AfterPreview(TQuickRep&) {
  ReportAfterPreview();
}

void TGriddrucken2::Ausdruck2AfterPrint(TQuickRep&) {
  ReportAfterPrint();
}
