// What sorting and searching a full list cost: sorting the 1999 TV channels
// of a full list by name and by frequency until the window has repainted,
// set against opening the same list in a new window (goal: at most half
// each), and a name search that runs from row 1 to a hit on row 1999
// (printed for information).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/StringGrid.h"
#include "programlist/CellGrid.h"

#include <benchmark/benchmark.h>
#include <QLineEdit>

namespace {

// Sorts the full list with handler, each time from the order it was read in.
void SortUntilPainted(benchmark::State& state, void (TSortieren::*handler)(QObject*)) {
  TEditForm* window = OpenAndPaint();
  const programlist::CellGrid asRead = window->Programmliste->Grid();
  (Sortieren->*handler)(nullptr);  // warm-up, untimed
  Paint(window);
  for (auto _ : state) {
    state.PauseTiming();
    window->Programmliste->Grid() = asRead;
    state.ResumeTiming();
    (Sortieren->*handler)(nullptr);
    Paint(window);
  }
  window->Tag = 0;  // closes without asking
  CloseWindow(window);
}

void BM_SortByNameUntilPainted(benchmark::State& state) {
  SortUntilPainted(state, &TSortieren::ProgammnameClick);
}
BENCHMARK(BM_SortByNameUntilPainted)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SortByFrequencyUntilPainted(benchmark::State& state) {
  SortUntilPainted(state, &TSortieren::FrequenzClick);
}
BENCHMARK(BM_SortByFrequencyUntilPainted)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The only name holding this text stands in the last row.
void BM_NameSearchToTheLastRow(benchmark::State& state) {
  TEditForm* window = OpenAndPaint();
  const auto search = [&] {
    FrameForm->NamesuchenClick(nullptr);
    Suchen_Form->SuchFeld->setText("Sender 1999");
    Suchen_Form->SuchButtonClick(nullptr);
    Paint(window);
  };
  search();  // warm-up, untimed
  for (auto _ : state) search();
  if (window->Programmliste->Row() != 1999) state.SkipWithError("the search missed row 1999");
  CloseWindow(window);
}
BENCHMARK(BM_NameSearchToTheLastRow)->Unit(benchmark::kMillisecond)->Repetitions(5);

const bool byName = RegisterRatio("BM_SortByNameUntilPainted", "BM_OpenInListWindowUntilPainted",
                                  "sort by name / open in list window", 0.5);
const bool byFrequency =
    RegisterRatio("BM_SortByFrequencyUntilPainted", "BM_OpenInListWindowUntilPainted",
                  "sort by frequency / open in list window", 0.5);
const bool search = RegisterRatio("BM_NameSearchToTheLastRow", "BM_OpenInListWindowUntilPainted",
                                  "name search to row 1999 / open in list window", 0);

}  // namespace
