// ReportComponents: the pieces a report is built from: bands, the labels and
// system data fields on them, and the frame sides of both.
//
// A report (QuickRep.h) holds bands; a band holds printables. Every position
// and size is in millimetres: a band's printables are placed from the band's
// left and top edge, a band lies across the page between its left margin and
// its width. Texts are Windows-1252 bytes like every text of the program;
// they cross into Qt only when a band is put on a page.
//
// Everything here is settable at run time, also from a band's BeforePrint:
// the band is laid out only after that event, with what it then holds.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TQuickRep;

// Width of a frame line unless set otherwise: one screen pixel at 96 dpi.
constexpr double kDefaultFrameWidth = 25.4 / 96.0;

enum class TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbChild };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TQRSysDataType { qrsTime, qrsPageNumber };

// The four sides a band or printable may draw around itself, inside its edges.
struct TQRFrame {
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
  QColor Color = Qt::black;
  double Width = kDefaultFrameWidth;  // mm
};

// What a printable learns about the page it is put on.
struct TQRPrintContext {
  int PageNumber = 1;  // 1 for the first page
  QString Time;        // the time the run started, as the footer shows it
};

// Something printed on a band: a rectangle with a text.
class TQRPrintable : public QObject {
  Q_OBJECT

 public:
  explicit TQRPrintable(QObject* band) : QObject(band) {}

  double Left = 0;  // mm from the band's left edge
  double Top = 0;   // mm from the band's top edge
  double Width = 10;
  double Height = 5;
  TAlignment Alignment = TAlignment::taLeftJustify;
  // Aligns the text within the whole band's width instead of the printable's.
  bool AlignToBand = false;
  // The printable is as wide as its text, from Left on; with WordWrap it
  // wraps at the band's right edge and grows downwards within the band.
  bool AutoSize = false;
  bool WordWrap = false;
  bool Transparent = false;  // no background of its own
  QColor Color = Qt::white;  // background
  TQRFrame Frame;
  // The printable's font; the report's font when unset.
  std::optional<QFont> Font;

  // The text shown on a page (Unicode, ready to draw).
  virtual QString PrintedText(const TQRPrintContext& context) const = 0;
};

// A fixed text.
class TQRLabel : public TQRPrintable {
  Q_OBJECT

 public:
  using TQRPrintable::TQRPrintable;
  std::string Caption;  // Windows-1252 bytes
  QString PrintedText(const TQRPrintContext& context) const override;
};

// A text the report supplies: the time of the run or the page number.
class TQRSysData : public TQRPrintable {
  Q_OBJECT

 public:
  using TQRPrintable::TQRPrintable;
  TQRSysDataType Data = TQRSysDataType::qrsTime;
  QString PrintedText(const TQRPrintContext& context) const override;
};

class TQRCustomBand : public QObject {
  Q_OBJECT

 public:
  TQRCustomBand(TQuickRep* report, TQRBandType type);

  TQRBandType BandType() const { return type_; }
  double Height = 5;  // mm
  // mm; 0 spans the page between its left and right margin.
  double Width = 0;
  TQRFrame Frame;
  QColor Color = Qt::white;

  // Called each time the band is about to be printed, with PrintBand set;
  // clearing it leaves the band out (it takes no room then).
  std::function<void(TQRCustomBand& sender, bool& PrintBand)> BeforePrint;
  // Called after every BeforePrint, whether the band was printed or not.
  std::function<void(TQRCustomBand& sender, bool BandPrinted)> AfterPrint;

  // New printables on this band, owned by it, named name.
  TQRLabel* AddLabel(const QString& name);
  TQRSysData* AddSysData(const QString& name);
  // The band's printables in the order they were added (drawing order).
  const std::vector<TQRPrintable*>& Printables() const { return printables_; }

 private:
  TQRBandType type_;
  std::vector<TQRPrintable*> printables_;
};

// A band of one of the four kinds the report places itself.
class TQRBand : public TQRCustomBand {
  Q_OBJECT

 public:
  TQRBand(TQuickRep* report, TQRBandType type) : TQRCustomBand(report, type) {}
};

// A band printed right after its parent band, every time the parent is
// processed, whether the parent itself printed or not.
class TQRChildBand : public TQRCustomBand {
  Q_OBJECT

 public:
  TQRChildBand(TQuickRep* report, TQRCustomBand* parent)
      : TQRCustomBand(report, TQRBandType::rbChild), ParentBand(parent) {}

  TQRCustomBand* const ParentBand;
};
