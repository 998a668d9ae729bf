// PageRenderer: draws one prepared page with a painter, at whatever
// resolution the painter's device has: the preview's screen, a printer, a PDF.
#pragma once

class QFont;
class QPainter;
struct TQRFontSpec;
struct TQRPage;

// Draws page with its top-left corner at the painter's origin; pixelsPerMm
// is the device's resolution (before any scaling the painter applies, which
// then zooms the page). Lines are drawn a whole number of device pixels
// wide, at least one.
void DrawPage(QPainter& painter, const TQRPage& page, double pixelsPerMm);

// The pixels per millimetre of the painter's device.
double PixelsPerMm(const QPainter& painter);

// The font a page's text items of spec are drawn with.
QFont FontOfSpec(const TQRFontSpec& spec);
