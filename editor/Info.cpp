/*
 * Builds the about box as a fixed-size modal dialog: a sunken panel holds the background picture,
 * the logo strip, the version line, the contact caption and the link, and the OK button sits below
 * the panel. The dialog's event filter watches the panel and every label, so all mouse moves over
 * them arrive in one place. Only the link and the panel turn those moves into colour changes; the
 * others are consumed. A move over the form itself comes through mouseMoveEvent, and a left-button
 * release on the link opens the home page.
 */
#include "editor/Info.h"

#include "editor/MDIFrame.h"
#include "editor/Pictures.h"
#include "editor/Version.h"
#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/Win1252.h"
#include "programlist/MessageCatalogue.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

TInfoForm* InfoForm = nullptr;

namespace {

// The panel spans x 10 to 243 and y 8 to 174, since a QRect's bottom is top + height − 1.
const QSize kClientSize(254, 211);
const QRect kPanelRect(10, 8, 234, 167);
const int kLogoHeight = 25;

QFont ArialBold(int pixelSize, bool underline = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setUnderline(underline);
  return font;
}

// The background picture with the word "Freeware" on it.
QPixmap AboutBackground(QSize size) {
  QPixmap picture = BackgroundPicture(size);
  QPainter p(&picture);
  p.setFont(ArialBold(15));
  p.setPen(QColor(20, 60, 140));
  // A 24-pixel band centred vertically; for the 232×165 inside area it runs from y 70 to 93.
  p.drawText(QRect(0, size.height() / 2 - 12, size.width(), 24), Qt::AlignCenter,
             QStringLiteral("Freeware"));
  return picture;
}

QLabel* NewLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // The background is translucent so the picture behind shows through. Mouse tracking delivers
  // moves with no button held, and the link colour depends on those moves.
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setMouseTracking(true);
  return label;
}

}  // namespace

TInfoForm::TInfoForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  InfoForm = this;
  setObjectName(QStringLiteral("InfoForm"));
  setWindowTitle(QStringLiteral("Info"));
  setModal(true);
  setFixedSize(kClientSize);
  setMouseTracking(true);
  CreatePanel();
  CreateLabels();
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1->setDefault(true);
  // Centred: x = (254 − 75) / 2 = 89 and y = 174 + 8 = 182, so the button ends at 207, within the
  // 211-pixel client height.
  BitBtn1->setGeometry((kClientSize.width() - 75) / 2, kPanelRect.bottom() + 8, 75, 25);
  Bind(BitBtn1, &QPushButton::clicked, this, &TInfoForm::BitBtn1Click);
}

void TInfoForm::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(kPanelRect);
  Panel1->setMouseTracking(true);
  // The filter is installed before any child exists; until then Label2 is null, so no event
  // matches the link.
  Panel1->installEventFilter(this);

  // The panel's rectangle shrunk by one pixel per side, giving 1,1 with size 232×165, just inside
  // the one-pixel frame line.
  const QRect inside = QRect(QPoint(0, 0), kPanelRect.size()).adjusted(1, 1, -1, -1);
  Image1 = NewLabel(QStringLiteral("Image1"), Panel1);
  Image1->setGeometry(inside);
  Image1->setPixmap(AboutBackground(inside.size()));
  Image2 = NewLabel(QStringLiteral("Image2"), Panel1);
  Image2->setGeometry(inside.left(), inside.top(), inside.width(), kLogoHeight);
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setPixmap(LogoPicture(QSize(inside.width(), kLogoHeight)));
}

void TInfoForm::CreateLabels() {
  const int width = kPanelRect.width();
  Label1 = NewLabel(QStringLiteral("Label1"), Panel1);
  Label1->setFont(ArialBold(21));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(0, kLogoHeight + 10, width, 30);
  Label1->setText(AnsiToQString(kVersionLine));

  Label3 = NewLabel(QStringLiteral("Label3"), Panel1);
  Label3->setFont(ArialBold(13));
  // The line sits at 167 − 26 = 141 within the panel.
  Label3->setGeometry(6, kPanelRect.height() - 26, 62, 18);
  Label3->setText(QStringLiteral("Kontakt:"));

  // The link shows the address without its scheme; one too long for the
  // panel is shortened in the middle and shown whole as the tool tip.
  Label2 = NewLabel(QStringLiteral("Label2"), Panel1);
  Label2->setFont(ArialBold(13, true));
  // The width is 234 − 70 − 4 = 160 pixels, the limit the elision uses.
  Label2->setGeometry(70, kPanelRect.height() - 26, width - 70 - 4, 18);
  QString shown = HomePage();
  // A leading scheme of letters followed by "://" and one trailing slash are removed.
  shown.remove(QRegularExpression(QStringLiteral("^[a-zA-Z]+://")))
      .remove(QRegularExpression(QStringLiteral("/$")));
  Label2->setText(QFontMetrics(Label2->font()).elidedText(shown, Qt::ElideMiddle, Label2->width()));
  // This shrinks the label to its text, so moves and clicks beyond the text reach the panel
  // instead.
  Label2->adjustSize();  // only the text itself is the link
  Label2->setToolTip(HomePage());
  Label2->setCursor(Qt::PointingHandCursor);
  SetLinkColour(Qt::black);

  // Pictures and labels keep the moves over them to themselves: there the
  // link keeps its colour.
  for (QLabel* label : {Image1, Image2, Label1, Label3, Label2}) label->installEventFilter(this);
}

QString TInfoForm::HomePage() {
  return QStringLiteral(QUORVANDEL_HOME_PAGE);
}

void TInfoForm::SetLinkColour(const QColor& colour) {
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, colour);
  Label2->setPalette(palette);
}

void TInfoForm::Label2Click(QObject*) {
  // If opening fails, message 44 is shown with the address filled in.
  if (Application->OpenUrl(HomePage())) return;
  // Without a browser the click would seem to do nothing at all.
  const int language = FrameForm->Language;
  Application->MessageBox(programlist::FormatMessage(programlist::MessageText(language, 44),
                                                     {QStringToAnsi(HomePage())}),
                          programlist::MessageCaption(language, 1), MB_OK | MB_ICONINFORMATION);
}

void TInfoForm::Label2MouseMove(QObject*) {
  SetLinkColour(QColor(255, 255, 0));
}

void TInfoForm::FormMouseMove(QObject*) {
  SetLinkColour(QColor(0, 0, 0));
}

void TInfoForm::Panel1MouseMove(QObject*) {
  SetLinkColour(QColor(0, 0, 0));
}

void TInfoForm::BitBtn1Click(QObject*) {
  accept();
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event) {
  // Every move over a watched object is consumed. Only the link and the panel change the colour,
  // and the panel is reached only over its frame line, because Image1 covers its inside.
  if (event->type() == QEvent::MouseMove) {
    if (watched == Label2) Label2MouseMove(Label2);
    if (watched == Panel1) Panel1MouseMove(Panel1);
    return true;  // handled here, never passed on to the panel or the form
  }
  // Only the left button's release counts as a click; other buttons fall through to the dialog.
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2Click(Label2);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TInfoForm::mouseMoveEvent(QMouseEvent* event) {
  // This is reached only over the form outside the panel, since the panel's moves stop in the
  // filter.
  FormMouseMove(this);
  event->accept();
}

void TInfoForm::keyPressEvent(QKeyEvent* event) {
  // A dialog would take Escape as its cancel button; this box has none.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
