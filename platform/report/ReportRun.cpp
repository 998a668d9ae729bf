/*
 * Lays out one run of a report onto pages of recorded drawing items. Run looks up the report's
 * page size, margins, bands and child bands once, then Go fires the report's BeforePrint, places
 * the title and one detail band for each record that OnNeedData reports, and closes the last page.
 * Every band passes through Process, which fires its events, breaks to a new page where needed and
 * hands the band to Place; Place turns the band and its printables into fills, texts and frame
 * lines. NewPage and EndPage bracket each page with its header and footer, and each finished page
 * is moved to the addPage sink.
 */
#include "platform/report/ReportRun.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/ShownText.h"

#include <QLocale>
#include <QTime>

#include <map>
#include <vector>

namespace {

// Rounding in mm sums must not push a band that fits exactly onto a new page.
constexpr double kSlack = 1e-6;

// A font with no point size (pointSizeF not above 0, as for one sized in pixels) is recorded at 10
// points.
TQRFontSpec SpecOf(const QFont& font) {
  return {font.family(), font.pointSizeF() > 0 ? font.pointSizeF() : 10.0, font.bold(),
          font.italic()};
}

// Anything other than right-justified or centred is left-aligned, left-justified included.
int HorizontalFlags(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

class Run {
 public:
  // The time is formatted once, so every page of the run shows the same time; bands and their
  // children are looked up here and not again during the run.
  Run(TQuickRep& report, const std::function<void(TQRPage&&)>& addPage,
      const std::function<bool()>& keepGoing)
      : report_(report), addPage_(addPage), keepGoing_(keepGoing) {
    context_.Time = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
    pageSize_ = report.PageSizeMm();
    bandLeft_ = report.LeftMargin;
    bandWidth_ = pageSize_.width() - report.LeftMargin - report.RightMargin;
    header_ = report.Band(TQRBandType::rbPageHeader);
    title_ = report.Band(TQRBandType::rbTitle);
    detail_ = report.Band(TQRBandType::rbDetail);
    footer_ = report.Band(TQRBandType::rbPageFooter);
    for (TQRCustomBand* band : {header_, title_, detail_, footer_}) {
      if (band != nullptr) CollectChildren(band);
    }
    // The footer sits on the bottom margin with its direct child bands below it: a page 297 high,
    // bottom margin 10, footer 8 and one child 5 give footerTop_ = 274, where the body ends.
    footerTop_ = pageSize_.height() - report.BottomMargin;
    if (footer_ != nullptr) {
      footerTop_ -= footer_->Height;
      for (TQRChildBand* child : children_[footer_]) footerTop_ -= child->Height;
    }
  }

  // When BeforePrint clears its flag, the run is Refused and no page is made; without an
  // OnNeedData handler more stays false and no detail band prints.
  TQRRunResult Go() {
    bool go = true;
    if (report_.BeforePrint) report_.BeforePrint(report_, go);
    if (!go) return {0, false, true};
    NewPage();
    if (title_ != nullptr) Process(*title_, true);
    bool cancelled = false;
    for (;;) {
      bool more = false;
      if (report_.OnNeedData) report_.OnNeedData(report_, more);
      if (!more) break;
      hadData_ = true;
      if (detail_ != nullptr) Process(*detail_, true);
      if (keepGoing_ && !keepGoing_()) {
        cancelled = true;
        break;
      }
    }
    EndPage(true);
    return {pagesOut_, cancelled, false};
  }

 private:
  // The child bands of band and of theirs, looked up once for the run.
  void CollectChildren(TQRCustomBand* band) {
    // std::map keeps this reference valid while the recursive calls below insert further entries.
    std::vector<TQRChildBand*>& children = children_[band];
    children = report_.ChildBands(band);
    for (TQRChildBand* child : children) CollectChildren(child);
  }

  void NewPage() {
    page_ = TQRPage{};
    page_.Size = pageSize_;
    context_.PageNumber = ++pageNumber_;
    y_ = report_.TopMargin;
    // The first page gets the header only when FirstPageHeader is set.
    if (header_ != nullptr && (pageNumber_ > 1 || report_.FirstPageHeader)) {
      Process(*header_, false);
    }
    // bodyTop_ marks where the body starts, so Process can tell which band is first on its page.
    bodyTop_ = y_;
  }

  void EndPage(bool last) {
    // Every page but the last always gets the footer. y_ jumps to footerTop_, so the footer sits
    // at the same height however full the body is.
    if (footer_ != nullptr && (!last || report_.LastPageFooter)) {
      y_ = footerTop_;
      Process(*footer_, false);
    }
    // A run that got no data and may not print empty lays out its last page but hands it to no
    // one, so Pages stays unchanged.
    if (last && !report_.PrintIfEmpty && !hadData_) return;
    ++pagesOut_;
    addPage_(std::move(page_));
  }

  // BeforePrint, placing when it prints (on a new page when it does not fit
  // this one and may break), AfterPrint, then the band's child bands.
  void Process(TQRCustomBand& band, bool mayBreak) {
    bool print = true;
    if (band.BeforePrint) band.BeforePrint(band, print);
    if (print) {
      // A band that is first on the body never moves, so one taller than the body overflows
      // instead of breaking forever. With bodyTop_ 20, footerTop_ 274 and y_ 270, a 4 mm band ends
      // at 274 and stays; a 5 mm band goes to a new page.
      if (mayBreak && y_ > bodyTop_ + kSlack && y_ + band.Height > footerTop_ + kSlack) {
        EndPage(false);
        NewPage();
      }
      Place(band, y_);
      y_ += band.Height;
    }
    // AfterPrint learns whether the band printed. Child bands are processed either way and keep
    // the parent's mayBreak, so header and footer children never break.
    if (band.AfterPrint) band.AfterPrint(band, print);
    for (TQRChildBand* child : children_[&band]) Process(*child, mayBreak);
  }

  void AddFill(const QRectF& rect, const QColor& colour) {
    // The paper is white: a white background changes nothing on it.
    if (colour == Qt::white || colour.alpha() == 0) return;
    TQRDrawItem item;
    item.Type = TQRDrawItem::Kind::Fill;
    item.Rect = rect;
    item.Color = colour.rgba();
    page_.Items.push_back(std::move(item));
  }

  void AddFrame(const QRectF& r, const TQRFrame& frame) {
    const double w = frame.Width;
    const double h = w / 2;
    auto line = [&](QPointF from, QPointF to) {
      TQRDrawItem item;
      item.Type = TQRDrawItem::Kind::Line;
      item.Rect = QRectF(from, to);
      item.Color = frame.Color.rgba();
      item.PenWidth = w;
      page_.Items.push_back(std::move(item));
    };
    if (frame.DrawTop) line({r.left(), r.top() + h}, {r.right(), r.top() + h});
    if (frame.DrawBottom) line({r.left(), r.bottom() - h}, {r.right(), r.bottom() - h});
    if (frame.DrawLeft) line({r.left() + h, r.top()}, {r.left() + h, r.bottom()});
    if (frame.DrawRight) line({r.right() - h, r.top()}, {r.right() - h, r.bottom()});
  }

  void AddText(const TQRPrintable& printable, const QRectF& rect, const QRectF& bandRect) {
    QString text = printable.PrintedText(context_);
    if (text.isEmpty()) return;
    TQRDrawItem item;
    item.Type = TQRDrawItem::Kind::Text;
    item.Rect = rect;
    item.Flags = HorizontalFlags(printable.Alignment) | Qt::AlignVCenter;
    // AlignToBand stretches the item across the band's full width; AutoSize below then overrides
    // the alignment.
    if (printable.AlignToBand) {
      item.Rect.setLeft(bandRect.left());
      item.Rect.setRight(bandRect.right());
    }
    if (printable.AutoSize) {
      // As wide as its text from its left edge on: the text starts there, and
      // a wrapped one may use the rest of the band.
      item.Rect.setRight(bandRect.right());
      item.Flags = Qt::AlignLeft | Qt::AlignVCenter;
      if (printable.WordWrap) {
        item.Rect.setBottom(bandRect.bottom());
        item.Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
      }
    }
    // Text is always black; the font is the printable's own, else the report's, stored as an index
    // into the page's font list.
    item.Color = QColor(Qt::black).rgba();
    item.Font = page_.FontIndex(SpecOf(printable.Font.value_or(report_.Font)));
    // The text is trimmed against the item's final width, after the band and AutoSize adjustments.
    item.Text = ShownText(text, item.Rect.width(), page_.Fonts[static_cast<size_t>(item.Font)],
                          item.Flags);
    page_.Items.push_back(std::move(item));
  }

  void Place(const TQRCustomBand& band, double top) {
    // A band with no positive Width spans the page between the margins. Printables are placed from
    // the left margin and the band's top, not from the band's own left.
    const QRectF bandRect(bandLeft_, top, band.Width > 0 ? band.Width : bandWidth_, band.Height);
    AddFill(bandRect, band.Color);
    for (const TQRPrintable* printable : band.Printables()) {
      const QRectF rect(bandLeft_ + printable->Left, top + printable->Top, printable->Width,
                        printable->Height);
      if (!printable->Transparent) AddFill(rect, printable->Color);
      AddText(*printable, rect, bandRect);
    }
    // Lines last, so that no background covers them.
    for (const TQRPrintable* printable : band.Printables()) {
      AddFrame(QRectF(bandLeft_ + printable->Left, top + printable->Top, printable->Width,
                      printable->Height),
               printable->Frame);
    }
    AddFrame(bandRect, band.Frame);
  }

  TQuickRep& report_;
  // These refer to RunReport's arguments, which outlive the Run made there.
  const std::function<void(TQRPage&&)>& addPage_;
  const std::function<bool()>& keepGoing_;
  TQRPrintContext context_;
  QSizeF pageSize_;
  double bandLeft_ = 0;
  double bandWidth_ = 0;
  TQRCustomBand* header_;
  TQRCustomBand* title_;
  TQRCustomBand* detail_;
  TQRCustomBand* footer_;
  // Each band's direct child bands, filled recursively by CollectChildren.
  std::map<const TQRCustomBand*, std::vector<TQRChildBand*>> children_;
  double footerTop_ = 0;  // where the footer starts; the body ends there
  TQRPage page_;
  bool hadData_ = false;
  int pageNumber_ = 0;
  int pagesOut_ = 0;
  double y_ = 0;
  double bodyTop_ = 0;
};

}  // namespace

TQRRunResult RunReport(TQuickRep& report, const std::function<void(TQRPage&&)>& addPage,
                       const std::function<bool()>& keepGoing) {
  return Run(report, addPage, keepGoing).Go();
}
