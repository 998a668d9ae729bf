// What a saved report file (*.qvr) can cost the preview at most: files built
// right at the loader's bounds (PreparedReport.cpp) in the costliest shapes
// those bounds leave: 16 MB of text pages to load, and pages to draw that
// spend their whole budget on large texts, on slanted lines or on
// half-transparent fills. Goals: a load in at most 1 s holding at most 64 MB,
// and any page drawn in at most 1 s, at the preview's 100% and 400% zoom.
#include "EditorBench.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr QSizeF kA4Landscape(297, 210);

TQRDrawItem Text(const QRectF& rect, int font, const QString& text) {
  TQRDrawItem item;
  item.Type = TQRDrawItem::Kind::Text;
  item.Rect = rect;
  item.Color = 0x80000000;
  item.Flags = Qt::AlignCenter | Qt::TextWordWrap;
  item.Font = font;
  item.Text = text;
  return item;
}

// 120 half-transparent texts of 1000 characters in 36 pt, words of six letters: 246 KB
// unpacked, 7.7 page areas.
TQRPage LargeTextPage() {
  TQRPage page;
  page.Size = kA4Landscape;
  const int font = page.FontIndex({"Arial", 36, false, false});
  QString text;
  while (text.size() < 1000) text += QStringLiteral("Sender ");
  text.truncate(1000);
  for (int i = 0; i < 120; ++i)
    page.Items.push_back(Text(QRectF((i * 37) % 217, (i * 23) % 160, 80, 50), font, text));
  return page;
}

// 137 half-transparent lines corner to corner (49.9 m), as thin as the
// lists' grid lines: long slanted lines cost the most per millimetre.
TQRPage SlantedLinePage() {
  TQRPage page;
  page.Size = kA4Landscape;
  for (int i = 0; i < 137; ++i) {
    TQRDrawItem line;
    line.Type = TQRDrawItem::Kind::Line;
    line.Rect =
        i % 2 ? QRectF(QPointF(0, 0), QPointF(297, 210)) : QRectF(QPointF(0, 210), QPointF(297, 0));
    line.PenWidth = 0.26;
    line.Color = 0x80000000;
    page.Items.push_back(line);
  }
  return page;
}

// 5000 fills, seven of them over the whole page, half transparent: 7.1 page
// areas.
TQRPage FillPage() {
  TQRPage page;
  page.Size = kA4Landscape;
  for (int i = 0; i < 5000; ++i) {
    TQRDrawItem fill;
    fill.Rect = i < 7 ? QRectF(QPointF(0, 0), kA4Landscape) : QRectF(i % 290, i % 200, 1, 1);
    fill.Color = 0x80ff0000;
    page.Items.push_back(fill);
  }
  return page;
}

QByteArray Saved(const TQRPreparedReport& report) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  report.SaveTo(buffer);
  return buffer.data();
}

std::optional<TQRPreparedReport> Loaded(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return TQRPreparedReport::LoadFrom(buffer);
}

// 64 large text pages, kept unpacked when loaded: 15.8 MB of the 16 allowed.
const QByteArray& LargestFile() {
  static const QByteArray file = [] {
    TQRPreparedReport report(false);
    for (int i = 0; i < 64; ++i) report.AddPage(LargeTextPage());
    QByteArray bytes = Saved(report);
    if (!Loaded(bytes)) {
      std::fprintf(stderr, "the largest file is beyond the loader's bounds\n");
      std::abort();
    }
    return bytes;
  }();
  return file;
}

void BM_LoadReportFileAtTheBounds(benchmark::State& state) {
  const QByteArray& file = LargestFile();
  for (auto _ : state) {
    std::optional<TQRPreparedReport> report = Loaded(file);
    benchmark::DoNotOptimize(report->PageCount());
  }
}
BENCHMARK(BM_LoadReportFileAtTheBounds)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Draws page as the preview does, at zoom, into an image the size of a
// large screen (the part of the page a repaint covers at most).
void Draw(const TQRPage& page, double zoom) {
  static QImage screen(1920, 1200, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  painter.scale(zoom, zoom);
  DrawPage(painter, page, PixelsPerMm(painter));
}

// Each page, after it went through a file and the loader.
const TQRPage& LoadedPage(int kind) {
  static const std::vector<TQRPage> pages = [] {
    TQRPreparedReport report(true);
    for (TQRPage (*make)() : {LargeTextPage, SlantedLinePage, FillPage}) report.AddPage(make());
    const std::optional<TQRPreparedReport> loaded = Loaded(Saved(report));
    if (!loaded) {
      std::fprintf(stderr, "a page is beyond the loader's bounds\n");
      std::abort();
    }
    return std::vector<TQRPage>{loaded->Page(0), loaded->Page(1), loaded->Page(2)};
  }();
  return pages.at(static_cast<size_t>(kind));
}

void BM_DrawPageAtTheBounds(benchmark::State& state) {
  const TQRPage& page = LoadedPage(static_cast<int>(state.range(0)));
  const double zoom = static_cast<double>(state.range(1)) / 100;
  for (auto _ : state) Draw(page, zoom);
}
// Pages: 0 large texts, 1 slanted lines, 2 fills; zoom in per cent.
BENCHMARK(BM_DrawPageAtTheBounds)
    ->ArgsProduct({{0, 1, 2}, {100, 400}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

void PrintReportFileCosts() {
  QElapsedTimer timer;
  timer.start();
  const std::optional<TQRPreparedReport> report = Loaded(LargestFile());
  const qint64 loadMs = timer.elapsed();
  std::printf(
      "loading a report file at the bounds (%.1f MB): %lld ms (goal: at most 1000), "
      "holding %.1f MB (goal: at most 64)\n",
      static_cast<double>(LargestFile().size()) / (1024.0 * 1024.0), static_cast<long long>(loadMs),
      static_cast<double>(report->ByteSize()) / (1024.0 * 1024.0));
  qint64 slowest = 0;
  for (int kind = 0; kind < 3; ++kind) {
    for (double zoom : {1.0, 4.0}) {
      timer.restart();
      Draw(LoadedPage(kind), zoom);
      slowest = std::max(slowest, timer.elapsed());
    }
  }
  std::printf("drawing the costliest page at the bounds: %lld ms (goal: at most 1000)\n",
              static_cast<long long>(slowest));
}
const bool fileCostReport = RegisterReport(PrintReportFileCosts);

}  // namespace
