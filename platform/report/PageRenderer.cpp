/*
 * Turns a prepared page's millimetre items into QPainter calls. Fonts are built once per page from
 * its font table, and each item's rectangle is scaled by pixelsPerMm. Items are drawn in stored
 * order, so later ones paint over earlier ones. The painter's state is saved and restored around
 * them.
 */
#include "platform/report/PageRenderer.h"

#include "platform/report/PreparedReport.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

QFont FontOfSpec(const TQRFontSpec& spec) {
  QFont font(spec.Family);
  font.setPointSizeF(spec.PointSize);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  return font;
}

namespace {

QRectF Scaled(const QRectF& mm, double pixelsPerMm) {
  return QRectF(mm.x() * pixelsPerMm, mm.y() * pixelsPerMm, mm.width() * pixelsPerMm,
                mm.height() * pixelsPerMm);
}

}  // namespace

double PixelsPerMm(const QPainter& painter) {
  // Logical DPI divided by 25.4 mm per inch. For example, 96 dpi gives about 3.78 px/mm.
  return painter.device()->logicalDpiX() / 25.4;
}

void DrawPage(QPainter& painter, const TQRPage& page, double pixelsPerMm) {
  std::vector<QFont> fonts;
  fonts.reserve(page.Fonts.size());
  for (const TQRFontSpec& spec : page.Fonts) fonts.push_back(FontOfSpec(spec));
  // m11 is the painter's horizontal scale, which is the preview's zoom. The floor keeps the
  // division below away from zero.
  const double scale = std::max(painter.transform().m11(), 1e-6);
  painter.save();
  for (const TQRDrawItem& item : page.Items) {
    switch (item.Type) {
      case TQRDrawItem::Kind::Fill:
        painter.fillRect(Scaled(item.Rect, pixelsPerMm), QColor::fromRgba(item.Color));
        break;
      case TQRDrawItem::Kind::Line: {
        QPen pen(QColor::fromRgba(item.Color));
        // A whole number of device pixels, at least one: lines of a grid that
        // are equally wide on paper look equally wide on a screen too.
        const double devicePixels = item.PenWidth * pixelsPerMm * scale;
        // For example, 0.3 mm at 3.78 px/mm and zoom 1.5 is 1.70 device pixels. That rounds to 2
        // and is set as 2/1.5 = 1.33, which the painter's scale turns back into 2.
        pen.setWidthF(std::max(1.0, std::round(devicePixels)) / scale);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const QRectF r = Scaled(item.Rect, pixelsPerMm);
        painter.drawLine(QLineF(r.topLeft(), r.bottomRight()));
        break;
      }
      case TQRDrawItem::Kind::Text:
        // A font index outside the page's table skips the text instead of reading past fonts.
        if (item.Font < 0 || static_cast<size_t>(item.Font) >= fonts.size()) break;
        painter.setFont(fonts[static_cast<size_t>(item.Font)]);
        painter.setPen(QColor::fromRgba(item.Color));
        painter.drawText(Scaled(item.Rect, pixelsPerMm), item.Flags, item.Text);
        break;
    }
  }
  painter.restore();
}
