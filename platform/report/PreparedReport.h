// PreparedReport: the pages a report run produced, as recorded drawing
// commands in millimetres, so that one page can be drawn at any resolution:
// the preview's zoom, a printer's dots, a PDF.
//
// A page is a list of items drawn in order: rectangles filled with a colour,
// lines, and texts inside a rectangle (aligned, clipped to it, maybe wrapped).
// A report that asks for compression keeps each page packed (serialised and
// zlib-compressed) and unpacks one page when it is drawn; otherwise pages are
// kept as they are.
//
// Saved reports: SaveTo writes the pages into a file of our own format
// (a magic line, a version, then each page packed); LoadFrom reads such a
// file back. A loaded file is outside input: every count, size, index and
// number is checked before it is used, and anything out of bounds rejects
// the whole file. The bounds are what this program's reports can produce,
// with room to spare: pages, items a page, the unpacked size of a page and
// of the whole report (both known from the pages' size words before
// anything is unpacked), the area a page paints and the length of its
// lines, so that a load stays within a few tens of MB and any loaded page
// draws quickly.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

class QIODevice;

// A font as pages record it; built into a QFont when drawn.
struct TQRFontSpec {
  QString Family;
  double PointSize = 10;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const TQRFontSpec& other) const {
    return Family == other.Family && PointSize == other.PointSize && Bold == other.Bold &&
           Italic == other.Italic;
  }
};

// One drawing command; positions in mm from the page's top-left corner.
struct TQRDrawItem {
  enum class Kind : quint8 { Fill, Line, Text };
  Kind Type = Kind::Fill;
  QRectF Rect;          // Fill and Text: the rectangle; Line: from topLeft to bottomRight
  QRgb Color = 0;       // fill, line or text colour
  double PenWidth = 0;  // Line only, mm
  int Flags = 0;        // Text only: Qt alignment and wrap flags
  int Font = 0;         // Text only: index into the page's fonts
  QString Text;         // Text only
};

struct TQRPage {
  QSizeF Size;  // mm
  std::vector<TQRFontSpec> Fonts;
  std::vector<TQRDrawItem> Items;

  // The index of font in Fonts, added when new.
  int FontIndex(const TQRFontSpec& font);
};

// Packs a page into bytes (serialised, then compressed) and back; Unpack
// gives nullopt for bytes that are no sound page.
QByteArray PackPage(const TQRPage& page);
std::optional<TQRPage> UnpackPage(const QByteArray& packed);

class TQRPreparedReport {
 public:
  explicit TQRPreparedReport(bool compressed) : compressed_(compressed) {}

  void AddPage(TQRPage page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Page index (0-based), unpacked when kept packed.
  TQRPage Page(int index) const;
  bool Compressed() const { return compressed_; }
  // Bytes the pages take in memory (items, texts and packed pages).
  size_t ByteSize() const;

  // Writes the pages to device; false when writing failed.
  bool SaveTo(QIODevice& device) const;
  // Reads a saved report; nullopt when the bytes are no sound saved report.
  static std::optional<TQRPreparedReport> LoadFrom(QIODevice& device);

 private:
  bool compressed_;
  std::vector<std::variant<TQRPage, QByteArray>> pages_;
};
