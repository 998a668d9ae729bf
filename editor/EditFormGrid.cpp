// The list window's grid events: cell colours and frames, the header press
// that sorts, the double click that opens the properties dialog and the
// statistics box.
#include "editor/MDIEdit.h"

#include "editor/Einprog.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ValueTables.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <utility>

using programlist::colEpg;
using programlist::colFav;
using programlist::colName;
using programlist::colVideoPid;
using programlist::kFlagNo;
using programlist::kFlagYes;
using programlist::kMaxChannelsPerGrid;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kTeal(0, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kSilver(192, 192, 192);
constexpr int kFrameWidth = 2;

// The lines of ring i of a 3D frame along the inside of rect: top and left,
// then bottom and right.
std::pair<std::array<QLine, 2>, std::array<QLine, 2>> FrameRing(const QRect& rect, int i) {
  const QRect r = rect.adjusted(i, i, -i, -i);
  return {{QLine(r.left(), r.top(), r.right(), r.top()),
           QLine(r.left(), r.top(), r.left(), r.bottom())},
          {QLine(r.left(), r.bottom(), r.right(), r.bottom()),
           QLine(r.right(), r.top(), r.right(), r.bottom())}};
}

// A 3D frame kFrameWidth pixels wide along the inside of rect, each ring's
// bottom and right lines over its top and left ones. Where the rings do not
// touch each other (a rectangle large enough), the lines of one colour go in
// one call.
void DrawFrame3D(QPainter& canvas, const QRect& rect, const QColor& topLeft,
                 const QColor& bottomRight) {
  constexpr int kSmallest = 2 * kFrameWidth - 1;
  if (rect.width() < kSmallest || rect.height() < kSmallest) {
    for (int i = 0; i < kFrameWidth; ++i) {
      const auto [upper, lower] = FrameRing(rect, i);
      canvas.setPen(topLeft);
      canvas.drawLines(upper.data(), 2);
      canvas.setPen(bottomRight);
      canvas.drawLines(lower.data(), 2);
    }
    return;
  }
  std::array<QLine, 2 * kFrameWidth> upper;
  std::array<QLine, 2 * kFrameWidth> lower;
  for (int i = 0; i < kFrameWidth; ++i) {
    const auto [ringUpper, ringLower] = FrameRing(rect, i);
    std::copy(ringUpper.begin(), ringUpper.end(), upper.begin() + 2 * i);
    std::copy(ringLower.begin(), ringLower.end(), lower.begin() + 2 * i);
  }
  canvas.setPen(topLeft);
  canvas.drawLines(upper.data(), 2 * kFrameWidth);
  canvas.setPen(bottomRight);
  canvas.drawLines(lower.data(), 2 * kFrameWidth);
}

// Background and text colour of a data cell, by the first rule that applies.
std::pair<QColor, QColor> DataCellColours(const TStringGrid& grid, int row, TGridDrawState state) {
  const QPalette& palette = grid.palette();
  if (state.Selected)
    return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
  const std::string& fav = grid.Cells(colFav, row);
  const std::string& epg = grid.Cells(colEpg, row);
  if (grid.Cells(colName, row).empty()) return {kWhite, kBlue};
  if (fav == kFlagYes && epg == kFlagNo) return {kWhite, kTeal};
  if (fav == kFlagYes && epg == kFlagYes) return {kWhite, kBlue};
  if (fav == kFlagNo) return {kWhite, kBlack};
  return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
}

// Header columns that take the pressed look, and the sort each header runs.
bool TakesPressedLook(int col) {
  return col == 1 || col == 2 || col == 3 || col == 7 || col == 12 || col == 13 || col == 14;
}

using SortHandler = void (TSortieren::*)(QObject*);

SortHandler HeaderSort(int col) {
  switch (col) {
    case 1:
      return &TSortieren::ProgammnameClick;
    case 2:
      return &TSortieren::SatellitClick;
    case 3:
      return &TSortieren::FrequenzClick;
    case 7:
      return &TSortieren::ServiceIDClick;
    case 11:
      return &TSortieren::FAVClick;
    case 12:
      return &TSortieren::EPGClick;
    case 13:
      return &TSortieren::BNumClick;
    case 14:
      return &TSortieren::BNamClick;
    default:
      return nullptr;
  }
}

}  // namespace

namespace {

// Laid-out cell texts. A list shows the same few texts over and over
// (satellites, polarities, FEC, flags, bouquets), and laying a text out is
// the dearest part of painting a cell; the cache is dropped when it grows.
// Texts are laid out in the font they are drawn with, so their widths place
// them right from the first paint; another font starts the cache afresh.
struct TLaidOutTexts {
  QFont Font;
  QHash<QByteArray, QStaticText> Texts;
};

TLaidOutTexts& LaidOutTexts() {
  // Kept to the end of the process: laid-out texts must not outlive the
  // application object in a static's destructor.
  static auto& cache = *new TLaidOutTexts;
  return cache;
}

const QStaticText& LaidOutText(const std::string& text, const QFont& font) {
  TLaidOutTexts& cache = LaidOutTexts();
  if (cache.Texts.size() > 4096 || cache.Font != font) {
    cache.Texts.clear();
    cache.Font = font;
  }
  // Looked up over the cell's own bytes; only a text laid out anew gets a key
  // of its own.
  const qsizetype size = static_cast<qsizetype>(text.size());
  auto it = cache.Texts.find(QByteArray::fromRawData(text.data(), size));
  if (it == cache.Texts.end()) {
    QStaticText laidOut(AnsiToQString(text));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    it = cache.Texts.insert(QByteArray(text.data(), size), laidOut);
  }
  return *it;
}

}  // namespace

void ForgetLaidOutCellTexts() {
  LaidOutTexts().Texts.clear();
}

void DrawCellText(QPainter& canvas, const std::string& text, const QRect& rect, int alignment) {
  canvas.fillRect(rect, canvas.brush().color());
  if (text.empty()) return;
  const QStaticText& laidOut = LaidOutText(text, canvas.font());
  const int width = static_cast<int>(laidOut.size().width());
  const int height = canvas.fontMetrics().height();
  const int left = rect.left();
  const int right = rect.left() + rect.width();  // the forms' rectangles end after their last pixel
  const int x = alignment == 0   ? left + 2
                : alignment == 1 ? right - width - 2
                                 : left + (right - left) / 2 - width / 2;
  const int y = (rect.top() + rect.top() + rect.height() - height) / 2;
  const bool fits = x >= left && x + width <= right;
  if (!fits) {
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
  }
  canvas.drawStaticText(x, y, laidOut);
  if (!fits) canvas.restore();
}

void TEditForm::ProgrammlisteDrawCell(TStringGrid& sender, QPainter& canvas, int col, int row,
                                      const QRect& rect, TGridDrawState state) {
  if (col > 0 && row > 0) {
    const auto [background, text] = DataCellColours(sender, row, state);
    canvas.setBrush(background);
    canvas.setPen(text);
    DrawCellText(canvas, sender.Cells(col, row), rect, 2);
    return;
  }
  canvas.fillRect(rect, kSilver);
  const QPalette& palette = sender.palette();
  const QColor light = palette.color(QPalette::Light);
  const QColor shadow = palette.color(QPalette::Dark);
  const bool pressed = row == 0 && col == PressedColumn;
  DrawFrame3D(canvas, rect, pressed ? shadow : light, pressed ? light : shadow);
  canvas.setBrush(kSilver);
  canvas.setPen(kBlack);
  DrawCellText(canvas, sender.Cells(col, row),
               rect.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth), 2);
}

void TEditForm::R_ProgrammlisteDrawCell(TStringGrid& sender, QPainter& canvas, int col, int row,
                                        const QRect& rect, TGridDrawState state) {
  ProgrammlisteDrawCell(sender, canvas, col, row, rect, state);
}

void TEditForm::R_ProgrammlisteMouseDown(TStringGrid& sender, TMouseButton, Qt::KeyboardModifiers,
                                         int x, int y) {
  int col = -1;
  int row = -1;
  sender.MouseToCell(x, y, col, row);
  if (row == 0 && TakesPressedLook(col)) {
    PressedColumn = col;
    sender.InvalidateCell(col, row);
  }
}

void TEditForm::R_ProgrammlisteMouseUp(TStringGrid& sender, TMouseButton, Qt::KeyboardModifiers,
                                       int x, int y) {
  const int pressed = PressedColumn;
  PressedColumn = 20;
  if (pressed != 20)
    sender.InvalidateCell(pressed, 0);  // lift the pressed look wherever the release lands
  int col = -1;
  int row = -1;
  sender.MouseToCell(x, y, col, row);
  if (col < 0 || row < 0) return;
  sender.InvalidateCell(col, row);
  if (row != 0) return;
  if (SortHandler sort = HeaderSort(col)) (Sortieren->*sort)(&sender);
}

// A row moved by its number cell: the grids allow it from the start, so the
// move is numbered and marked as a change here, or closing would not ask.
void TEditForm::ProgrammlisteRowMoved(TStringGrid&, int, int) {
  programlist::RenumberRows(Programmliste->Grid());
  Programmliste->Refresh();
  if (TEditForm* active = FrameForm->ActiveEditor()) active->Tag = 1;
}

void TEditForm::R_ProgrammlisteRowMoved(TStringGrid&, int, int) {
  programlist::RenumberRows(R_Programmliste->Grid());
  R_Programmliste->Refresh();
  if (TEditForm* active = FrameForm->ActiveEditor()) active->Tag = 1;
}

void TEditForm::FillPropertiesDialog() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  TStringGrid* grid = active->VisibleGrid();
  Pr_Form->FillFrom(*active, *grid, grid->Row());
}

void TEditForm::ProgrammlisteDblClick(TStringGrid&) {
  FillPropertiesDialog();
  Pr_Form->ShowModeless();
}

void TEditForm::R_ProgrammlisteDblClick(TStringGrid&) {
  FillPropertiesDialog();
  Pr_Form->ShowModeless();
}

std::string TEditForm::StatisticsText() const {
  int tv = 0;
  int radio = 0;
  int fav = 0;
  int qiv = 0;
  for (const TStringGrid* grid : {Programmliste, R_Programmliste}) {
    for (int row = 1; row <= kMaxChannelsPerGrid && row < grid->RowCount(); ++row) {
      // Byte-wise comparison of unsigned codes: "00" and "1" count as TV, "" does not.
      const std::string& video = grid->Cells(colVideoPid, row);
      if (video.compare("0") > 0) ++tv;
      if (video == "0") ++radio;
      if (grid->Cells(colFav, row) == kFlagYes) ++fav;
      if (grid->Cells(colEpg, row) == kFlagYes) ++qiv;
    }
  }
  return "TV:    " + std::to_string(tv) + "\n\nRadio: " + std::to_string(radio) +
         "\n\nFAV:   " + std::to_string(fav) + "\n\nQIV:   " + std::to_string(qiv);
}

void TEditForm::SpBtStatistikClick(QObject*) {
  Application->MessageBox(StatisticsText(), "Info", MB_OK | MB_ICONINFORMATION);
}
