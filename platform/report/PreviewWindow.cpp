/*
 * Shows a prepared report one page at a time. A toolbar picks the zoom and the page, and prints,
 * saves, loads or exports the pages. TQRPageView paints a copy of the current page at the zoom it
 * is given. TQRPreview owns the pages and keeps current_ (1-based, 0 when there are none). It
 * recomputes the zoom through ApplyZoom whenever the page, the zoom box or the window size
 * changes. Each handler that may open a dialog holds a BackToFront.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/files/RegularFile.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom box: two fitting modes, then fixed steps in per cent.
enum { kWholePage = 0, kPageWidth = 1, kFirstStep = 2 };
// Ascending order, which ZoomInClick and ZoomOutClick rely on. Box index i from kFirstStep shows
// kSteps[i - kFirstStep].
constexpr std::array<int, 9> kSteps = {25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int kMargin = 12;  // px of grey around the page

}  // namespace

// Paints the page shown, centred on a grey desk.
class TQRPageView : public QWidget {
 public:
  explicit TQRPageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
  }

  void Show(TQRPage page, double zoom) {
    page_ = std::move(page);
    SetZoom(zoom);
  }

  void SetZoom(double zoom) {
    zoom_ = zoom;
    // The page at this zoom plus a margin on each side; the scroll area scrolls over this size.
    resize(PagePixels().toSize() + QSize(2 * kMargin, 2 * kMargin));
    update();
  }

  // The page's size in pixels at zoom 1.
  QSizeF PageSizeAtOne() const { return page_.Size * (logicalDpiX() / 25.4); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // With no page of any size, only the grey background is shown.
    if (page_.Size.isEmpty()) return;
    QPainter painter(this);
    const QSizeF size = PagePixels();
    // Centred when the widget is wider than the page, otherwise held at the margin.
    const QPointF origin(std::max<double>(kMargin, (width() - size.width()) / 2), kMargin);
    const QRectF paper(origin, size);
    // A dark copy offset by 3 px shows as a shadow beside the white sheet.
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper);
    painter.translate(origin);
    // DrawPage reads this scale from the transform to round line widths to device pixels.
    painter.scale(zoom_, zoom_);
    DrawPage(painter, page_, PixelsPerMm(painter));
  }

 private:
  QSizeF PagePixels() const { return PageSizeAtOne() * zoom_; }

  TQRPage page_;
  double zoom_ = 1;
};

namespace {

// Brings the preview back to the front, with the focus, when a handler that
// opened a dialog or a message box ends: the window manager hands the
// activation to the dialog's owner instead, and the preview would seem gone.
class BackToFront {
 public:
  explicit BackToFront(QWidget& window) : window_(window) {}
  // Does nothing when the preview was closed meanwhile.
  ~BackToFront() {
    if (!window_.isVisible()) return;
    window_.raise();
    window_.activateWindow();
  }
  BackToFront(const BackToFront&) = delete;
  BackToFront& operator=(const BackToFront&) = delete;

 private:
  QWidget& window_;
};

}  // namespace

TQRPreview::TQRPreview(TQuickRep* report, std::unique_ptr<TQRPreparedReport> pages, int language,
                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      report_(report),
      pages_(std::move(pages)),
      language_(language) {
  setObjectName(QStringLiteral("QRPreview"));
  setWindowTitle(QStringLiteral("Print Preview"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateToolBar();
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PageArea"));
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_ = new TQRPageView(scroll_);
  scroll_->setWidget(view_);
  layout->addWidget(scroll_, 1);
  auto* status = new QStatusBar(this);
  PageLabel = new QLabel(status);
  PageLabel->setObjectName(QStringLiteral("PageLabel"));
  status->addWidget(PageLabel);
  layout->addWidget(status);
  // Large, but leaving room beside it for the window it was opened from.
  const QRect screen = parent != nullptr && parent->screen() != nullptr
                           ? parent->screen()->availableGeometry()
                           : QRect(0, 0, 1280, 1024);
  // With no parent screen, the 1280×1024 default gives 1088×870.
  resize(screen.size() * 0.85);
  // Page width is chosen before the first page is shown, so ShowPage's ApplyZoom fits that page to
  // the window.
  ZoomBox->setCurrentIndex(kPageWidth);
  ShowPage(1);
}

TQRPreview::~TQRPreview() = default;

void TQRPreview::CreateToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("ToolBar"));
  // layout() is the QVBoxLayout the constructor made before calling this, so the bar sits above
  // the page area.
  layout()->addWidget(bar);
  // Builds a button with localised text that also serves as its tooltip. Given an icon other than
  // SP_CustomBase, it shows the icon only.
  auto button = [this, bar](QToolButton*& made, const char* name, TReportText text,
                            QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    made = new QToolButton(bar);
    made->setObjectName(QLatin1String(name));
    made->setText(ReportText(language_, text));
    made->setToolTip(made->text());
    if (icon != QStyle::SP_CustomBase) {
      made->setIcon(style()->standardIcon(icon));
      made->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    bar->addWidget(made);
  };

  ZoomBox = new QComboBox(bar);
  ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
  ZoomBox->addItem(ReportText(language_, TReportText::ZoomWholePage));
  ZoomBox->addItem(ReportText(language_, TReportText::ZoomPageWidth));
  for (int step : kSteps) ZoomBox->addItem(QStringLiteral("%1 %").arg(step));
  bar->addWidget(ZoomBox);
  button(ZoomOut, "ZoomOut", TReportText::ZoomOut);
  // The visible text becomes a sign, while the tooltip keeps the localised text.
  ZoomOut->setText(QStringLiteral("\u2212"));
  button(ZoomIn, "ZoomIn", TReportText::ZoomIn);
  ZoomIn->setText(QStringLiteral("+"));
  bar->addSeparator();
  button(FirstPage, "FirstPage", TReportText::FirstPage, QStyle::SP_MediaSkipBackward);
  button(PreviousPage, "PreviousPage", TReportText::PreviousPage, QStyle::SP_MediaSeekBackward);
  PageNumber = new QSpinBox(bar);
  PageNumber->setObjectName(QStringLiteral("PageNumber"));
  // valueChanged fires when typing ends, so typing 12 does not pass through page 1.
  PageNumber->setKeyboardTracking(false);
  bar->addWidget(PageNumber);
  button(NextPage, "NextPage", TReportText::NextPage, QStyle::SP_MediaSeekForward);
  button(LastPage, "LastPage", TReportText::LastPage, QStyle::SP_MediaSkipForward);
  PreviousPage->setShortcut(QKeySequence(Qt::Key_PageUp));
  NextPage->setShortcut(QKeySequence(Qt::Key_PageDown));
  bar->addSeparator();
  button(PrinterSetup, "PrinterSetup", TReportText::PrinterSetup);
  button(PrintButton, "PrintButton", TReportText::Print);
  bar->addSeparator();
  button(SaveReport, "SaveReport", TReportText::SaveReport);
  button(LoadReport, "LoadReport", TReportText::LoadReport);
  button(SavePdf, "SavePdf", TReportText::SavePdf);
  bar->addSeparator();
  button(CloseButton, "CloseButton", TReportText::Close);

  Bind(ZoomBox, &QComboBox::currentIndexChanged, this, &TQRPreview::ZoomChange);
  Bind(ZoomIn, &QToolButton::clicked, this, &TQRPreview::ZoomInClick);
  Bind(ZoomOut, &QToolButton::clicked, this, &TQRPreview::ZoomOutClick);
  Bind(FirstPage, &QToolButton::clicked, this, [this] { ShowPage(1); });
  Bind(PreviousPage, &QToolButton::clicked, this, [this] { ShowPage(current_ - 1); });
  Bind(NextPage, &QToolButton::clicked, this, [this] { ShowPage(current_ + 1); });
  Bind(LastPage, &QToolButton::clicked, this, [this] { ShowPage(pages_->PageCount()); });
  // ShowPage sets the spin box under a QSignalBlocker, so this handler sees only the user's
  // changes.
  Bind(PageNumber, &QSpinBox::valueChanged, this, [this] { ShowPage(PageNumber->value()); });
  Bind(PrinterSetup, &QToolButton::clicked, this, &TQRPreview::PrinterSetupClick);
  Bind(PrintButton, &QToolButton::clicked, this, &TQRPreview::PrintClick);
  Bind(SaveReport, &QToolButton::clicked, this, &TQRPreview::SaveReportClick);
  Bind(LoadReport, &QToolButton::clicked, this, &TQRPreview::LoadReportClick);
  Bind(SavePdf, &QToolButton::clicked, this, &TQRPreview::SavePdfClick);
  Bind(CloseButton, &QToolButton::clicked, this, [this] { reject(); });
}

double TQRPreview::Zoom() const {
  const QSizeF page = view_->PageSizeAtOne();
  if (page.isEmpty()) return 1;
  // The room inside the frame, scroll bars not counted: a whole page needs
  // none, a page as wide as the window only the vertical one.
  const QSize room = scroll_->contentsRect().size() - QSize(2 * kMargin, 2 * kMargin);
  // Page-width mode leaves room for the vertical bar that a long page needs.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  switch (ZoomBox->currentIndex()) {
    case kWholePage:
      // For example, room of 800×600 and an A4 page of 794×1123 px at 96 dpi give min(1.01, 0.53)
      // = 0.53. The zoom never goes below 5%.
      return std::max(0.05, std::min(room.width() / page.width(), room.height() / page.height()));
    case kPageWidth:
      return std::max(0.05, (room.width() - scrollBar) / page.width());
    default:
      // Index 5 gives kSteps[3], which is 100%.
      return kSteps[static_cast<size_t>(std::max(0, ZoomBox->currentIndex() - kFirstStep))] / 100.0;
  }
}

void TQRPreview::ApplyZoom() {
  view_->SetZoom(Zoom());
}

void TQRPreview::ZoomChange(QObject*) {
  ApplyZoom();
}

void TQRPreview::SetPercent(int percent) {
  const auto at = std::find(kSteps.begin(), kSteps.end(), percent);
  ZoomBox->setCurrentIndex(kFirstStep + static_cast<int>(at - kSteps.begin()));
}

void TQRPreview::ZoomInClick(QObject*) {
  const double percent = Zoom() * 100;
  for (int step : kSteps) {
    // Half a per cent of tolerance: at a fitted 99.7%, 100 is skipped and 125 is chosen. Past the
    // last step, the zoom stays at 400.
    if (step > percent + 0.5) return SetPercent(step);
  }
  SetPercent(kSteps.back());
}

void TQRPreview::ZoomOutClick(QObject*) {
  const double percent = Zoom() * 100;
  for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it) {
    // At 75%, 75 is not below 74.5, so 50 is chosen. Below every step, the zoom is set to 25.
    if (*it < percent - 0.5) return SetPercent(*it);
  }
  SetPercent(kSteps.front());
}

void TQRPreview::ShowPage(int page) {
  const int count = pages_->PageCount();
  // Clamped to 1..count, so no control ever names a page that does not exist. An empty report
  // gives 0.
  current_ = count == 0 ? 0 : std::clamp(page, 1, count);
  {
    // Without this block, setting the value would call ShowPage again through the binding.
    const QSignalBlocker quiet(PageNumber);
    PageNumber->setRange(count == 0 ? 0 : 1, count);
    PageNumber->setValue(current_);
  }
  FirstPage->setEnabled(current_ > 1);
  PreviousPage->setEnabled(current_ > 1);
  NextPage->setEnabled(current_ < count);
  LastPage->setEnabled(current_ < count);
  PageLabel->setText(ReportText(language_, TReportText::PageOf).arg(current_).arg(count));
  // Shown at zoom 1 first so that PageSizeAtOne reflects the new page before ApplyZoom fits to it.
  view_->Show(current_ > 0 ? pages_->Page(current_ - 1) : TQRPage{}, 1);
  ApplyZoom();
  scroll_->verticalScrollBar()->setValue(0);
}

void TQRPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only the fitting modes depend on the window size.
  if (ZoomBox->currentIndex() < kFirstStep) ApplyZoom();
}

void TQRPreview::PrinterSetupClick(QObject*) {
  const BackToFront front(*this);
  // Starts from the printer chosen last, else the default printer, else a high-resolution
  // QPrinter.
  auto printer = printer_ ? std::move(printer_) : DefaultPrinter();
  if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), this);
  dialog.setWindowTitle(PrinterSetup->text().remove(QStringLiteral("...")));
  // Set-up chooses the printer; printing is the window's own button.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    for (QAbstractButton* ok : buttons->buttons()) {
      if (buttons->buttonRole(ok) == QDialogButtonBox::AcceptRole)
        ok->setText(QStringLiteral("OK"));
    }
  }
  if (Application->ShowModal(dialog) == QDialog::Accepted) printer_ = std::move(printer);
}

void TQRPreview::PrintClick(QObject*) {
  const BackToFront front(*this);
  // Pages from a report run are printed by running the report again. Loaded pages, or a preview
  // without a report, print from the prepared pages.
  if (report_ != nullptr && !loaded_) {
    if (printer_) {
      report_->PrintOn(*printer_);
    } else {
      report_->Print();
    }
    return;
  }
  std::unique_ptr<QPrinter> chosen;
  QPrinter* printer = printer_.get();
  if (printer == nullptr) {
    chosen = ChoosePrinter(language_);
    printer = chosen.get();
  }
  // When no printer comes back, nothing is printed.
  if (printer != nullptr) PrintPreparedPages(*pages_, *printer, language_);
}

void TQRPreview::SaveReportClick(QObject*) {
  const BackToFront front(*this);
  const std::optional<QString> path = Application->SaveFileDialog(
      ReportText(language_, TReportText::ReportFilter), QString(), QStringLiteral("qvr"));
  if (!path) return;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves the old file unchanged.
  QSaveFile file(*path);
  if (!file.open(QIODevice::WriteOnly) || !pages_->SaveTo(file) || !file.commit()) {
    Application->MessageBox(ReportMessage(language_, TReportMessage::NotWritten),
                            ReportMessageCaption(language_), MB_OK | MB_ICONSTOP);
  }
}

void TQRPreview::LoadReportClick(QObject*) {
  const BackToFront front(*this);
  const std::optional<QString> path =
      Application->OpenFileDialog(ReportText(language_, TReportText::ReportFilter), QString());
  if (!path) return;
  // Opened as the list files are: only a regular file, and without waiting
  // for a writer, so that a FIFO cannot hold the window up.
  int reason = 0;
  // QFile::encodeName gives the bytes the file system uses for the path.
  const int fd = files::OpenRegularFile(QFile::encodeName(*path).toStdString(), &reason);
  QFile file;
  std::optional<TQRPreparedReport> loaded;
  if (fd >= 0) {
    // AutoCloseHandle hands fd to file, which closes it. If open fails, fd is closed here instead.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      loaded = TQRPreparedReport::LoadFrom(file);
    } else {
      ::close(fd);
    }
  }
  // Open failures, files that are not regular and failed checks all get one message, and the pages
  // shown stay as they were.
  if (!loaded) {
    Application->MessageBox(ReportMessage(language_, TReportMessage::NotAReport),
                            ReportMessageCaption(language_), MB_OK | MB_ICONSTOP);
    return;
  }
  pages_ = std::make_unique<TQRPreparedReport>(std::move(*loaded));
  // From now on, printing uses these pages instead of running report_ again.
  loaded_ = true;
  ShowPage(1);
}

void TQRPreview::SavePdfClick(QObject*) {
  const BackToFront front(*this);
  const std::optional<QString> path = Application->SaveFileDialog(
      ReportText(language_, TReportText::PdfFilter), QString(), QStringLiteral("pdf"));
  if (!path) return;
  std::unique_ptr<QPrinter> printer = PdfFilePrinter(*path);
  PrintPreparedPages(*pages_, *printer, language_);
}
