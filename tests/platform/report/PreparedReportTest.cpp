// Prepared pages: kept packed or as they are, saved and loaded back, and a
// saved file that is damaged or hostile refused whole.
#include "platform/report/PreparedReport.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDataStream>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// A page of rows x 15 cells with a line under each row, as a list prints.
TQRPage ListPage(int rows) {
  TQRPage page;
  page.Size = QSizeF(297, 210);
  const int font = page.FontIndex({"Arial", 10, false, false});
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 15; ++col) {
      TQRDrawItem text;
      text.Type = TQRDrawItem::Kind::Text;
      text.Rect = QRectF(10 + col * 18, 10 + row * 4.76, 18, 4.76);
      text.Flags = Qt::AlignCenter;
      text.Font = font;
      text.Color = 0xff000000;
      text.Text = QStringLiteral("Zelle %1/%2 °").arg(row).arg(col);
      page.Items.push_back(text);
    }
    TQRDrawItem line;
    line.Type = TQRDrawItem::Kind::Line;
    line.Rect = QRectF(QPointF(10, 14 + row * 4.76), QPointF(287, 14 + row * 4.76));
    line.PenWidth = 0.26;
    line.Color = 0xff000000;
    page.Items.push_back(line);
  }
  return page;
}

void ExpectSamePage(const TQRPage& a, const TQRPage& b) {
  EXPECT_EQ(a.Size, b.Size);
  ASSERT_EQ(a.Fonts.size(), b.Fonts.size());
  for (size_t i = 0; i < a.Fonts.size(); ++i) EXPECT_TRUE(a.Fonts[i] == b.Fonts[i]);
  ASSERT_EQ(a.Items.size(), b.Items.size());
  for (size_t i = 0; i < a.Items.size(); ++i) {
    EXPECT_EQ(a.Items[i].Type, b.Items[i].Type);
    EXPECT_EQ(a.Items[i].Rect, b.Items[i].Rect);
    EXPECT_EQ(a.Items[i].Text, b.Items[i].Text);
    EXPECT_EQ(a.Items[i].Flags, b.Items[i].Flags);
    EXPECT_EQ(a.Items[i].PenWidth, b.Items[i].PenWidth);
  }
}

QByteArray Saved(const TQRPreparedReport& report) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(report.SaveTo(buffer));
  return buffer.data();
}

std::optional<TQRPreparedReport> Loaded(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return TQRPreparedReport::LoadFrom(buffer);
}

TEST(PreparedReportTest, PackedPagesComeBackAsTheyWereAndTakeLessRoom) {
  TQRPreparedReport plain(false);
  TQRPreparedReport packed(true);
  for (int i = 0; i < 3; ++i) {
    plain.AddPage(ListPage(36));
    packed.AddPage(ListPage(36));
  }
  ASSERT_EQ(packed.PageCount(), 3);
  ExpectSamePage(packed.Page(2), ListPage(36));
  ExpectSamePage(plain.Page(2), ListPage(36));
  EXPECT_LT(packed.ByteSize() * 4, plain.ByteSize());
}

TEST(PreparedReportTest, SavedReportsLoadBackPackedOrNot) {
  for (bool compressed : {false, true}) {
    TQRPreparedReport report(compressed);
    report.AddPage(ListPage(2));
    report.AddPage(ListPage(0));
    std::optional<TQRPreparedReport> back = Loaded(Saved(report));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Compressed(), compressed);
    ASSERT_EQ(back->PageCount(), 2);
    ExpectSamePage(back->Page(0), ListPage(2));
    ExpectSamePage(back->Page(1), ListPage(0));
  }
}

// Builds a saved file around the given packed pages, with the given header.
QByteArray SavedFile(const QList<QByteArray>& pages, quint32 version = 1, quint32 count = 0,
                     const QByteArray& magic = "QVREPORT") {
  QByteArray bytes = magic;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::Append);
  QDataStream out(&buffer);
  out.setVersion(QDataStream::Qt_6_4);
  out << version << true << (count != 0 ? count : quint32(pages.size()));
  for (const QByteArray& page : pages) out << page;
  return bytes;
}

// A page serialised by hand, so that a test can put anything into it.
QByteArray PageBytes(const std::function<void(QDataStream&)>& body) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  body(out);
  return qCompress(bytes);
}

// A sound page of one text item, with one field to spoil.
QByteArray OneTextPage(double x, quint32 font, qint32 kind = 2) {
  return PageBytes([&](QDataStream& out) {
    out << 210.0 << 297.0 << quint32(1) << QString("Arial") << 10.0 << false << false;
    out << quint32(1) << quint8(kind) << x << 10.0 << 20.0 << 5.0 << quint32(0xff000000);
    out << qint32(Qt::AlignCenter) << font << QString("Text");
  });
}

TEST(PreparedReportTest, DamagedOrHostileFilesAreRefusedWhole) {
  const QByteArray sound = OneTextPage(10, 0);
  ASSERT_TRUE(Loaded(SavedFile({sound})).has_value());

  QByteArray bomb(4, '\0');
  qToBigEndian<quint32>(0x7fffffff, bomb.data());
  bomb += "not really zlib";
  QByteArray truncated = SavedFile({sound, sound});
  truncated.chop(10);
  QByteArray trailing = SavedFile({sound});
  trailing += "x";

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty file", QByteArray()},
      {"another magic", SavedFile({sound}, 1, 0, "QVREPORX")},
      {"another version", SavedFile({sound}, 2)},
      {"more pages claimed than there are", SavedFile({sound}, 1, 3)},
      {"an absurd page count", SavedFile({}, 1, 0xffffffff)},
      {"cut short", truncated},
      {"bytes after the last page", trailing},
      {"a page claiming 2 GB unpacked", SavedFile({bomb})},
      {"a page that is no zlib", SavedFile({QByteArray("\0\0\0\x10garbage-garbage", 20)})},
      {"a font index beyond the fonts", SavedFile({OneTextPage(10, 1)})},
      {"an unknown item kind", SavedFile({OneTextPage(10, 0, 7)})},
      {"a coordinate that is no number",
       SavedFile({OneTextPage(std::numeric_limits<double>::quiet_NaN(), 0)})},
      {"a coordinate far off the page", SavedFile({OneTextPage(1e300, 0)})},
      {"an absurd item count", SavedFile({PageBytes([](QDataStream& out) {
         out << 210.0 << 297.0 << quint32(0) << quint32(0xffffffff);
       })})},
      {"a page of no size", SavedFile({PageBytes([](QDataStream& out) {
         out << 0.0 << 297.0 << quint32(0) << quint32(0);
       })})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Loaded(c.bytes).has_value()) << c.what;
  }
}

// A page of A4 landscape serialised by hand: fonts of the given point size,
// then the items that items writes, counted by count.
QByteArray HandPage(quint32 count, const std::function<void(QDataStream&)>& items,
                    double pointSize = 10) {
  return PageBytes([&](QDataStream& out) {
    out << 297.0 << 210.0 << quint32(1) << QString("Arial") << pointSize << false << false;
    out << count;
    items(out);
  });
}

// count fill items of the given size in mm.
QByteArray FillPage(quint32 count, double width, double height) {
  return HandPage(count, [&](QDataStream& out) {
    for (quint32 i = 0; i < count; ++i)
      out << quint8(0) << 0.0 << 0.0 << width << height << quint32(0x80ff0000);
  });
}

// count lines across the page (297 mm long), 0.26 mm wide.
QByteArray LinePage(quint32 count) {
  return HandPage(count, [&](QDataStream& out) {
    for (quint32 i = 0; i < count; ++i)
      out << quint8(1) << 0.0 << 10.0 << 297.0 << 0.0 << quint32(0xff000000) << 0.26;
  });
}

// count cells of text, each of `length` characters.
QByteArray TextPage(quint32 count, int length, double pointSize = 10) {
  const QString text(length, QChar('x'));
  return HandPage(
      count,
      [&](QDataStream& out) {
        for (quint32 i = 0; i < count; ++i) {
          out << quint8(2) << 10.0 << 10.0 << 18.0 << 4.76 << quint32(0xff000000)
              << qint32(Qt::AlignCenter) << quint32(0) << text;
        }
      },
      pointSize);
}

// The size word qCompress put in front of a packed page.
quint32 UnpackedSize(const QByteArray& packed) {
  return qFromBigEndian<quint32>(packed.constData());
}

// What a loaded report may hold is bounded by what the program's reports
// produce (its largest: 56 pages of at most 1201 items, 62 KB unpacked a
// page); each bound is met by a file that just keeps it and one just beyond.
TEST(PreparedReportTest, LoadedReportsAreBoundedByWhatOurReportsCanHold) {
  const QByteArray small = FillPage(1, 10, 10);
  // Just below and just above 256 KB unpacked, in cells of 40 characters
  // (129 bytes serialised each).
  const QByteArray pageAtBound = TextPage(2000, 40);
  const QByteArray pageBeyond = TextPage(2100, 40);
  ASSERT_LE(UnpackedSize(pageAtBound), 256u * 1024);
  ASSERT_GT(UnpackedSize(pageBeyond), 256u * 1024);
  // 16 MB unpacked in all: 64 pages of 258,000 bytes keep it, 66 do not.
  const QByteArray bigPage = TextPage(2000, 40);
  const QList<QByteArray> atTotal(static_cast<qsizetype>(16 * 1024 * 1024 / UnpackedSize(bigPage)),
                                  bigPage);
  QList<QByteArray> beyondTotal = atTotal;
  beyondTotal << bigPage;

  const struct {
    const char* what;
    QByteArray bytes;
    bool loads;
  } cases[] = {
      {"500 pages", SavedFile(QList<QByteArray>(500, small)), true},
      {"501 pages", SavedFile(QList<QByteArray>(501, small)), false},
      {"5000 items on a page", FillPage(5000, 1, 1), true},
      {"5001 items on a page", FillPage(5001, 1, 1), false},
      {"a page of 256 KB unpacked", pageAtBound, true},
      {"a page of more than 256 KB unpacked", pageBeyond, false},
      {"16 MB unpacked in all", SavedFile(atTotal), true},
      {"more than 16 MB unpacked in all", SavedFile(beyondTotal), false},
      {"fills of 8 page areas", FillPage(8, 297, 210), true},
      {"fills of 9 page areas", FillPage(9, 297, 210), false},
      {"168 lines across a page (50 m)", LinePage(168), true},
      {"169 lines across a page", LinePage(169), false},
      {"a 36 pt font", TextPage(1, 4, 36), true},
      {"a 37 pt font", TextPage(1, 4, 37), false},
  };
  for (const auto& c : cases) {
    const QByteArray file = c.bytes.startsWith("QVREPORT") ? c.bytes : SavedFile({c.bytes});
    EXPECT_EQ(Loaded(file).has_value(), c.loads) << c.what;
  }
}

TEST(PreparedReportTest, APackedPageBiggerThanZlibMakesOfItsSizeIsRefused) {
  // Read whole before anything is unpacked, so a page must be no bigger
  // than zlib ever makes of the size its size word gives.
  QByteArray bloated = FillPage(1, 10, 10);
  bloated += QByteArray(1000, 'x');
  EXPECT_FALSE(Loaded(SavedFile({bloated})).has_value());
}

}  // namespace
