// What preparing a report costs: the complete list of a full TV grid (1999
// channels, all 56 pages, its pages kept compressed) with every option on
// (grid lines, headings, header and footer on every page), set against the
// floor of recording the same texts and lines, as that report's pages hold
// them, through QPainter into one QPicture per page (goal: at most twice
// that), and the memory the prepared report holds (goal: at most
// 20 MB).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/report/PreparedReport.h"
#include "printing/Druck_dialog.h"
#include "printing/Grid_drucken1.h"

#include <benchmark/benchmark.h>
#include <QCheckBox>
#include <QPainter>
#include <QPicture>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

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

std::unique_ptr<TQRPreparedReport> PrepareCompleteList() {
  TEditForm* window = PrintedWindow();
  TGriddrucken1 report(nullptr, *window, *Druckdialog);
  return report.Ausdruck1->Prepare();
}

void BM_PrepareCompleteList(benchmark::State& state) {
  benchmark::DoNotOptimize(PrepareCompleteList()->PageCount());  // warm-up, untimed
  for (auto _ : state) {
    std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
    benchmark::DoNotOptimize(pages->PageCount());
  }
}
BENCHMARK(BM_PrepareCompleteList)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One text or line of a page as the floor draws it: in points (1/72 inch)
// from the page's top-left corner.
struct TRecordedItem {
  bool IsLine;
  QRectF Rect;  // a text's rectangle; a line from topLeft to bottomRight
  QColor Color;
  int Flags;
  QString Text;
};

// The texts and lines of every page of the prepared complete list, unpacked
// once, outside the timing.
const std::vector<std::vector<TRecordedItem>>& TextsAndLines() {
  static const std::vector<std::vector<TRecordedItem>> pages = [] {
    constexpr double kPointsPerMm = 72 / 25.4;
    const std::unique_ptr<TQRPreparedReport> prepared = PrepareCompleteList();
    std::vector<std::vector<TRecordedItem>> all;
    for (int i = 0; i < prepared->PageCount(); ++i) {
      std::vector<TRecordedItem>& items = all.emplace_back();
      for (const TQRDrawItem& item : prepared->Page(i).Items) {
        if (item.Type == TQRDrawItem::Kind::Fill) continue;
        const QRectF rect(item.Rect.topLeft() * kPointsPerMm, item.Rect.size() * kPointsPerMm);
        items.push_back({item.Type == TQRDrawItem::Kind::Line, rect, QColor::fromRgb(item.Color),
                         item.Flags, item.Text});
      }
    }
    return all;
  }();
  return pages;
}

void RecordTextsAndLines(const QFont& font) {
  for (const std::vector<TRecordedItem>& page : TextsAndLines()) {
    QPicture picture;
    QPainter painter(&picture);
    painter.setFont(font);
    for (const TRecordedItem& item : page) {
      painter.setPen(item.Color);
      if (item.IsLine) {
        painter.drawLine(item.Rect.topLeft(), item.Rect.bottomRight());
      } else {
        painter.drawText(item.Rect, item.Flags, item.Text);
      }
    }
    painter.end();
    benchmark::DoNotOptimize(picture.size());
  }
}

void BM_RecordTextsAndLinesIntoPictures(benchmark::State& state) {
  QFont font("Arial");
  font.setPointSizeF(10);
  RecordTextsAndLines(font);  // warm-up, untimed
  for (auto _ : state) RecordTextsAndLines(font);
}
BENCHMARK(BM_RecordTextsAndLinesIntoPictures)->Unit(benchmark::kMillisecond)->Repetitions(5);

const bool prepareRatio =
    RegisterRatio("BM_PrepareCompleteList", "BM_RecordTextsAndLinesIntoPictures",
                  "prepare complete list / record its texts and lines into QPictures", 2);

void PrintPreparedSize() {
  const std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
  std::printf("prepared complete list of 1999 channels: %d pages, %.2f MB (goal: at most 20)\n",
              pages->PageCount(), static_cast<double>(pages->ByteSize()) / (1024.0 * 1024.0));
}
const bool sizeReport = RegisterReport(PrintPreparedSize);

}  // namespace
