// What editing rows costs in a full list window (1999 TV channels): cutting
// 500 rows and pasting them back at row 1, and dragging a block of 100 rows
// within the grid, each until the window has been painted again. Each is set
// against opening the same list in a new window (goal: at most half of it).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

namespace {

void BM_Cut500RowsAndPasteThemAtRow1(benchmark::State& state) {
  TEditForm* window = OpenAndPaint();
  TStringGrid* grid = window->Programmliste;
  const auto cutAndPaste = [&] {
    grid->SetSelection({1000, 1499});
    CutRows();
    Paint(window);
    grid->SetSelection({1, 1});
    PasteRows();
    Paint(window);
  };
  cutAndPaste();  // warm-up, untimed
  for (auto _ : state) cutAndPaste();
  CloseWindow(window);
}
BENCHMARK(BM_Cut500RowsAndPasteThemAtRow1)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The drag as the user makes it: a press with the grid in dragging mode,
// then the drag entering the grid and let go over row to.
void DragRows(TStringGrid* grid, int first, int last, int to) {
  grid->SetSelection({first, last});
  grid->SetDragMode(TDragMode::dmAutomatic);
  QWidget* area = grid->viewport();
  const QPoint from = area->mapFrom(grid, grid->CellRect(2, first).center());
  QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &press);
  std::unique_ptr<QMimeData> data(NewRowDragData());
  const QPoint at = area->mapFrom(grid, grid->CellRect(2, to).center());
  QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &enter);
  QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &drop);
}

void BM_DragMove100Rows(benchmark::State& state) {
  TEditForm* window = OpenAndPaint();
  TStringGrid* grid = window->Programmliste;
  grid->SetTopRow(1);
  DragRows(grid, 1, 100, 20);  // warm-up, untimed
  Paint(window);
  grid->SetTopRow(1);
  for (auto _ : state) {
    DragRows(grid, 1, 100, 20);  // the block moves down past 19 rows
    Paint(window);
    grid->SetTopRow(1);
  }
  CloseWindow(window);
}
BENCHMARK(BM_DragMove100Rows)->Unit(benchmark::kMillisecond)->Repetitions(5);

const bool cutRatio =
    RegisterRatio("BM_Cut500RowsAndPasteThemAtRow1", "BM_OpenInListWindowUntilPainted",
                  "cut 500 rows and paste them at row 1 / open in list window", 0.5);
const bool dragRatio = RegisterRatio("BM_DragMove100Rows", "BM_OpenInListWindowUntilPainted",
                                     "drag-move 100 rows / open in list window", 0.5);

}  // namespace
