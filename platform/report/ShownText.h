// ShownText: what of a text a report page can ever show in its rectangle.
//
// A page draws a text clipped to its rectangle, so of a cell far longer than
// its column only a column's width is ever seen. Of a text longer than a
// saved report holds, a page keeps that part and drops the rest, so that
// every page stays within the bounds a saved report is loaded with, whatever
// a list's cells hold; a shorter text is kept whole. What is kept is measured
// generously: twice the rectangle's width and two letters more, each letter
// counted at least a fifth of the font's size wide, so another resolution or
// a somewhat narrower font shows no letter that was dropped.
#pragma once

#include <QString>

struct TQRFontSpec;

// The longest text an item of a page may hold; a saved report with a longer
// one is refused when loaded.
constexpr qsizetype kMaxReportTextLength = 10000;

// The part of text that an item drawn widthMm wide with font and flags (Qt
// alignment and wrap flags) can show: the beginning of a left-aligned or a
// wrapped text, the end of a right-aligned one, the middle of a centred one;
// never longer than kMaxReportTextLength. A text that fits, or that is no
// longer than kMaxReportTextLength, comes back whole.
QString ShownText(const QString& text, double widthMm, const TQRFontSpec& font, int flags);
