// What sorting and searching a full list cost: sorting the 1999 TV channels
// of a freshly opened full list by name and by frequency until the window has
// repainted, set against opening the same list in a new window (goal: at
// most half each), and a name search that runs from row 1 to a hit on row
// 1999 (printed for information).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/StringGrid.h"

#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

void SortByName(TEditForm* window) {
  Sortieren->ProgammnameClick(nullptr);
  Paint(window);
}

void SortByFrequency(TEditForm* window) {
  Sortieren->FrequenzClick(nullptr);
  Paint(window);
}

// The only name holding this text stands in the last row.
void SearchToTheLastRow(TEditForm* window) {
  FrameForm->NamesuchenClick(nullptr);
  Suchen_Form->SuchFeld->setText("Sender 1999");
  Suchen_Form->SuchButtonClick(nullptr);
  Paint(window);
  if (window->Programmliste->Row() != 1999) {
    std::fprintf(stderr, "the search missed row 1999\n");
    std::exit(1);
  }
}

const bool byName = RegisterRatio("sort by name, fresh window / open in list window",
                                  OnFreshWindow(SortByName), TimedOpen, 0.5);
const bool byFrequency = RegisterRatio("sort by frequency, fresh window / open in list window",
                                       OnFreshWindow(SortByFrequency), TimedOpen, 0.5);
const bool search = RegisterRatio("name search to row 1999, fresh window / open in list window",
                                  OnFreshWindow(SearchToTheLastRow), TimedOpen, 0);

}  // namespace
