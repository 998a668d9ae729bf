#include "platform/report/ShownText.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// No letter of the code page is wider than this, in the font's size: a text
// this many letters long fits without measuring.
constexpr double kWidestLetter = 2.0;
// Each letter counts at least this wide, in the font's size, so that letters
// drawn as nothing cannot make a text of any length fit.
constexpr double kNarrowestLetter = 0.2;
// Letters are measured at this size, where hinting no longer rounds them.
constexpr int kMeasuringPixels = 1000;

enum class Kept { Start, End, Middle };

Kept KeptPart(int flags) {
  if (flags & Qt::TextWordWrap) return Kept::Start;
  if (flags & Qt::AlignRight) return Kept::End;
  if (flags & Qt::AlignHCenter) return Kept::Middle;
  return Kept::Start;
}

// The widths of text's letters in mm, each at least the narrowest.
std::vector<double> LetterWidths(const QString& text, const TQRFontSpec& spec, double em) {
  QFont font = FontOfSpec(spec);
  font.setPixelSize(kMeasuringPixels);
  const QFontMetricsF metrics(font);
  std::vector<double> widths;
  widths.reserve(static_cast<size_t>(text.size()));
  for (const QChar letter : text) {
    const double inEm = metrics.horizontalAdvance(letter) / kMeasuringPixels;
    widths.push_back(std::max(inEm, kNarrowestLetter) * em);
  }
  return widths;
}

// The letters first to last (inclusive) whose room overlaps [from, to] mm of
// the text laid out from 0 in its letters' widths.
std::pair<qsizetype, qsizetype> LettersWithin(const std::vector<double>& widths, double from,
                                              double to) {
  qsizetype first = -1;
  qsizetype last = -1;
  double at = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    const double end = at + widths[i];
    if (end > from && at < to) {
      if (first < 0) first = static_cast<qsizetype>(i);
      last = static_cast<qsizetype>(i);
    }
    at = end;
  }
  return {first, last};
}

// At most `count` letters of text, taken from the part that is kept.
QString Keep(const QString& text, Kept part, qsizetype count) {
  if (text.size() <= count) return text;
  switch (part) {
    case Kept::Start:
      return text.left(count);
    case Kept::End:
      return text.right(count);
    case Kept::Middle:
      break;
  }
  return text.mid((text.size() - count) / 2, count);
}

}  // namespace

QString ShownText(const QString& text, double widthMm, const TQRFontSpec& font, int flags) {
  // Every cell of a list is checked here: one that a saved report can hold
  // goes as it is, without measuring its letters.
  if (text.size() <= kMaxReportTextLength) return text;
  const Kept part = KeptPart(flags);
  // A wrapped text shows from its start on, over several lines: only the
  // longest text a page may hold is kept.
  if (flags & Qt::TextWordWrap) return Keep(text, part, kMaxReportTextLength);
  const double em = font.PointSize * kMmPerPoint;
  const double room = 2 * std::max(widthMm, 0.0) + 2 * em;
  if (static_cast<double>(text.size()) * kWidestLetter * em <= room)
    return Keep(text, part, kMaxReportTextLength);
  const std::vector<double> widths = LetterWidths(text, font, em);
  double total = 0;
  for (const double width : widths) total += width;
  if (total <= room) return Keep(text, part, kMaxReportTextLength);
  double from = 0;
  if (part == Kept::End) from = total - room;
  if (part == Kept::Middle) from = (total - room) / 2;
  const auto [first, last] = LettersWithin(widths, from, from + room);
  if (first < 0) return QString();
  return Keep(text.mid(first, last - first + 1), part, kMaxReportTextLength);
}
