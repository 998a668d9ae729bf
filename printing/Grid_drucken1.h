// Grid_drucken1: the complete list, all 14 channel columns and the running
// number on A4 landscape; its prepared pages are kept compressed.
#pragma once

#include "printing/ListReport.h"

class TGriddrucken1 : public TListReport {
  Q_OBJECT

 public:
  // Prints list with the options read from options as it runs.
  TGriddrucken1(QObject* owner, TPrintedList& list, TPrintOptions& options);

  TQuickRep* Ausdruck1;
  // The running number the next printed row receives; 1 at the start of
  // every run.
  static int PrintLineNumber;

  void Ausdruck1BeforePrint(TQuickRep& sender, bool& PrintReport);
  void Ausdruck1NeedData(TQuickRep& sender, bool& MoreData);
  void Ausdruck1AfterPreview(TQuickRep& sender);
  void Ausdruck1AfterPrint(TQuickRep& sender);
};

// The most recently created complete list.
extern TGriddrucken1* Griddrucken1;
