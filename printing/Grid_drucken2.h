// Grid_drucken2: the short list, the running number and six channel columns
// (name, satellite, frequency, polarity, symbol rate, service ID) on A4
// portrait.
#pragma once

#include "printing/ListReport.h"

class TGriddrucken2 : public TListReport {
  Q_OBJECT

 public:
  // Prints list with the options read from options as it runs.
  TGriddrucken2(QObject* owner, TPrintedList& list, TPrintOptions& options);

  TQuickRep* Ausdruck2;
  // The running number the next printed row receives; 1 at the start of
  // every run.
  static int PrintLineNumber;

  void Ausdruck2BeforePrint(TQuickRep& sender, bool& PrintReport);
  void Ausdruck2NeedData(TQuickRep& sender, bool& MoreData);
  void Ausdruck2AfterPreview(TQuickRep& sender);
  void Ausdruck2AfterPrint(TQuickRep& sender);
};

// The most recently created short list.
extern TGriddrucken2* Griddrucken2;
