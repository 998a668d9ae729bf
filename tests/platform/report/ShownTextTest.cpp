// What a report page keeps of a text: the part its rectangle can show, drawn
// exactly as the whole text would be, and never more than a saved report may
// hold.
#include "platform/report/ShownText.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const TQRFontSpec kFont{"Arial", 10, false, false};

// One text item drawn into an image at a resolution (pixels a mm).
QImage Render(const QString& text, const QRectF& rect, int flags, double pixelsPerMm) {
  TQRPage page;
  page.Size = QSizeF(rect.right() + 5, rect.bottom() + 5);
  TQRDrawItem item;
  item.Type = TQRDrawItem::Kind::Text;
  item.Rect = rect;
  item.Flags = flags;
  item.Font = page.FontIndex(kFont);
  item.Color = QColor(Qt::black).rgba();
  item.Text = text;
  page.Items.push_back(item);
  QImage image(static_cast<int>(std::ceil(page.Size.width() * pixelsPerMm)),
               static_cast<int>(std::ceil(page.Size.height() * pixelsPerMm)),
               QImage::Format_RGB32);
  // The device's resolution sizes the letters, as a printer's does.
  image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawPage(painter, page, pixelsPerMm);
  return image;
}

// The most any colour channel of one pixel differs between two images of one
// size. A text laid out again may land a fraction of a pixel apart, which
// changes a few edge pixels a little; a letter more or less changes them
// fully.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

TEST(ShownText, ALongTextKeepsWhatItsRectangleShowsAndDrawsTheSame) {
  const QString middle = QString(10000, 'a') + "MITTE" + QString(10000, 'a');
  const QString ends = "ANFANG " + QString(30000, 'x') + " ENDE";
  // A centred text is drawn around its middle: cut to a part that is the
  // same on both sides of it, it draws the same. Otherwise it keeps a part
  // from the middle, which may lie a letter off.
  const struct {
    const char* name;
    QString text;
    bool sameOnBothSides;
  } texts[] = {
      {"wide letters", QString(20000, 'W'), true},
      {"narrow letters", QString(20000, 'i'), true},
      {"marked middle", middle, true},
      {"marked ends", ends, false},
      {"words", QString("Paket A ").repeated(2000), false},
  };
  const int alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  const double widths[] = {5, 40, 100};
  const double resolutions[] = {96 / 25.4, 600 / 25.4};
  for (const auto& t : texts) {
    for (const int alignment : alignments) {
      for (const double width : widths) {
        SCOPED_TRACE(std::string(t.name) + ", alignment " + std::to_string(alignment) +
                     ", width " + std::to_string(width));
        const int flags = alignment | Qt::AlignVCenter;
        const QString kept = ShownText(t.text, width, kFont, flags);
        EXPECT_LE(kept.size(), 3 * width + 20);  // a letter counts at least 0.7 mm
        EXPECT_TRUE(t.text.contains(kept));
        if (alignment == Qt::AlignHCenter && !t.sameOnBothSides) {
          EXPECT_FALSE(t.text.startsWith(kept));
          EXPECT_FALSE(t.text.endsWith(kept));
          continue;
        }
        const QRectF rect(2, 2, width, 4.76);
        for (const double resolution : resolutions) {
          EXPECT_LE(LargestDifference(Render(t.text, rect, flags, resolution),
                                      Render(kept, rect, flags, resolution)),
                    64)
              << resolution * 25.4 << " dpi";
        }
      }
    }
  }
  // Which end is kept.
  EXPECT_TRUE(ShownText(ends, 40, kFont, Qt::AlignLeft).startsWith("ANFANG x"));
  EXPECT_TRUE(ShownText(ends, 40, kFont, Qt::AlignRight).endsWith("x ENDE"));
  EXPECT_TRUE(ShownText(middle, 40, kFont, Qt::AlignHCenter).contains("aMITTEa"));
}

TEST(ShownText, WhatFitsComesBackWholeAndNothingIsLongerThanAReportHolds) {
  const QString name = "Das Erste HD";
  for (const int flags : {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter)})
    EXPECT_EQ(ShownText(name, 40, kFont, flags | Qt::AlignVCenter), name);
  // A wrapped text shows from its start over its lines: kept from the start,
  // at most as long as a report holds.
  const QString path = QString("/sehr/langer/ordner").repeated(300);
  EXPECT_EQ(ShownText(path, 190, kFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), path);
  const QString huge = QString("Wort ").repeated(5000);
  const QString wrapped =
      ShownText(huge, 190, kFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  EXPECT_EQ(wrapped, huge.left(kMaxReportTextLength));
  // However wide the rectangle, however narrow the letters.
  const QString dots(50000, '.');
  EXPECT_LE(ShownText(dots, 9000, kFont, Qt::AlignHCenter).size(), kMaxReportTextLength);
}

}  // namespace
