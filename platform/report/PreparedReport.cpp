#include "platform/report/PreparedReport.h"

#include "platform/report/ShownText.h"

#include <QDataStream>
#include <QIODevice>
#include <QLineF>
#include <QtEndian>

#include <cmath>

namespace {

// What a saved report file starts with.
const QByteArray kMagic = QByteArrayLiteral("QVREPORT");
constexpr quint32 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// Bounds of a loaded report, from what this program's largest report gives
// (the complete list of 1999 channels with every option: 56 pages, at most
// 1201 items, 62 KB unpacked (70 KB with the longest names), 0.91 page areas
// painted and 13 m of lines a page, 3.5 MB unpacked in all, 10 pt text),
// with room to spare. Anything beyond them is a damaged or hostile file, not
// a report of ours; within them a load takes a few tens of MB at most and a
// page draws in well under a second (tests/editor/bench/ReportFileBenchmark).
constexpr quint32 kMaxPages = 500;
constexpr quint32 kMaxItems = 5000;  // a page
constexpr quint32 kMaxUnpackedPageBytes = 256 * 1024;
constexpr quint64 kMaxUnpackedReportBytes = 16 * 1024 * 1024;
// zlib's worst case for a page of the size above, and qCompress's size word.
constexpr quint32 kMaxPackedPageBytes = kMaxUnpackedPageBytes + kMaxUnpackedPageBytes / 256 + 64;
// What drawing a page costs grows with the area it fills, the length of its
// lines and the size of its letters, not only with the number of items.
constexpr double kMaxPaintedPages = 8;    // filled and text area, in page areas
constexpr double kMaxLineLength = 50000;  // mm a page
constexpr quint32 kMaxFonts = 256;
constexpr double kMaxCoordinate = 10000;  // mm
constexpr double kMaxPenWidth = 100;      // mm
constexpr double kMaxPointSize = 36;

bool Finite(double value, double bound) {
  return std::isfinite(value) && std::fabs(value) <= bound;
}

bool SoundRect(const QRectF& r) {
  return Finite(r.x(), kMaxCoordinate) && Finite(r.y(), kMaxCoordinate) &&
         Finite(r.width(), kMaxCoordinate) && Finite(r.height(), kMaxCoordinate);
}

void WriteItem(QDataStream& out, const TQRDrawItem& item) {
  out << static_cast<quint8>(item.Type) << item.Rect.x() << item.Rect.y() << item.Rect.width()
      << item.Rect.height() << static_cast<quint32>(item.Color);
  switch (item.Type) {
    case TQRDrawItem::Kind::Fill:
      break;
    case TQRDrawItem::Kind::Line:
      out << item.PenWidth;
      break;
    case TQRDrawItem::Kind::Text:
      out << static_cast<qint32>(item.Flags) << static_cast<quint32>(item.Font) << item.Text;
      break;
  }
}

bool ReadItem(QDataStream& in, size_t fontCount, TQRDrawItem& item) {
  quint8 kind = 0;
  double x = 0, y = 0, w = 0, h = 0;
  quint32 color = 0;
  in >> kind >> x >> y >> w >> h >> color;
  if (in.status() != QDataStream::Ok || kind > static_cast<quint8>(TQRDrawItem::Kind::Text))
    return false;
  item.Type = static_cast<TQRDrawItem::Kind>(kind);
  item.Rect = QRectF(x, y, w, h);
  item.Color = color;
  if (!SoundRect(item.Rect)) return false;
  if (item.Type == TQRDrawItem::Kind::Line) {
    in >> item.PenWidth;
    return in.status() == QDataStream::Ok && Finite(item.PenWidth, kMaxPenWidth) &&
           item.PenWidth >= 0;
  }
  if (item.Type == TQRDrawItem::Kind::Text) {
    qint32 flags = 0;
    quint32 font = 0;
    in >> flags >> font >> item.Text;
    item.Flags = flags;
    item.Font = static_cast<int>(font);
    return in.status() == QDataStream::Ok && font < fontCount && item.Text.size() <= kMaxReportTextLength;
  }
  return true;
}

QByteArray SerialisePage(const TQRPage& page) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << page.Size.width() << page.Size.height() << static_cast<quint32>(page.Fonts.size());
  for (const TQRFontSpec& font : page.Fonts) {
    out << font.Family << font.PointSize << font.Bold << font.Italic;
  }
  out << static_cast<quint32>(page.Items.size());
  for (const TQRDrawItem& item : page.Items) WriteItem(out, item);
  return bytes;
}

std::optional<TQRPage> ParsePage(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(kStreamVersion);
  TQRPage page;
  double width = 0, height = 0;
  quint32 fontCount = 0;
  in >> width >> height >> fontCount;
  if (in.status() != QDataStream::Ok || !Finite(width, kMaxCoordinate) ||
      !Finite(height, kMaxCoordinate) || width <= 0 || height <= 0 || fontCount > kMaxFonts)
    return std::nullopt;
  page.Size = QSizeF(width, height);
  for (quint32 i = 0; i < fontCount; ++i) {
    TQRFontSpec font;
    in >> font.Family >> font.PointSize >> font.Bold >> font.Italic;
    if (in.status() != QDataStream::Ok || font.Family.size() > 256 ||
        !Finite(font.PointSize, kMaxPointSize) || font.PointSize <= 0)
      return std::nullopt;
    page.Fonts.push_back(font);
  }
  quint32 itemCount = 0;
  in >> itemCount;
  if (in.status() != QDataStream::Ok || itemCount > kMaxItems) return std::nullopt;
  const double maxArea = kMaxPaintedPages * width * height;
  double area = 0;
  double lineLength = 0;
  // Grown as items arrive, so a count the bytes cannot back allocates nothing.
  for (quint32 i = 0; i < itemCount; ++i) {
    TQRDrawItem item;
    if (!ReadItem(in, page.Fonts.size(), item)) return std::nullopt;
    if (item.Type == TQRDrawItem::Kind::Line) {
      const double length = QLineF(item.Rect.topLeft(), item.Rect.bottomRight()).length();
      lineLength += length;
      area += length * item.PenWidth;
    } else {
      area += std::fabs(item.Rect.width() * item.Rect.height());
    }
    if (area > maxArea || lineLength > kMaxLineLength) return std::nullopt;
    page.Items.push_back(std::move(item));
  }
  if (!in.atEnd()) return std::nullopt;
  return page;
}

size_t PageBytes(const TQRPage& page) {
  size_t bytes = sizeof page + page.Items.capacity() * sizeof(TQRDrawItem);
  for (const TQRDrawItem& item : page.Items) {
    bytes += static_cast<size_t>(item.Text.capacity()) * sizeof(QChar);
  }
  for (const TQRFontSpec& font : page.Fonts) {
    bytes += sizeof font + static_cast<size_t>(font.Family.capacity()) * sizeof(QChar);
  }
  return bytes;
}

}  // namespace

int TQRPage::FontIndex(const TQRFontSpec& font) {
  for (size_t i = 0; i < Fonts.size(); ++i) {
    if (Fonts[i] == font) return static_cast<int>(i);
  }
  Fonts.push_back(font);
  return static_cast<int>(Fonts.size() - 1);
}

QByteArray PackPage(const TQRPage& page) {
  QByteArray packed = qCompress(SerialisePage(page));
  packed.squeeze();  // zlib was given room for the worst case
  return packed;
}

// The unpacked size that qCompress put in front of packed, when it is one a
// page of ours can have; else 0.
quint32 ClaimedSize(const QByteArray& packed) {
  if (packed.size() < 4) return 0;
  const quint32 claimed = qFromBigEndian<quint32>(packed.constData());
  return claimed <= kMaxUnpackedPageBytes ? claimed : 0;
}

std::optional<TQRPage> UnpackPage(const QByteArray& packed) {
  // A size no page of ours reaches is refused before anything is allocated
  // for it.
  const quint32 claimed = ClaimedSize(packed);
  if (claimed == 0) return std::nullopt;
  const QByteArray bytes = qUncompress(packed);
  if (bytes.size() != static_cast<qsizetype>(claimed)) return std::nullopt;
  return ParsePage(bytes);
}

void TQRPreparedReport::AddPage(TQRPage page) {
  if (compressed_) {
    pages_.emplace_back(PackPage(page));
  } else {
    pages_.emplace_back(std::move(page));
  }
}

TQRPage TQRPreparedReport::Page(int index) const {
  const auto& stored = pages_.at(static_cast<size_t>(index));
  if (const auto* page = std::get_if<TQRPage>(&stored)) return *page;
  // Packed pages were packed by us or checked when loaded.
  return UnpackPage(std::get<QByteArray>(stored)).value_or(TQRPage{});
}

size_t TQRPreparedReport::ByteSize() const {
  size_t bytes = sizeof *this + pages_.capacity() * sizeof pages_.front();
  for (const auto& stored : pages_) {
    if (const auto* page = std::get_if<TQRPage>(&stored)) {
      bytes += PageBytes(*page);
    } else {
      bytes += static_cast<size_t>(std::get<QByteArray>(stored).capacity());
    }
  }
  return bytes;
}

bool TQRPreparedReport::SaveTo(QIODevice& device) const {
  if (device.write(kMagic) != kMagic.size()) return false;
  QDataStream out(&device);
  out.setVersion(kStreamVersion);
  out << kVersion << compressed_ << static_cast<quint32>(pages_.size());
  for (const auto& stored : pages_) {
    if (const auto* page = std::get_if<TQRPage>(&stored)) {
      out << PackPage(*page);
    } else {
      out << std::get<QByteArray>(stored);
    }
  }
  return out.status() == QDataStream::Ok;
}

std::optional<TQRPreparedReport> TQRPreparedReport::LoadFrom(QIODevice& device) {
  if (device.read(kMagic.size()) != kMagic) return std::nullopt;
  QDataStream in(&device);
  in.setVersion(kStreamVersion);
  quint32 version = 0;
  bool compressed = false;
  quint32 pageCount = 0;
  in >> version >> compressed >> pageCount;
  if (in.status() != QDataStream::Ok || version != kVersion || pageCount > kMaxPages)
    return std::nullopt;
  // Every page is read packed first: the pages' size words give the whole
  // report's size before any page is unpacked.
  std::vector<QByteArray> packedPages;
  quint64 unpackedBytes = 0;
  for (quint32 i = 0; i < pageCount; ++i) {
    // A QByteArray as QDataStream writes it, its length read first, so that
    // no more is read than a page of ours can take.
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length > kMaxPackedPageBytes) return std::nullopt;
    QByteArray packed(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (in.readRawData(packed.data(), static_cast<int>(length)) != static_cast<int>(length))
      return std::nullopt;
    const quint32 claimed = ClaimedSize(packed);
    // zlib never makes a page much bigger than it is.
    if (claimed == 0 || length > claimed + claimed / 256 + 64) return std::nullopt;
    unpackedBytes += claimed;
    if (unpackedBytes > kMaxUnpackedReportBytes) return std::nullopt;
    packedPages.push_back(std::move(packed));
  }
  if (!in.atEnd()) return std::nullopt;
  TQRPreparedReport report(compressed);
  for (QByteArray& packed : packedPages) {
    std::optional<TQRPage> page = UnpackPage(packed);
    if (!page) return std::nullopt;
    if (compressed) {
      report.pages_.emplace_back(std::move(packed));
    } else {
      report.pages_.emplace_back(std::move(*page));
      packed = QByteArray();
    }
  }
  return report;
}
