/*
 * Shows a TConsoleText in a read-only, black, terminal-like view. Write only feeds the screen and
 * starts a single-shot timer, so a burst of writes costs one repaint when the timer fires.
 * ShowScreen stops the timer, converts the whole screen from Windows-1252 and scrolls to the last
 * line. Text first shows any pending bytes.
 */
#include "platform/ConsoleWindow.h"

#include "platform/Win1252.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// How far the view may lag behind the bytes.
constexpr int kRepaintDelayMs = 40;
// The size a console window opens with, in characters: a terminal's, tall
// enough that a message box centred over it leaves the first lines free.
constexpr int kColumns = 80;
constexpr int kRows = 25;

}  // namespace

TConsoleWindow::TConsoleWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("ConsoleWindow");
  view_ = new QPlainTextEdit(this);
  view_->setObjectName("ConsoleView");
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QPalette colours = view_->palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::Text, QColor(192, 192, 192));
  view_->setPalette(colours);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  const QFontMetrics metrics(view_->font());
  // The view's border and its document margin each appear on both sides; this is added to the
  // width of 80 'M's plus the scroll bar, and to 25 line spacings.
  const int frame =
      2 * view_->frameWidth() + 2 * static_cast<int>(view_->document()->documentMargin());
  resize(metrics.horizontalAdvance(QString(kColumns, QChar('M'))) + frame +
             view_->verticalScrollBar()->sizeHint().width(),
         metrics.lineSpacing() * kRows + frame);
  repaint_.setSingleShot(true);
  repaint_.setInterval(kRepaintDelayMs);
  connect(&repaint_, &QTimer::timeout, this, &TConsoleWindow::ShowScreen);
}

void TConsoleWindow::Write(const QByteArray& bytes) {
  screen_.Write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // Starting the timer only when idle keeps the first pending write's deadline, so steady output
  // is still shown every 40 ms instead of being postponed by each new write.
  if (!repaint_.isActive()) repaint_.start();
}

void TConsoleWindow::Clear() {
  screen_.Clear();
  ShowScreen();
}

QString TConsoleWindow::Text() {
  if (repaint_.isActive()) ShowScreen();
  return view_->toPlainText();
}

void TConsoleWindow::ShowScreen() {
  // A direct call from Clear or Text shows everything now, so the pending timed repaint is
  // cancelled.
  repaint_.stop();
  view_->setPlainText(AnsiToQString(screen_.Text()));
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void TConsoleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closed();
}
