/*
 * Checks the about box InfoForm: its fixed size and window flags, the link label Label2 that turns
 * yellow under the mouse, what a click on the link records, and how OK, Escape and Enter end the
 * modal box. Modal runs are driven from a zero-delay timer that fires inside exec, and each such
 * callback ends the box with done(-1) if it is still open. LinkColour reads the link's text colour
 * from its palette.
 */
#include "editor/Info.h"
#include "editor/MDIFrame.h"

#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using AboutBox = EditorFixture;

// The hover handling is observed through the WindowText colour of Label2's palette.
QColor LinkColour() {
  return InfoForm->Label2->palette().color(QPalette::WindowText);
}

// Size, panel size, modality and the missing close button are checked before the box is ever
// shown.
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

// The mouse moves with no button held over each widget, where it shows.
TEST_F(AboutBox, LinkTurnsYellowOnItAndBlackOnlyOverTheFormOrThePanelBorder) {
  InfoForm->show();
  // The window must be exposed before synthetic mouse moves can reach its widgets.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(InfoForm));
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  MoveOver(InfoForm->Label2);
  EXPECT_EQ(LinkColour(), QColor(255, 255, 0));
  // Moving over the images and the other labels keeps the link yellow; only the form or the panel
  // border turns it back.
  for (QWidget* quiet :
       {static_cast<QWidget*>(InfoForm->Image1), static_cast<QWidget*>(InfoForm->Image2),
        static_cast<QWidget*>(InfoForm->Label1), static_cast<QWidget*>(InfoForm->Label3)}) {
    MoveOver(quiet);
    EXPECT_EQ(LinkColour(), QColor(255, 255, 0)) << quiet->objectName().toStdString();
  }
  MoveOver(InfoForm->Panel1, QPoint(0, InfoForm->Panel1->height() / 2));  // its border
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  MoveOver(InfoForm->Label2);
  MoveOver(InfoForm->BitBtn1);  // a button keeps the move: the link stays
  EXPECT_EQ(LinkColour(), QColor(255, 255, 0));
  // Point (3, 3) lies on the form outside Panel1.
  MoveOver(InfoForm, QPoint(3, 3));  // outside the panel
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
  InfoForm->hide();
  // Hiding the box also turns the link back to black.
  EXPECT_EQ(LinkColour(), QColor(0, 0, 0));
}

TEST_F(AboutBox, LinkClickOpensTheHomePageAndOkClosesTheModalBox) {
  int result = -1;
  bool openAfterClick = false;
  // The timer fires once exec has started its event loop, so the clicks reach the visible modal
  // box.
  QTimer::singleShot(0, [&] {
    ClickOn(InfoForm->Label2);
    openAfterClick = InfoForm->isVisible();
    ClickOn(InfoForm->BitBtn1);
    if (InfoForm->isVisible()) InfoForm->done(-1);  // never leave the test hanging
  });
  result = InfoForm->exec();
  EXPECT_TRUE(openAfterClick);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(InfoForm->isVisible());
  // A single URL record shows that the link opened the home page with no message box.
  ASSERT_EQ(app_.Shown().size(), 1u);
  EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Url);
  EXPECT_EQ(app_.Shown()[0].Text, TInfoForm::HomePage().toStdString());
}

TEST_F(AboutBox, WithoutABrowserTheLinkSaysSoInTheLanguageAndTheBoxStaysOpen) {
  app_.TestHelpViewer = false;  // nothing on the desktop opens an address
  const std::string page = TInfoForm::HomePage().toStdString();
  // For each language the link click adds a message record after the box's own record; the text
  // names HomePage, and the box stays open until OK is clicked.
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
    // Clearing the records in each case makes the box's own record index 0 again.
    app_.ClearRecords();
    Trigger("About1");
    ASSERT_TRUE(InfoForm->isVisible());
    ClickOn(InfoForm->Label2);
    ASSERT_EQ(app_.Shown().size(), 2u) << c.language;  // the box itself, then the message
    EXPECT_EQ(app_.Shown()[1].Kind, TShownKind::MessageBox);
    EXPECT_EQ(app_.Shown()[1].Text, c.text);
    EXPECT_EQ(app_.Shown()[1].Caption, c.caption);
    EXPECT_EQ(app_.Shown()[1].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(InfoForm->isVisible());
    ClickOn(InfoForm->BitBtn1);
    EXPECT_FALSE(InfoForm->isVisible());
  }
}

TEST_F(AboutBox, EscapeLeavesTheBoxOpenAndEnterClosesItAsOk) {
  bool openAfterEscape = false;
  // Escape must leave the box open; Return then presses the default BitBtn1, so exec returns
  // Accepted.
  QTimer::singleShot(0, [&] {
    // Keys reach the box once it is the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(InfoForm));
    PressKey(InfoForm, Qt::Key_Escape);
    openAfterEscape = InfoForm->isVisible();
    PressKey(InfoForm, Qt::Key_Return);
    if (InfoForm->isVisible()) InfoForm->done(-1);  // never leave the test hanging
  });
  EXPECT_EQ(InfoForm->exec(), QDialog::Accepted);
  EXPECT_TRUE(openAfterEscape);
}

}  // namespace
