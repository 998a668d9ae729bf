// Fuzzes the loader of saved reports with arbitrary file contents and does
// with whatever it accepts what the preview window does: draws every page,
// saves the report and loads it again. A loaded report must draw, save and
// load back to the same pages, and saving that again must give the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

QByteArray Saved(const TQRPreparedReport& report) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  Require(report.SaveTo(buffer));
  return buffer.data();
}

std::optional<TQRPreparedReport> Loaded(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return TQRPreparedReport::LoadFrom(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Texts need the font database of a GUI application; no screen is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TQRPreparedReport> report =
      Loaded(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!report) return 0;

  // One pixel a millimetre: the drawing code runs on every item without the
  // cost of a screen-sized page.
  static QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
  for (int i = 0; i < report->PageCount(); ++i) {
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPage(painter, report->Page(i), 1.0);
  }

  const QByteArray saved = Saved(*report);
  const std::optional<TQRPreparedReport> back = Loaded(saved);
  Require(back.has_value());
  Require(back->PageCount() == report->PageCount());
  Require(back->Compressed() == report->Compressed());
  Require(Saved(*back) == saved);
  return 0;
}
