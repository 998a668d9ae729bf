#include "platform/report/QuickRep.h"

#include "platform/Application.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>

namespace {

// How often a run being prepared lets the windows repaint.
constexpr int kRepaintIntervalMs = 50;

// The window the report was started from (the nearest window among its
// owners), else the one the user is working in: the preview belongs to it, so
// that it takes input even while that window is modal. Whichever window
// happens to be active is no owner to rely on: when it is an earlier preview,
// closing that one would take the new preview with it.
QWidget* OwningWindow(const QObject* report) {
  for (QObject* owner = report->parent(); owner != nullptr; owner = owner->parent()) {
    if (owner->isWidgetType()) return static_cast<QWidget*>(owner)->window();
  }
  QWidget* window = QApplication::activeWindow();
  return window != nullptr ? window : QApplication::activeModalWidget();
}

}  // namespace

TQuickRep::TQuickRep(QObject* owner, const QString& name) : QObject(owner) {
  setObjectName(name);
}

TQuickRep::~TQuickRep() = default;

QSizeF TQuickRep::PageSizeMm() const {
  const QSizeF portrait = QPageSize(PaperSize).size(QPageSize::Millimeter);
  return Orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

TQRBand* TQuickRep::AddBand(const QString& name, TQRBandType type) {
  auto* band = new TQRBand(this, type);
  band->setObjectName(name);
  bands_.push_back(band);
  return band;
}

TQRChildBand* TQuickRep::AddChildBand(const QString& name, TQRCustomBand* parent) {
  auto* band = new TQRChildBand(this, parent);
  band->setObjectName(name);
  bands_.push_back(band);
  return band;
}

TQRCustomBand* TQuickRep::Band(TQRBandType type) const {
  for (TQRCustomBand* band : bands_) {
    if (band->BandType() == type) return band;
  }
  return nullptr;
}

std::vector<TQRChildBand*> TQuickRep::ChildBands(const TQRCustomBand* parent) const {
  std::vector<TQRChildBand*> children;
  for (TQRCustomBand* band : bands_) {
    auto* child = qobject_cast<TQRChildBand*>(band);
    if (child != nullptr && child->ParentBand == parent) children.push_back(child);
  }
  return children;
}

std::unique_ptr<TQRPreparedReport> TQuickRep::Prepare() {
  auto pages = std::make_unique<TQRPreparedReport>(Compression);
  QElapsedTimer sinceRepaint;
  sinceRepaint.start();
  RunReport(
      *this, [&](TQRPage&& page) { pages->AddPage(std::move(page)); },
      [&] {
        // Windows repaint meanwhile, but take no input: nothing may start a
        // second run while this one is under way.
        if (sinceRepaint.elapsed() >= kRepaintIntervalMs) {
          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          sinceRepaint.restart();
        }
        return true;
      });
  return pages;
}

void TQuickRep::Preview() {
  auto* window = new TQRPreview(this, Prepare(), Language, OwningWindow(this));
  connect(window, &QDialog::finished, this, [this, window] {
    window->deleteLater();
    if (AfterPreview) Application->HandleEvent([this] { AfterPreview(*this); });
  });
  Application->ShowUntilClosed(*window);
}

void TQuickRep::Print() {
  std::unique_ptr<QPrinter> printer = ChoosePrinter(Language);
  if (printer) PrintOn(*printer);
}

void TQuickRep::PrintOn(QPrinter& printer) {
  SetUpPaper(printer, PageSizeMm());
  TQRPrintJob job(printer, Language);
  if (!job.Begun()) {
    ShowPrintFailure(printer, Language);
    return;
  }
  RunReport(
      *this, [&](TQRPage&& page) { job.AddPage(page); }, [&] { return job.KeepGoing(); });
  job.Finish();
  if (AfterPrint) AfterPrint(*this);
}
