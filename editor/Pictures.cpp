/*
 * Paints every picture the editor uses with QPainter onto transparent pixmaps, so no image is
 * loaded. Paint makes the pixmap, turns on antialiasing and runs a draw callback; Tool fixes the
 * size at kToolPictureSize. The background, logo and window icon combine the satellite, dish, sky,
 * cloud and earth helpers, scaled to the size asked for. Tool buttons find their painter by button
 * object name in a static map, while the flags are handled before that lookup. Tool drawings place
 * one-pixel pens on .5 coordinates so their lines fall on whole pixels.
 */
#include "editor/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>
#include <map>

namespace {

using Draw = std::function<void(QPainter&)>;

// A transparent pixmap of size, painted antialiased by draw.
QPixmap Paint(QSize size, const Draw& draw) {
  QPixmap pixmap(size);
  // A new QPixmap holds undefined content, so anything not painted would show noise instead of
  // transparency.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pixmap;
}

QPixmap Tool(const Draw& draw) {
  return Paint(QSize(kToolPictureSize, kToolPictureSize), draw);
}

// A small satellite: body with two solar panels, centred on c, scaled by s.
void DrawSatellite(QPainter& p, QPointF c, qreal s) {
  // save and restore keep this helper's transform, pen and brush from changing later drawing on
  // the same painter.
  p.save();
  p.translate(c);
  // Shapes are drawn in units. The satellite spans 18 units, so with s = 270 / 110 ≈ 2.45 it is
  // about 44 pixels wide.
  p.scale(s, s);
  p.rotate(-20);
  p.setPen(QPen(QColor(40, 40, 60), 0.6));
  p.setBrush(QColor(60, 90, 190));
  p.drawRect(QRectF(-9, -2.5, 6, 5));
  p.drawRect(QRectF(3, -2.5, 6, 5));
  p.setBrush(QColor(220, 200, 90));
  // The body is drawn after the panels so it covers their inner ends.
  p.drawRect(QRectF(-2.5, -3, 5, 6));
  p.restore();
}

// A satellite dish opening to the upper right, its foot at foot, scaled by s.
void DrawDish(QPainter& p, QPointF foot, qreal s) {
  p.save();
  p.translate(foot);
  p.scale(s, s);
  p.setPen(QPen(QColor(70, 70, 80), 1.2));
  p.drawLine(QPointF(0, 0), QPointF(0, -6));
  p.setBrush(QColor(235, 235, 240));
  QPainterPath bowl;
  // A quadratic curve from (-7, -14) to (8, -6), closed by a straight edge, forms the bowl above
  // the six-unit mast.
  bowl.moveTo(-7, -14);
  bowl.quadTo(-4, -2, 8, -6);
  bowl.closeSubpath();
  p.drawPath(bowl);
  // The feed arm runs from the bowl's inside toward its open side.
  p.drawLine(QPointF(0.5, -8), QPointF(5, -13));
  p.restore();
}

// A pale sky, light enough for the black labels that stand on it.
void DrawSky(QPainter& p, QSize size) {
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(170, 205, 245));
  sky.setColorAt(0.75, QColor(232, 242, 255));
  sky.setColorAt(1, QColor(250, 252, 255));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
}

// A few soft clouds at fixed places, scaled to the picture.
void DrawClouds(QPainter& p, QSize size) {
  const qreal w = size.width();
  const qreal h = size.height();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  // The centres are fractions of width and height. On a 293 x 270 picture, (0.18, 0.30) lands at
  // about (53, 81).
  const QPointF centres[] = {{0.18, 0.30}, {0.70, 0.18}, {0.55, 0.52}, {0.12, 0.62}};
  for (const QPointF& c : centres) {
    const QPointF at(c.x() * w, c.y() * h);
    p.drawEllipse(at, w * 0.09, h * 0.035);
    // A second, smaller ellipse shifted right and up gives each cloud a lumpy outline.
    p.drawEllipse(at + QPointF(w * 0.05, -h * 0.02), w * 0.06, h * 0.035);
  }
}

void DrawEarthAndOrbit(QPainter& p, QSize size) {
  const qreal w = size.width();
  const qreal h = size.height();
  // The centre lies below the picture at 1.6 h with radius 0.85 h, so only the rim shows, from
  // 0.75 h down. For h = 270 that is from y ≈ 203.
  const QPointF centre(w / 2, h * 1.6);
  const qreal radius = h * 0.85;
  QRadialGradient earth(centre, radius);
  earth.setColorAt(0.9, QColor(120, 185, 130));
  earth.setColorAt(1, QColor(150, 200, 235));
  p.setPen(Qt::NoPen);
  p.setBrush(earth);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 90, 160, 150), 1.2, Qt::DashLine));
  // The orbit passes below the band where the start screen shows its version
  // line, so the satellite never sits on the text.
  const qreal orbit = h * 0.98;
  p.drawEllipse(centre, orbit, orbit);
  // For 293 x 270, x = 234 is 88 from the centre. On the orbit of radius 265 that is about 250
  // above the centre, and 0.94 × 265 ≈ 249, so the satellite sits on the dashed line there.
  DrawSatellite(p, QPointF(w * 0.8, centre.y() - orbit * 0.94), h / 110.0);
}

void DrawGermanFlag(QPainter& p) {
  const int w = kFlagPictureSize.width();
  const int h = kFlagPictureSize.height();
  // Integer thirds: for h = 14, band is 4, so the bands are 4, 4 and 6 pixels, with the remainder
  // going to the bottom one.
  const int band = h / 3;
  // Antialiasing is turned off so the band edges stay crisp instead of blending.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 0, w, band, Qt::black);
  p.fillRect(0, band, w, band, QColor(221, 0, 0));
  p.fillRect(0, 2 * band, w, h - 2 * band, QColor(255, 206, 0));
}

void DrawBritishFlag(QPainter& p) {
  const qreal w = kFlagPictureSize.width();
  const qreal h = kFlagPictureSize.height();
  const QColor blue(1, 33, 105), red(200, 16, 46);
  p.fillRect(QRectF(0, 0, w, h), blue);
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(QPointF(0, 0), QPointF(w, h));
  p.drawLine(QPointF(w, 0), QPointF(0, h));
  // Narrow red diagonals are drawn over the wider white ones, so white shows on both sides.
  p.setPen(QPen(red, 1));
  p.drawLine(QPointF(0, 0), QPointF(w, h));
  p.drawLine(QPointF(w, 0), QPointF(0, h));
  p.setPen(Qt::NoPen);
  // The 5-wide white cross comes first, then the 3-wide red cross centred on it. With w / 2 =
  // 10.5, white spans 8 to 13 and red 9 to 12.
  p.fillRect(QRectF(w / 2 - 2.5, 0, 5, h), Qt::white);
  p.fillRect(QRectF(0, h / 2 - 2.5, w, 5), Qt::white);
  p.fillRect(QRectF(w / 2 - 1.5, 0, 3, h), red);
  p.fillRect(QRectF(0, h / 2 - 1.5, w, 3), red);
}

// A sheet of paper with a folded corner at (x, y), 9 wide and 12 high.
void DrawSheet(QPainter& p, qreal x, qreal y) {
  QPainterPath sheet;
  sheet.moveTo(x, y);
  sheet.lineTo(x + 6, y);
  // The corner is cut 3 by 3 at the top right, giving the folded look.
  sheet.lineTo(x + 9, y + 3);
  sheet.lineTo(x + 9, y + 12);
  sheet.lineTo(x, y + 12);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.drawLine(QPointF(x + 2, y + 6), QPointF(x + 7, y + 6));
  p.drawLine(QPointF(x + 2, y + 9), QPointF(x + 7, y + 9));
}

void DrawOpen(QPainter& p) {
  p.setPen(QPen(QColor(120, 90, 20), 1));
  p.setBrush(QColor(240, 200, 80));
  p.drawRect(QRectF(1.5, 4.5, 11, 9));
  // The tab sits above the folder body. The lighter front flap is a slanted quadrilateral drawn
  // last so it overlaps the body.
  p.drawRect(QRectF(1.5, 3.5, 5, 2));
  p.setBrush(QColor(250, 225, 130));
  p.drawPolygon(
      QPolygonF({QPointF(4, 7.5), QPointF(15, 7.5), QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
}

void DrawSave(QPainter& p) {
  p.setPen(QPen(QColor(20, 30, 80), 1));
  p.setBrush(QColor(50, 80, 170));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(190, 190, 200));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void DrawPrint(QPainter& p) {
  DrawSheet(p, 3.5, 0.5);
  p.setPen(QPen(QColor(50, 50, 50), 1));
  p.setBrush(QColor(170, 170, 175));
  // The printer body covers the lower part of the sheet drawn before it, and the paper slot and
  // green light go on top.
  p.drawRect(QRectF(0.5, 7.5, 15, 6));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 11.5, 9, 4));
  p.fillRect(QRectF(12, 9, 2, 1.5), QColor(0, 170, 0));
}

void DrawCopy(QPainter& p) {
  DrawSheet(p, 1.5, 0.5);
  // The second sheet, offset by (4, 3), is drawn over the first.
  DrawSheet(p, 5.5, 3.5);
}

// The clipboard with a sheet on it, in the colours given.
void DrawClipboard(QPainter& p, const QColor& board, const QColor& edge) {
  p.setPen(QPen(edge, 1));
  p.setBrush(board);
  p.drawRect(QRectF(1.5, 2.5, 10, 12));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 1.5, 4, 2));
  // The sheet spans 6.5 to 15.5, so it sticks out past the board's right edge.
  DrawSheet(p, 6.5, 3.5);
}

void DrawPaste(QPainter& p) {
  DrawClipboard(p, QColor(170, 120, 60), QColor(90, 60, 20));
}

void DrawCut(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 70), 1.3));
  p.drawLine(QPointF(4, 1), QPointF(10, 11));
  p.drawLine(QPointF(12, 1), QPointF(6, 11));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(180, 20, 20), 1.5));
  // The finger rings sit at the lower ends of the crossed blades.
  p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
  p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
}

void DrawDelete(QPainter& p) {
  p.setPen(QPen(QColor(200, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 3), QPointF(13, 13));
  p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

// A magnifying glass, with the lens centred at (6, 6).
void DrawLens(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn before the lens so the lens disc covers its inner end.
  p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QPointF(6, 6), 5, 5);
}

void DrawNameSearch(QPainter& p) {
  DrawLens(p);
  QFont font;
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0, 0, 140));
  // The letter is centred in the box from 1 to 11, which is the lens disc centred at (6, 6) with
  // radius 5.
  p.drawText(QRectF(1, 1, 10, 10), Qt::AlignCenter, QStringLiteral("A"));
}

void DrawFrequencySearch(QPainter& p) {
  DrawLens(p);
  QPainterPath wave;
  wave.moveTo(2, 6);
  wave.cubicTo(3.5, 2, 4.5, 2, 6, 6);
  // One wave period from x = 2 to 10, crossing the lens centre at (6, 6).
  wave.cubicTo(7.5, 10, 8.5, 10, 10, 6);
  p.setPen(QPen(QColor(0, 120, 0), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

void DrawReceiver(QPainter& p) {
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(80, 80, 90));
  p.drawRect(QRectF(0.5, 7.5, 15, 6));
  p.fillRect(QRectF(2, 9.5, 5, 2), QColor(0, 220, 0));
  p.setPen(QPen(QColor(20, 20, 160), 1.3));
  p.setBrush(Qt::NoBrush);
  QPainterPath cable;
  cable.moveTo(12, 7.5);
  cable.cubicTo(12, 2, 6, 5, 5, 1);
  p.drawPath(cable);
}

void DrawStatistics(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
  p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
  const QColor colours[] = {QColor(200, 40, 40), QColor(40, 120, 200), QColor(40, 160, 60),
                            QColor(230, 170, 0)};
  const int heights[] = {9, 12, 5, 7};
  for (int i = 0; i < 4; ++i) {
    // Bars stand at x = 3, 6, 9 and 12 with bottoms at 14, just above the axis line at 14.5. For
    // example, bar 1 with height 12 runs from y = 2 to 14.
    p.fillRect(QRectF(3 + i * 3, 14 - heights[i], 2.5, heights[i]), colours[i]);
  }
}

const std::map<QString, Draw>& ToolPainters() {
  // The static map is built once, on the first call. Its keys are the buttons' object names.
  static const std::map<QString, Draw> painters = {
      {QStringLiteral("SpeedBtOpen"), DrawOpen},
      {QStringLiteral("SpeedBtSave"), DrawSave},
      {QStringLiteral("SpeedBtPrint"), DrawPrint},
      {QStringLiteral("SpeedBtCopy"), DrawCopy},
      {QStringLiteral("SpeedBtPaste"), DrawPaste},
      {QStringLiteral("SpeedBtCut"), DrawCut},
      {QStringLiteral("SpeedBtDelete"), DrawDelete},
      {QStringLiteral("SpeedBtNSuche"), DrawNameSearch},
      {QStringLiteral("SpeedBtFSuche"), DrawFrequencySearch},
      {QStringLiteral("SpeedBtSTB"), DrawReceiver},
      {QStringLiteral("SpBtStatistik"), DrawStatistics},
  };
  return painters;
}

}  // namespace

QPixmap BackgroundPicture(QSize size) {
  return Paint(size, [size](QPainter& p) {
    DrawSky(p, size);
    DrawClouds(p, size);
    DrawEarthAndOrbit(p, size);
  });
}

QPixmap LogoPicture(QSize size) {
  return Paint(size, [size](QPainter& p) {
    const qreal h = size.height();
    // The dish scale is h / 16, so the 37-pixel start-screen strip draws it at about 2.3 times
    // unit size.
    DrawDish(p, QPointF(h * 0.45, h * 0.95), h / 16.0);
    DrawSatellite(p, QPointF(size.width() - h * 0.6, h * 0.45), h / 28.0);
    QPen beam(QColor(200, 120, 0, 200), 1, Qt::DotLine);
    p.setPen(beam);
    // A dotted beam runs from above the dish toward the satellite's left side.
    p.drawLine(QPointF(h * 0.7, h * 0.3), QPointF(size.width() - h * 0.9, h * 0.45));
  });
}

QPixmap GermanFlagPicture() {
  return Paint(kFlagPictureSize, DrawGermanFlag);
}

QPixmap BritishFlagPicture() {
  return Paint(kFlagPictureSize, DrawBritishFlag);
}

QPixmap ToolButtonPicture(const QString& buttonName) {
  // Flags have their own size, kFlagPictureSize, so they bypass the 16 x 16 tool map.
  if (buttonName == QLatin1String("SpeedBtDeu")) return GermanFlagPicture();
  if (buttonName == QLatin1String("SpeedBtEng")) return BritishFlagPicture();
  const auto& painters = ToolPainters();
  const auto it = painters.find(buttonName);
  // A null pixmap lets the caller keep a caption instead of a picture.
  if (it == painters.end()) return QPixmap();
  return Tool(it->second);
}

QPixmap DisabledPastePicture() {
  return Tool([](QPainter& p) { DrawClipboard(p, QColor(200, 200, 200), QColor(140, 140, 140)); });
}

QIcon PasteButtonIcon() {
  QIcon icon(ToolButtonPicture(QStringLiteral("SpeedBtPaste")));
  // The grey clipboard is given as the Disabled pixmap, so Qt uses it in place of its own greyed
  // version.
  icon.addPixmap(DisabledPastePicture(), QIcon::Disabled);
  return icon;
}

QIcon WindowIconPicture() {
  QIcon icon;
  // Both 16 and 32 pixel versions are painted, so Qt can pick the closer size instead of scaling
  // one.
  for (int edge : {16, 32}) {
    icon.addPixmap(Paint(QSize(edge, edge), [edge](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 40, 110));
      p.drawRoundedRect(QRectF(0, 0, edge, edge), edge / 6.0, edge / 6.0);
      // Scales follow the edge: for 16, the dish is about 0.89 and the satellite 0.4 of unit size.
      DrawDish(p, QPointF(edge * 0.4, edge * 0.92), edge / 18.0);
      DrawSatellite(p, QPointF(edge * 0.75, edge * 0.25), edge / 40.0);
    }));
  }
  return icon;
}
