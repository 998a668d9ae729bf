/*
 * Checks the test-mode application object, which answers message boxes and file dialogs from
 * queues, records everything it shows in Shown(), and never blocks. It also checks the real
 * message box that is built when TestMode is false. Answers are consumed first in, first out. A
 * box or dialog with nothing queued gives the cancelling answer and is recorded as unanswered. The
 * help and address openers report failure through their result and record nothing.
 */
#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

namespace {

// Each test builds its own app_, so the tests can rely on Shown() and the queues starting empty.
class ApplicationTest : public testing::Test {
 protected:
  TestApplication app_;
};

// The first queued answer goes to the first box: IDNO answers "erste" and IDYES answers "zweite",
// which leaves the queue empty.
TEST_F(ApplicationTest, BoxesTakeQueuedAnswersInOrderAndAreRecorded) {
  app_.QueueAnswer(IDNO);
  app_.QueueAnswer(IDYES);
  EXPECT_EQ(app_.MessageBox("erste", "Speichern", 0x23), IDNO);
  EXPECT_EQ(app_.MessageBox("zweite", "Hinweis", 0x41), IDYES);
  ASSERT_EQ(app_.Shown().size(), 2u);
  EXPECT_EQ(app_.Shown()[0].Text, "erste");
  EXPECT_EQ(app_.Shown()[0].Caption, "Speichern");
  EXPECT_EQ(app_.Shown()[0].Flags, 0x23);
  EXPECT_TRUE(app_.Shown()[1].Answered);
  EXPECT_EQ(app_.PendingAnswers(), 0u);
}

// With no answer queued, the flags whose real box has a Cancel button (0x23 and 0x41 in the
// real-box cases below) give IDCANCEL, and the OK-only ones give IDOK.
TEST_F(ApplicationTest, UnansweredBoxesDoNotBlockAndGiveTheCancellingAnswer) {
  const std::pair<int, int> cases[] = {
      {0x10, IDOK}, {0x40, IDOK}, {0x23, IDCANCEL}, {0x41, IDCANCEL}};
  for (const auto& [flags, answer] : cases)
    EXPECT_EQ(app_.MessageBox("t", "c", flags), answer) << flags;
  for (const TShownRecord& record : app_.Shown()) EXPECT_FALSE(record.Answered);
}

TEST_F(ApplicationTest, ExceptionsAndPlainMessagesAreShownWithTheirCaptionAndIcon) {
  // HandleEvent returns false when the callable throws. It records the exception's text under the
  // application caption with the stop icon.
  EXPECT_FALSE(
      app_.HandleEvent([] { throw std::runtime_error("Unable to write to /x/Quorvandel.ini"); }));
  // A callable that returns normally records nothing, so after ShowMessage there are exactly two
  // records.
  EXPECT_TRUE(app_.HandleEvent([] {}));
  app_.ShowMessage("nur Text");
  ASSERT_EQ(app_.Shown().size(), 2u);
  EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Exception);
  EXPECT_EQ(app_.Shown()[0].Text, "Unable to write to /x/Quorvandel.ini");
  EXPECT_EQ(app_.Shown()[0].Caption, "Quorvandel");
  EXPECT_EQ(app_.Shown()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(app_.Shown()[1].Kind, TShownKind::Message);
  EXPECT_EQ(app_.Shown()[1].Flags, MB_OK);
}

TEST_F(ApplicationTest, FileDialogsTakeQueuedPathsAndAddTheDefaultExtension) {
  TSaveDialog save{"Text files (*.txt)", "txt", "/alt/liste.txt"};
  // The default extension "txt" is appended only when the chosen name has none: "/neu/liste"
  // becomes "/neu/liste.txt", while "/neu/liste.lst" is kept as it is.
  app_.QueueFileName(QString("/neu/liste"));
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/neu/liste.txt");
  EXPECT_EQ(app_.Shown().back().Kind, TShownKind::SaveDialog);
  EXPECT_EQ(app_.Shown().back().Text, "/alt/liste.txt");  // the preset name
  app_.QueueFileName(QString("/neu/liste.lst"));
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/neu/liste.lst");

  TOpenDialog open{"All files (*)", ""};
  app_.QueueFileName(QString("/a/b"));
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/a/b");  // no default extension when opening
  // A queued nullopt stands for the user cancelling: Execute returns false and FileName keeps the
  // previous "/a/b".
  app_.QueueFileName(std::nullopt);
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "/a/b");
  EXPECT_FALSE(open.Execute());  // nothing queued: cancelled, recorded as unanswered
  EXPECT_FALSE(app_.Shown().back().Answered);
}

TEST_F(ApplicationTest, HelpOpensAnExistingFileAndTellsWhyNot) {
  QTemporaryDir dir;
  app_.HelpFile = dir.filePath("Quorvandel_deu.html");
  // The help file does not exist yet, so OpenHelp reports Missing and records nothing.
  EXPECT_EQ(app_.OpenHelp(), THelpResult::Missing);
  EXPECT_TRUE(app_.Shown().empty());  // the caller says so, in its language
  QFile file(dir.filePath("Quorvandel_deu.html"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // With TestHelpViewer false, OpenHelp reports NoViewer even though the file now exists.
  app_.TestHelpViewer = false;
  EXPECT_EQ(app_.OpenHelp(), THelpResult::NoViewer);
  EXPECT_TRUE(app_.Shown().empty());
  app_.TestHelpViewer = true;
  EXPECT_EQ(app_.OpenHelp(), THelpResult::Opened);
  EXPECT_EQ(app_.Shown().back().Kind, TShownKind::Help);
  EXPECT_TRUE(app_.OpenUrl("https://example.org/"));
  EXPECT_EQ(app_.Shown().back().Kind, TShownKind::Url);
  EXPECT_EQ(app_.Shown().back().Text, "https://example.org/");
  // Nothing to open an address with: the caller hears of it, nothing is shown.
  const size_t shown = app_.Shown().size();
  app_.TestHelpViewer = false;
  EXPECT_FALSE(app_.OpenUrl("https://example.org/"));
  EXPECT_EQ(app_.Shown().size(), shown);
}

// Outside test mode a real box is built; the user's button decides the answer.
TEST_F(ApplicationTest, RealBoxesShowThePlainTextAndMapTheUsersButton) {
  // With TestMode false, MessageBox builds and runs a real QMessageBox instead of consulting the
  // queue.
  app_.TestMode = false;
  // NoButton marks the cases where the box is closed without pressing a button; the timer handles
  // them through reject().
  constexpr QMessageBox::StandardButton kCloseBox = QMessageBox::NoButton;  // Escape / close box
  const struct Case {
    int flags;
    QMessageBox::StandardButton pressed;
    int answer;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  } cases[] = {
      {0x10, QMessageBox::Ok, IDOK, QMessageBox::Critical, QMessageBox::Ok},
      {0x40, kCloseBox, IDOK, QMessageBox::Information, QMessageBox::Ok},
      {0x23, QMessageBox::Yes, IDYES, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
      {0x23, QMessageBox::No, IDNO, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
      {0x23, kCloseBox, IDCANCEL, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
      {0x41, QMessageBox::Ok, IDOK, QMessageBox::Information,
       QMessageBox::Ok | QMessageBox::Cancel},
      {0x41, QMessageBox::Cancel, IDCANCEL, QMessageBox::Information,
       QMessageBox::Ok | QMessageBox::Cancel},
  };
  for (const Case& c : cases) {
    QMessageBox* seen = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    // Runs inside the box's own loop: note what it shows, then answer it.
    QTimer::singleShot(0, [&] {
      // The box is the active modal widget only while its own loop runs. If it is not found, the
      // ASSERT after the call reports the case.
      seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (seen == nullptr) return;
      format = seen->textFormat();
      icon = seen->icon();
      buttons = seen->standardButtons();
      title = seen->windowTitle();
      if (c.pressed == kCloseBox) {
        seen->reject();
      } else {
        ClickOn(seen->button(c.pressed));
      }
    });
    // The text carries markup, so the Qt::PlainText check proves the text is shown literally.
    // Closing the box gives IDOK on an OK-only box (0x40) and IDCANCEL on a box that has Cancel
    // (0x23).
    EXPECT_EQ(app_.MessageBox("<b>astra</b>.txt", "Speichern", c.flags), c.answer) << c.flags;
    ASSERT_NE(seen, nullptr) << c.flags;
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, c.icon) << c.flags;
    EXPECT_EQ(buttons, c.buttons) << c.flags;
    EXPECT_EQ(title, "Speichern");
  }
}

TEST_F(ApplicationTest, ModalDialogsAndWaitedForWindowsDoNotBlockInTestMode) {
  QDialog dialog;
  dialog.setObjectName("InfoForm");
  // In test mode ShowModal returns Rejected at once but leaves the dialog visible. It records the
  // dialog's objectName as the text.
  EXPECT_EQ(app_.ShowModal(dialog), QDialog::Rejected);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(app_.Shown().back().Text, "InfoForm");
  QDialog preview;
  preview.setObjectName("QRPreview");
  app_.ShowUntilClosed(preview);
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(app_.Shown().back().Text, "QRPreview");
  // ClearRecords empties Shown() so a test can start counting afresh.
  app_.ClearRecords();
  EXPECT_TRUE(app_.Shown().empty());
}

}  // namespace
