#include "editor/Info.h"
#include "editor/MDIFrame.h"

#include "tests/editor/support/EditorFixture.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

using AboutBox = EditorFixture;

// Moves the mouse (no button) over the middle of widget, delivered as Qt
// delivers it: to the widget, then to its parents while nobody takes it.
void MoveOver(QWidget* widget) {
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

QColor LinkColour() {
  return InfoForm->Label2->palette().color(QPalette::WindowText);
}

TEST_F(AboutBox, IsAFixedBoxWithoutCloseButton) {
  EXPECT_EQ(InfoForm->windowTitle(), "Info");
  EXPECT_EQ(InfoForm->size(), QSize(254, 211));
  EXPECT_EQ(InfoForm->Panel1->size(), QSize(234, 167));
  EXPECT_FALSE(InfoForm->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(InfoForm->isModal());
  EXPECT_FALSE(InfoForm->isVisible());
  EXPECT_TRUE(InfoForm->BitBtn1->isDefault());
  EXPECT_EQ(InfoForm->Label2->toolTip(), TInfoForm::HomePage());
  EXPECT_FALSE(InfoForm->Label2->text().isEmpty());
  EXPECT_FALSE(TInfoForm::HomePage().isEmpty());
  EXPECT_EQ(InfoForm->Label3->text(), "Kontakt:");  // designed; the caption routine replaces it
}

TEST_F(AboutBox, LinkTurnsYellowOnItAndBlackOnlyOverTheFormOrThePanelBorder) {
  InfoForm->show();
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  MoveOver(InfoForm->Label2);
  EXPECT_EQ(LinkColour(), QColor(255, 255, 0));
  for (QWidget* quiet :
       {static_cast<QWidget*>(InfoForm->Image1), static_cast<QWidget*>(InfoForm->Image2),
        static_cast<QWidget*>(InfoForm->Label1), static_cast<QWidget*>(InfoForm->Label3)}) {
    MoveOver(quiet);
    EXPECT_EQ(LinkColour(), QColor(255, 255, 0)) << quiet->objectName().toStdString();
  }
  MoveOver(InfoForm->Panel1);
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  MoveOver(InfoForm->Label2);
  MoveOver(InfoForm->BitBtn1);  // a button keeps the move: the link stays
  EXPECT_EQ(LinkColour(), QColor(255, 255, 0));
  MoveOver(InfoForm);
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  InfoForm->hide();
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
}

TEST_F(AboutBox, LinkClickOpensTheHomePageAndOkClosesTheModalBox) {
  int result = -1;
  bool openAfterClick = false;
  QTimer::singleShot(0, [&] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(InfoForm->Label2, &press);
    QApplication::sendEvent(InfoForm->Label2, &release);
    openAfterClick = InfoForm->isVisible();
    InfoForm->BitBtn1->click();
  });
  result = InfoForm->exec();
  EXPECT_TRUE(openAfterClick);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(InfoForm->isVisible());
  ASSERT_EQ(app_.Shown().size(), 1u);
  EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Url);
  EXPECT_EQ(app_.Shown()[0].Text, TInfoForm::HomePage().toStdString());
}

TEST_F(AboutBox, WithoutABrowserTheLinkSaysSoInTheLanguageAndTheBoxStaysOpen) {
  app_.TestHelpViewer = false;  // nothing on the desktop opens an address
  const std::string page = TInfoForm::HomePage().toStdString();
  const struct {
    int language;
    std::string text;
    const char* caption;
  } cases[] = {
      {1,
       "F\xFCr die Homepage " + page +
           " ist kein Programm zum Anzeigen eingerichtet. Bitte \xF6"
           "ffnen Sie sie mit einem Webbrowser.",
       "Hinweis"},
      {2,
       "No program is set up to show the home page " + page +
           ". Please open it with a web browser.",
       "Info"},
  };
  for (const auto& c : cases) {
    FrameForm->Language = c.language;
    app_.ClearRecords();
    Trigger("About1");
    ASSERT_TRUE(InfoForm->isVisible());
    InfoForm->Label2Click(InfoForm->Label2);
    ASSERT_EQ(app_.Shown().size(), 2u) << c.language;  // the box itself, then the message
    EXPECT_EQ(app_.Shown()[1].Kind, TShownKind::MessageBox);
    EXPECT_EQ(app_.Shown()[1].Text, c.text);
    EXPECT_EQ(app_.Shown()[1].Caption, c.caption);
    EXPECT_EQ(app_.Shown()[1].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(InfoForm->isVisible());
    InfoForm->BitBtn1->click();
  }
}

TEST_F(AboutBox, EscapeLeavesTheBoxOpenAndEnterClosesItAsOk) {
  bool openAfterEscape = false;
  QTimer::singleShot(0, [&] {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(InfoForm, &escape);
    openAfterEscape = InfoForm->isVisible();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(InfoForm, &enter);
    if (InfoForm->isVisible()) InfoForm->done(-1);  // never leave the test hanging
  });
  EXPECT_EQ(InfoForm->exec(), QDialog::Accepted);
  EXPECT_TRUE(openAfterEscape);
}

}  // namespace
