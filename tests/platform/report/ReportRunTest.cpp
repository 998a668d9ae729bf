// A report run without any window: the order of its events and where its
// bands land on which page.
#include "platform/report/ReportRun.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/QuickRep.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A4 portrait, 10 mm margins, a footer of 20 mm: the body runs from y 10 to
// 267. Header, child and title are 10 mm high, a detail band 50 mm, so the
// first page takes four rows (40 to 240) and so does every further page
// (30 to 230).
class ReportRunTest : public testing::Test {
 protected:
  ReportRunTest() {
    header_ = report_.AddBand("Header", TQRBandType::rbPageHeader);
    child_ = report_.AddChildBand("Child", header_);
    title_ = report_.AddBand("Title", TQRBandType::rbTitle);
    detail_ = report_.AddBand("Detail", TQRBandType::rbDetail);
    footer_ = report_.AddBand("Footer", TQRBandType::rbPageFooter);
    for (TQRCustomBand* band :
         {static_cast<TQRCustomBand*>(header_), static_cast<TQRCustomBand*>(child_),
          static_cast<TQRCustomBand*>(title_)}) {
      band->Height = 10;
    }
    detail_->Height = 50;
    footer_->Height = 20;
    for (TQRCustomBand* band :
         {static_cast<TQRCustomBand*>(header_), static_cast<TQRCustomBand*>(child_),
          static_cast<TQRCustomBand*>(title_), static_cast<TQRCustomBand*>(detail_),
          static_cast<TQRCustomBand*>(footer_)}) {
      band->BeforePrint = [this](TQRCustomBand& sender, bool& print) {
        Log(sender.objectName().toStdString() + "?");
        print = !suppressed_.count(&sender);
      };
      band->AfterPrint = [this](TQRCustomBand& sender, bool printed) {
        Log(sender.objectName().toStdString() + (printed ? "+" : "-"));
      };
    }
    report_.BeforePrint = [this](TQuickRep&, bool& print) {
      Log("Start");
      EXPECT_TRUE(print);
      print = goAhead_;
    };
    report_.OnNeedData = [this](TQuickRep&, bool& more) {
      more = rowsLeft_-- > 0;
      Log(more ? "Data" : "End");
    };
  }

  void Log(const std::string& event) {
    if (!events_.empty()) events_ += ' ';
    events_ += event;
  }

  TQRRunResult RunWith(int rows, std::function<bool()> keepGoing = nullptr) {
    rowsLeft_ = rows;
    return RunReport(
        report_, [this](TQRPage&& page) { pages_.push_back(std::move(page)); }, keepGoing);
  }

  // The top edges (mm) of the text items reading text on page index.
  std::vector<double> TopsOf(size_t page, const QString& text) const {
    std::vector<double> tops;
    for (const TQRDrawItem& item : pages_.at(page).Items) {
      if (item.Type == TQRDrawItem::Kind::Text && item.Text == text)
        tops.push_back(item.Rect.top());
    }
    return tops;
  }

  TQuickRep report_{nullptr, "Report"};
  TQRBand* header_;
  TQRChildBand* child_;
  TQRBand* title_;
  TQRBand* detail_;
  TQRBand* footer_;
  std::set<TQRCustomBand*> suppressed_;
  bool goAhead_ = true;
  int rowsLeft_ = 0;
  std::string events_;
  std::vector<TQRPage> pages_;
};

TEST_F(ReportRunTest, EventsComeInTheirOrderAcrossAPageBreak) {
  const TQRRunResult result = RunWith(5);
  EXPECT_EQ(result.Pages, 2);
  EXPECT_FALSE(result.Cancelled);
  const std::string firstPage =
      "Start Header? Header+ Child? Child+ Title? Title+ "
      "Data Detail? Detail+ Data Detail? Detail+ Data Detail? Detail+ Data Detail? Detail+ ";
  // The fifth row does not fit: its BeforePrint comes first, then the page
  // ends and the next begins, then it is placed and its AfterPrint follows.
  const std::string secondPage =
      "Data Detail? Footer? Footer+ Header? Header+ Child? Child+ Detail+ End Footer? Footer+";
  EXPECT_EQ(events_, firstPage + secondPage);
  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(pages_[0].Size, QSizeF(210, 297));
}

TEST_F(ReportRunTest, SuppressedBandsTakeNoRoomAndStillGetTheirAfterPrint) {
  suppressed_ = {header_, title_};
  detail_->AddLabel("Cell")->Caption = "row";
  RunWith(5);
  EXPECT_NE(events_.find("Header? Header- Child? Child+ Title? Title-"), std::string::npos);
  // The child band follows its parent, printed or not: it starts the page.
  // Body from 20: rows at 20, 70, 120, 170 (up to 220); the fifth at 220
  // would end at 270, past the footer's 267.
  EXPECT_EQ(TopsOf(0, "row"), (std::vector<double>{20, 70, 120, 170}));
  EXPECT_EQ(TopsOf(1, "row"), (std::vector<double>{20}));
}

TEST_F(ReportRunTest, FirstHeaderLastFooterAndEmptyRunsFollowTheirOptions) {
  struct Case {
    bool firstPageHeader, lastPageFooter, printIfEmpty;
    int rows;
    int pages;
    const char* events;
  };
  const Case cases[] = {
      {false, true, true, 1, 1, "Start Title? Title+ Data Detail? Detail+ End Footer? Footer+"},
      {true, false, true, 1, 1,
       "Start Header? Header+ Child? Child+ Title? Title+ Data Detail? Detail+ End"},
      {true, true, true, 0, 1,
       "Start Header? Header+ Child? Child+ Title? Title+ End Footer? Footer+"},
      {true, true, false, 0, 0,
       "Start Header? Header+ Child? Child+ Title? Title+ End Footer? Footer+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    report_.FirstPageHeader = c.firstPageHeader;
    report_.LastPageFooter = c.lastPageFooter;
    report_.PrintIfEmpty = c.printIfEmpty;
    events_.clear();
    pages_.clear();
    EXPECT_EQ(RunWith(c.rows).Pages, c.pages);
    EXPECT_EQ(events_, c.events);
  }
}

TEST_F(ReportRunTest, RefusedStartRunsNothingElse) {
  goAhead_ = false;
  const TQRRunResult result = RunWith(3);
  EXPECT_TRUE(result.Refused);
  EXPECT_EQ(result.Pages, 0);
  EXPECT_EQ(events_, "Start");
}

TEST_F(ReportRunTest, StoppingEndsThePageWithItsFooter) {
  int rows = 0;
  const TQRRunResult result = RunWith(100, [&] { return ++rows < 6; });
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.Pages, 2);
  EXPECT_EQ(rows, 6);
  const std::string tail = "Data Detail? Detail+ Footer? Footer+";
  EXPECT_EQ(events_.substr(events_.size() - tail.size()), tail);
}

TEST_F(ReportRunTest, LabelsAndFramesArePlacedInMillimetresFromTheirBand) {
  report_.LeftMargin = 15;
  detail_->Width = 100;
  detail_->Frame.DrawBottom = true;
  detail_->Frame.DrawRight = true;
  TQRLabel* cell = detail_->AddLabel("Cell");
  cell->Caption =
      "Gr\xFC"
      "n";  // Windows-1252 bytes
  cell->Left = 5;
  cell->Width = 30;
  cell->Height = 50;
  cell->Alignment = TAlignment::taCenter;
  cell->Frame.DrawLeft = true;
  TQRSysData* page = footer_->AddSysData("Page");
  page->Data = TQRSysDataType::qrsPageNumber;
  page->AlignToBand = true;
  page->Alignment = TAlignment::taCenter;
  RunWith(5);

  std::vector<TQRDrawItem> texts, lines;
  for (const TQRDrawItem& item : pages_[0].Items) {
    (item.Type == TQRDrawItem::Kind::Text ? texts : lines).push_back(item);
  }
  ASSERT_EQ(texts.size(), 5u);  // four rows and the page number
  EXPECT_EQ(texts[0].Text, QString::fromUtf8("Grün"));
  EXPECT_EQ(texts[0].Rect, QRectF(20, 40, 30, 50));
  EXPECT_EQ(texts[0].Flags, int(Qt::AlignHCenter | Qt::AlignVCenter));
  EXPECT_EQ(texts[4].Text, "1");
  EXPECT_EQ(texts[4].Rect, QRectF(15, 267, 185, 5));  // the whole band's width
  EXPECT_EQ(TopsOf(1, "2"), (std::vector<double>{267}));

  // Per row: the cell's left side, then the band's bottom and right side,
  // each inside its edge by half the line's width.
  ASSERT_EQ(lines.size(), 12u);
  const double half = kDefaultFrameWidth / 2;
  EXPECT_EQ(lines[0].Rect, QRectF(QPointF(20 + half, 40), QPointF(20 + half, 90)));
  EXPECT_EQ(lines[1].Rect, QRectF(QPointF(15, 90 - half), QPointF(115, 90 - half)));
  EXPECT_EQ(lines[2].Rect, QRectF(QPointF(115 - half, 40), QPointF(115 - half, 90)));
  EXPECT_EQ(lines[1].Color, QColor(Qt::black).rgba());

  detail_->Frame = TQRFrame{};
  cell->Frame = TQRFrame{};
  pages_.clear();
  RunWith(5);
  for (const TQRPage& p : pages_) {
    for (const TQRDrawItem& item : p.Items) EXPECT_NE(item.Type, TQRDrawItem::Kind::Line);
  }
}

TEST_F(ReportRunTest, AWrappingAutoSizedLabelMayUseTheRestOfItsBand) {
  TQRLabel* caption = header_->AddLabel("Caption");
  caption->Caption = "liste.txt";
  caption->Left = 0.26;
  caption->AutoSize = true;
  caption->WordWrap = true;
  caption->Alignment = TAlignment::taCenter;
  RunWith(0);
  ASSERT_EQ(TopsOf(0, "liste.txt").size(), 1u);
  for (const TQRDrawItem& item : pages_[0].Items) {
    if (item.Text != "liste.txt") continue;
    EXPECT_EQ(item.Rect, QRectF(10.26, 10, 189.74, 10));
    EXPECT_EQ(item.Flags, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap));
  }
}

}  // namespace
