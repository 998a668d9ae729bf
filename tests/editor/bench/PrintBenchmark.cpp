// What preparing a report costs: the complete list of a full TV grid (1999
// channels, all 56 pages, its pages kept compressed) with every option on
// (grid lines, headings, header and footer on every page), set against the floor
// of drawing the same cell texts once with QPainter into page-sized images
// (goal: at most 2 times), and the memory the prepared report holds (goal:
// at most 20 MB).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "platform/report/PreparedReport.h"
#include "printing/Druck_dialog.h"
#include "printing/Grid_drucken1.h"
#include "programlist/ChannelColumn.h"

#include <benchmark/benchmark.h>
#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

// The complete list's columns (left, width in mm) and page geometry.
constexpr double kColumns[15][2] = {
    {0.00, 7.94},    {7.94, 44.98},   {52.92, 31.75},  {84.67, 21.17},  {105.83, 18.52},
    {124.35, 15.88}, {140.23, 11.91}, {152.14, 14.55}, {166.69, 14.55}, {181.24, 14.55},
    {195.79, 14.55}, {210.34, 11.91}, {222.25, 11.91}, {234.16, 11.91}, {246.06, 30.69}};
constexpr double kRowHeight = 4.76;
constexpr int kRowsPerPage = 36;  // under the header and the headings

// A full list open in a list window, and a print options dialog over it
// with every option on.
TEditForm* PrintedWindow() {
  static TEditForm* window = [] {
    TEditForm* opened = OpenAndPaint();
    Druckdialog = new TDruckdialog(
        FrameForm, [] { return static_cast<TPrintedList*>(FrameForm->ActiveEditor()); });
    for (QCheckBox* option : {Druckdialog->Gitter_an_aus, Druckdialog->Ueberschrift,
                              Druckdialog->Seiten, Druckdialog->Dateiname}) {
      option->setChecked(true);
    }
    return opened;
  }();
  return window;
}

void BM_DrawCellTextsIntoPageImages(benchmark::State& state) {
  const TStringGrid& grid = *PrintedWindow()->Programmliste;
  const double pixelsPerMm = 96 / 25.4;
  QImage page(qRound(297 * pixelsPerMm), qRound(210 * pixelsPerMm),
              QImage::Format_ARGB32_Premultiplied);
  QFont font("Arial");
  font.setPointSizeF(10);
  for (auto _ : state) {
    int pages = 0;
    for (int first = 1; first < grid.RowCount(); first += kRowsPerPage, ++pages) {
      page.fill(Qt::white);
      QPainter painter(&page);
      painter.setFont(font);
      for (int row = first; row < std::min(first + kRowsPerPage, grid.RowCount()); ++row) {
        const double top = (10 + (row - first + 1) * kRowHeight) * pixelsPerMm;
        for (int col = 0; col < 15; ++col) {
          const QString text =
              col == 0 ? QString::number(row) : AnsiToQString(grid.Cells(col, row));
          painter.drawText(QRectF((10 + kColumns[col][0]) * pixelsPerMm, top,
                                  kColumns[col][1] * pixelsPerMm, kRowHeight * pixelsPerMm),
                           Qt::AlignCenter, text);
        }
      }
    }
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_DrawCellTextsIntoPageImages)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::unique_ptr<TQRPreparedReport> PrepareCompleteList() {
  PrintedWindow();
  TGriddrucken1 report(nullptr, *PrintedWindow(), *Druckdialog);
  return report.Ausdruck1->Prepare();
}

void BM_PrepareCompleteList(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
    benchmark::DoNotOptimize(pages->PageCount());
  }
}
BENCHMARK(BM_PrepareCompleteList)->Unit(benchmark::kMillisecond)->Repetitions(5);

const bool prepareRatio =
    RegisterRatio("BM_PrepareCompleteList", "BM_DrawCellTextsIntoPageImages",
                  "prepare complete list / draw its cell texts into page images", 2);

void PrintPreparedSize() {
  const std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
  std::printf("prepared complete list of 1999 channels: %d pages, %.2f MB (goal: at most 20)\n",
              pages->PageCount(), static_cast<double>(pages->ByteSize()) / (1024.0 * 1024.0));
}
const bool sizeReport = RegisterReport(PrintPreparedSize);

}  // namespace
