// ReportRun: one run of a report, from its BeforePrint to its last page: the
// events in their order and the bands laid out on pages (see QuickRep.h for
// the order). It draws nothing itself: each finished page goes to a sink as
// recorded drawing commands, so a preview keeps them and a printer prints
// them as they come.
#pragma once

#include <functional>

class TQuickRep;
struct TQRPage;

struct TQRRunResult {
  int Pages = 0;           // pages handed to the sink
  bool Cancelled = false;  // keepGoing said stop before the data ended
  bool Refused = false;    // the report's BeforePrint said not to print
};

// Runs report once. Each finished page goes to addPage. keepGoing is asked
// after every detail band; when it answers false the run asks for no more
// data, ends the page it is on and returns.
TQRRunResult RunReport(TQuickRep& report, const std::function<void(TQRPage&&)>& addPage,
                       const std::function<bool()>& keepGoing);
