// What preparing a report costs: the complete list of a full TV grid (1999
// channels, all 56 pages, its pages kept compressed) with every option on
// (grid lines, headings, header and footer on every page), set against the
// floor of copying the same texts and lines, as that report's pages hold
// them, into plain vectors (goal: at most 3 times that), and the memory the
// prepared report holds (goal: at most 20 MB).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/report/PreparedReport.h"
#include "printing/Druck_dialog.h"
#include "printing/Grid_drucken1.h"

#include <benchmark/benchmark.h>
#include <QCheckBox>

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

// The texts and lines of every page of the prepared complete list, unpacked
// once, outside the timing.
const std::vector<std::vector<TQRDrawItem>>& TextsAndLines() {
  static const std::vector<std::vector<TQRDrawItem>> pages = [] {
    const std::unique_ptr<TQRPreparedReport> prepared = PrepareCompleteList();
    std::vector<std::vector<TQRDrawItem>> all;
    for (int i = 0; i < prepared->PageCount(); ++i) {
      std::vector<TQRDrawItem>& items = all.emplace_back();
      for (const TQRDrawItem& item : prepared->Page(i).Items) {
        if (item.Type != TQRDrawItem::Kind::Fill) items.push_back(item);
      }
    }
    return all;
  }();
  return pages;
}

// Copies every text and line into plain vectors, a page each, each text into
// memory of its own.
void CopyTextsAndLines() {
  std::vector<std::vector<TQRDrawItem>> copies;
  copies.reserve(TextsAndLines().size());
  for (const std::vector<TQRDrawItem>& page : TextsAndLines()) {
    std::vector<TQRDrawItem>& items = copies.emplace_back();
    items.reserve(page.size());
    for (const TQRDrawItem& item : page) {
      TQRDrawItem& copy = items.emplace_back();
      copy.Type = item.Type;
      copy.Rect = item.Rect;
      copy.Color = item.Color;
      copy.PenWidth = item.PenWidth;
      copy.Flags = item.Flags;
      copy.Font = item.Font;
      if (!item.Text.isEmpty()) copy.Text = QString(item.Text.constData(), item.Text.size());
    }
  }
  benchmark::DoNotOptimize(copies.data());
}

const bool prepareRatio =
    RegisterRatio("prepare complete list / copy its texts and lines into plain vectors",
                  benchsupport::WholeRun([] {
                    std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
                    benchmark::DoNotOptimize(pages->PageCount());
                  }),
                  benchsupport::WholeRun([] {
                    TextsAndLines();  // unpacked once, on the first run
                    CopyTextsAndLines();
                  }),
                  3);

void PrintPreparedSize() {
  const std::unique_ptr<TQRPreparedReport> pages = PrepareCompleteList();
  std::printf("prepared complete list of 1999 channels: %d pages, %.2f MB (goal: at most 20)\n",
              pages->PageCount(), static_cast<double>(pages->ByteSize()) / (1024.0 * 1024.0));
}
const bool sizeReport = RegisterReport(PrintPreparedSize);

}  // namespace
