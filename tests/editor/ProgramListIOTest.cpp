#include "editor/ProgramListIO.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "platform/files/RegularFile.h"
#include "programlist/ChannelColumn.h"
#include "programlist/ProgramListReader.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/ReadOnlyFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

using ListFileTest = EditorFixture;

// A record line of a TV (or, with video PID 0, radio) channel.
std::string Line(int n, const char* flags = "0 0", bool radio = false) {
  return "ASTRA 8192 11836000 h 27500 2 28106 101 102 " + std::string(radio ? "0" : "101") + " " +
         flags + " \"Kanal " + std::to_string(n) + "\" 7 \"B\"\r\n";
}

QStringList RecentFiles() {
  return {FrameForm->RecentFile1, FrameForm->RecentFile2, FrameForm->RecentFile3,
          FrameForm->RecentFile4};
}

std::string CannotRead(const QString& path, const std::string& reason) {
  return "Die Datei \"" + path.toStdString() + "\" kann nicht gelesen werden: " + reason;
}

// Things that are no list file: each is refused with its reason before a
// window opens. A FIFO used to freeze the editor for good and /dev/zero to
// read until the memory ran out.
class UnopenableFiles : public ListFileTest {
 protected:
  void SetUp() override {
    ListFileTest::SetUp();
    ASSERT_EQ(mkfifo(PathOf("fifo").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", PathOf("zero.txt")));
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.txt")));
  }

  const std::pair<QString, std::string> cases_[4] = {
      {PathOf("missing.txt"), "Die Datei oder der Ordner ist nicht vorhanden."},
      {PathOf("folder.txt"), "Das ist ein Ordner."},
      {PathOf("fifo"),
       "Das ist keine gew\xF6hnliche Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket."},
      {PathOf("zero.txt"),
       "Das ist keine gew\xF6hnliche Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket."},
  };

  void ExpectNothingChanged() {
    EXPECT_TRUE(FrameForm->ListWindows().empty());
    EXPECT_TRUE(FrameForm->Panel1->isVisible()) << "the start screen stays";
    EXPECT_EQ(RecentFiles(), (QStringList{"", "", "", ""}));
  }
};

TEST_F(UnopenableFiles, OpenRefusesThemWithTheReasonAndChangesNothing) {
  for (const auto& [path, reason] : cases_) {
    SCOPED_TRACE(path.toStdString());
    app_.ClearRecords();
    OpenList(path);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, CannotRead(path, reason));
    EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
    ExpectNothingChanged();
  }
}

// The reason comes in the user's language, like the rest of the message.
TEST_F(UnopenableFiles, AnEnglishUserIsToldTheReasonInEnglish) {
  const std::string notRegular = "It is not a regular file but a device, a FIFO or a socket.";
  const std::string reasons[4] = {"The file or folder does not exist.", "It is a folder.",
                                  notRegular, notRegular};
  FrameForm->Language = 2;
  for (size_t i = 0; i < std::size(cases_); ++i) {
    const std::string path = cases_[i].first.toStdString();
    SCOPED_TRACE(path);
    app_.ClearRecords();
    OpenList(cases_[i].first);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, "The file \"" + path + "\" cannot be read: " + reasons[i]);
    EXPECT_EQ(Boxes()[0].Caption, "Info");
  }
  ExpectNothingChanged();
}

TEST_F(UnopenableFiles, DroppedFilesAndRecentFilesAreRefusedAlike) {
  QMimeData data;
  QList<QUrl> urls;
  for (const auto& entry : cases_) urls.append(QUrl::fromLocalFile(entry.first));
  data.setUrls(urls);
  // The drop goes to the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FrameForm, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FrameForm, &drop);
  ProcessEvents();
  ASSERT_EQ(Boxes().size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(Boxes()[i].Text, CannotRead(cases_[i].first, cases_[i].second));
  ExpectNothingChanged();

  FrameForm->RecentFile1 = PathOf("fifo");
  app_.ClearRecords();
  Trigger("Dateiname1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, CannotRead(cases_[2].first, cases_[2].second));
  EXPECT_TRUE(FrameForm->ListWindows().empty());
}

class CommandLineFile : public ListFileTest {
 protected:
  CommandLineFile() { delayStart_ = true; }
};

TEST_F(CommandLineFile, AFileThatCannotBeOpenedLeavesTheStartScreen) {
  ASSERT_EQ(mkfifo(PathOf("fifo").toLocal8Bit().constData(), 0600), 0);
  Start({PathOf("fifo")});
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].Text.find("FIFO"), std::string::npos);
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(FrameForm->Panel1->isVisible());
  EXPECT_FALSE(FrameForm->isMaximized());
  EXPECT_EQ(FrameForm->RecentFile1, "");
}

TEST_F(ListFileTest, AFileWithoutAReadableChannelSaysSo) {
  const QString binary = WriteFile("binary.txt", QByteArray("\x7F"
                                                            "ELF\x02\x01\x01\0\0\0junk\r\n",
                                                            16));
  TEditForm* window = OpenList(binary);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Die Datei \"" + binary.toStdString() +
                                 "\" enth\xE4lt kein Programm, das gelesen werden kann.");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);

  // An empty file is an empty list, nothing to tell.
  app_.ClearRecords();
  OpenList(WriteFile("empty.txt", ""));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ListFileTest, ChannelsThatDidNotFitAreToldBeforeAnythingCanBeSaved) {
  QByteArray text;
  for (int n = 1; n <= 2001; ++n) text += QByteArray::fromStdString(Line(n));
  for (int n = 1; n <= 1001; ++n) text += QByteArray::fromStdString(Line(n, "1 1", true));
  TEditForm* window = OpenList(WriteFile("big.txt", text));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Nicht alle Programme der Datei konnten geladen werden. Wenn Sie die Liste unter "
            "demselben Namen speichern, fehlen sie danach in der Datei:\n"
            "\nTV: 2 Programme passten nicht mehr in die Liste (h\xF6"
            "chstens 1999) und wurden "
            "nicht geladen."
            "\nRadio: 2 Programme haben ihre FAV-Markierung verloren (h\xF6"
            "chstens 999 je Liste).");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(window->Programmliste->Cells(programlist::colName, 1999), "Kanal 1999");

  // After a download the same is told, without the word about the file.
  FrameForm->Language = 2;
  app_.ClearRecords();
  window->Programmliste->Grid().ClearCells(1, 14, 1, 1999);
  EXPECT_TRUE(ReadProgramList(PathOf("big.txt"), TReadSource::Download));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text.substr(0, 45), "Not all received channels could be loaded:\n\nT");
}

// Lines that are no channel, and a NUL byte that ends the text early, are
// told with the rest of what was not loaded, in one message, before the list
// can be saved over the file.
TEST_F(ListFileTest, UnreadableLinesAndANulByteAreToldBeforeAnythingCanBeSaved) {
  QByteArray text = QByteArray::fromStdString(Line(1) + Line(2, "0 0", true));
  text += "ASTRA 8192 3800000 h 27500 2 28106 101 102 101 0 0 \"C-Band\" 7 \"B\"\r\n";
  text += "\r\n";  // a blank line is no channel and not counted
  text += QByteArray::fromStdString(Line(3));
  text += "ASTRA 8192 11836000 h 45000 2 28106 101 102 101 0 0 \"Rate\" 7 \"B\"\r\n";
  text += "ASTRA 8192 118";
  text += '\0';
  text += QByteArray::fromStdString(Line(4) + Line(5));
  const QString path = WriteFile("nul.txt", text);
  TEditForm* window = OpenList(path);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Nicht alle Programme der Datei konnten geladen werden. Wenn Sie die Liste unter "
            "demselben Namen speichern, fehlen sie danach in der Datei:\n"
            "\nZeilen der Datei, die nicht als Programm gelesen werden konnten: 3"
            "\nDie Datei wurde nur bis zu einem NUL-Byte gelesen; was danach folgt, wurde nicht "
            "geladen.");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(window->Programmliste->Cells(programlist::colName, 2), "Kanal 3");
  EXPECT_EQ(window->Programmliste->Cells(programlist::colName, 3), "");
  EXPECT_EQ(window->R_Programmliste->Cells(programlist::colName, 1), "Kanal 2");

  // A download says the same in the other language; a file of NUL bytes
  // only is no longer an empty list without a word.
  FrameForm->Language = 2;
  app_.ClearRecords();
  EXPECT_TRUE(ReadProgramList(path, TReadSource::Download));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Not all received channels could be loaded:\n"
            "\nLines of the file that could not be read as channels: 3"
            "\nThe file was read only up to a NUL byte; whatever follows it was not loaded.");
  app_.ClearRecords();
  OpenList(WriteFile("zeros.txt", QByteArray(100000, '\0')));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Not all channels of the file could be loaded. If you save the list under the same "
            "name, they will be missing from the file:\n"
            "\nThe file was read only up to a NUL byte; whatever follows it was not loaded.");
}

// A file that opens but cannot be read to its end is an error with its
// reason, never an empty list; a download from it keeps the list.
TEST_F(ListFileTest, AReadErrorIsToldAndTheListStaysAsItWas) {
  TEditForm* window = OpenList(WriteFile("list.txt", QByteArray::fromStdString(Line(1))));
  ASSERT_NE(window, nullptr);
  app_.ClearRecords();
  // Opens as a regular file; reading it fails in the kernel.
  EXPECT_FALSE(ReadProgramList("/proc/self/mem", TReadSource::Download));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text.rfind("Die Datei \"/proc/self/mem\" kann nicht gelesen werden: ", 0),
            0u)
      << Boxes()[0].Text;
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(window->Programmliste->Cells(programlist::colName, 1), "Kanal 1");
}

TEST_F(ListFileTest, AMissingWorkingFileOfADownloadIsNoNews) {
  NewList();
  EXPECT_FALSE(ReadProgramList(PathOf("temp.txt"), TReadSource::Download));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(ReadProgramList(PathOf("temp.txt")));
  ASSERT_EQ(Boxes().size(), 1u);
}

// Counts far beyond an int are told as they are.
TEST(LossesText, CountsBeyondAnIntAreToldWhole) {
  programlist::ReadReport report;
  report.tv.dropped = (1LL << 31) + 5;
  report.radio.demoted = 4294967296LL;
  report.unreadableLines = (1LL << 31) + 5;
  const std::string text = LossesText(report, TReadSource::ListFile, 2);
  EXPECT_NE(text.find("TV: 2147483653 channels did not fit"), std::string::npos) << text;
  EXPECT_NE(text.find("Radio: 4294967296 channels lost their FAV mark"), std::string::npos) << text;
  EXPECT_NE(text.find("could not be read as channels: 2147483653"), std::string::npos) << text;
  EXPECT_TRUE(report.LostAnything());
}

// A list file long enough to be stopped while it is read: more than three
// of the blocks the reader takes at a time.
QByteArray LongListText() {
  QByteArray text;
  for (int n = 1; text.size() <= static_cast<qsizetype>(3 * files::kReadBlockBytes); ++n)
    text += QByteArray::fromStdString(Line(n % 1500 + 1));
  return text;
}

// Reading a long file, which shows its progress at once here (users see it
// after half a second), the user stops the read in the progress dialog.
class ReadStop : public ListFileTest {
 protected:
  void SetUp() override {
    ListFileTest::SetUp();
    SetReadProgressDelay(0);
    longList_ = WriteFile("long.txt", LongListText());
  }
  void TearDown() override {
    watcher_.reset();
    SetReadProgressDelay(500);
    ListFileTest::TearDown();
  }

  // Runs act once, with the read's progress dialog, as soon as it shows.
  void WhenTheProgressShows(std::function<void(QProgressDialog&)> act) {
    watcher_ = std::make_unique<QTimer>();
    QObject::connect(watcher_.get(), &QTimer::timeout, [this, act] {
      auto* dialog = FrameForm->findChild<QProgressDialog*>("ReadProgress");
      if (dialog == nullptr || !dialog->isVisible()) return;
      watcher_->stop();
      ++progressShown_;
      act(*dialog);
    });
    watcher_->start(0);
  }

  // What a user might do to the other windows while the file is read: Ctrl+E
  // (delete rows) in a grid, a click into the menu bar and on a grid, closing
  // the list window being filled and the main window.
  struct Attempts {
    bool closedWindow = false;
    bool closedFrame = false;
  };
  static Attempts TryOtherWindows(TEditForm* other) {
    Attempts done;
    if (other != nullptr) {
      QTest::keyClick(other->Programmliste, Qt::Key_E, Qt::ControlModifier);
      QTest::mouseClick(other->Programmliste->viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(30, 40));
    }
    QTest::mouseClick(FrameForm->menuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 8));
    if (TEditForm* filled = FrameForm->ActiveEditor()) done.closedWindow = filled->close();
    done.closedFrame = FrameForm->close();
    return done;
  }

  // The read's two ways out, as the user takes them. Escape is pressed in
  // the dialog's window as the window system delivers it, so that the
  // application's shortcuts see it first.
  enum class Way { CancelButton, Escape };
  static void Stop(QProgressDialog& dialog, Way way) {
    if (way == Way::Escape) {
      ASSERT_TRUE(WaitUntilActive(dialog));
      QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
      return;
    }
    auto* cancel = dialog.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  }

  void Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(FrameForm, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(FrameForm, &drop);
    ProcessEvents();
  }

  QString longList_;
  std::unique_ptr<QTimer> watcher_;
  int progressShown_ = 0;
};

// The fault users met: Escape hid the progress while the read went on, the
// list window took clicks again, and File/Close destroyed the window whose
// grids the read was filling. Now nothing but the progress dialog takes
// input until the read has stopped, and a stopped read changes nothing.
TEST_F(ReadStop, AStoppedOpenChangesNothingAndNothingElseTakesInputMeanwhile) {
  enum class Command { Open, RecentFile, Drop };
  const struct {
    Command command;
    Way way;
    int language;
    const char* button;
  } cases[] = {
      {Command::Open, Way::CancelButton, 1, "Abbrechen"},
      {Command::Open, Way::Escape, 2, "Cancel"},
      {Command::RecentFile, Way::Escape, 1, "Abbrechen"},
      {Command::RecentFile, Way::CancelButton, 2, "Cancel"},
      {Command::Drop, Way::CancelButton, 1, "Abbrechen"},
      {Command::Drop, Way::Escape, 2, "Cancel"},
  };
  // First from the start screen, then with a list open beside.
  for (const bool withList : {false, true}) {
    TEditForm* other = nullptr;
    if (withList) {
      other = OpenList(WriteListFile("small.txt"));
      ASSERT_NE(other, nullptr);
    }
    FrameForm->RecentFile1 = longList_;
    const QStringList recent = RecentFiles();
    const QStringList windowMenu = WindowMenuCaptions();
    const std::string firstName = other ? other->Programmliste->Cells(1, 1) : "";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.command)) + " " + c.button +
                   (withList ? " beside a list" : " from the start screen"));
      FrameForm->Language = c.language;
      app_.ClearRecords();
      progressShown_ = 0;
      Attempts attempts{true, true};
      QString buttonText;
      Qt::WindowModality modality = Qt::NonModal;
      WhenTheProgressShows([&](QProgressDialog& dialog) {
        if (auto* cancel = dialog.findChild<QPushButton*>()) buttonText = cancel->text();
        modality = dialog.windowModality();
        const Attempts before = TryOtherWindows(other);
        Stop(dialog, c.way);
        // The read has not yet returned: still nothing else takes input.
        const Attempts after = TryOtherWindows(other);
        attempts.closedWindow = before.closedWindow || after.closedWindow;
        attempts.closedFrame = before.closedFrame || after.closedFrame;
      });
      switch (c.command) {
        case Command::Open:
          OpenList(longList_);
          break;
        case Command::RecentFile:
          Trigger("Dateiname1");
          break;
        case Command::Drop:
          Drop(longList_);
          break;
      }
      ProcessEvents();
      ASSERT_EQ(progressShown_, 1);
      EXPECT_EQ(buttonText, c.button);
      EXPECT_EQ(modality, Qt::ApplicationModal);
      EXPECT_FALSE(attempts.closedWindow);
      EXPECT_FALSE(attempts.closedFrame);
      EXPECT_TRUE(FrameForm->isVisible());
      EXPECT_EQ(FrameForm->findChild<QProgressDialog*>("ReadProgress"), nullptr);
      EXPECT_TRUE(Boxes().empty());
      EXPECT_EQ(RecentFiles(), recent);
      EXPECT_EQ(WindowMenuCaptions(), windowMenu);
      if (withList) {
        ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
        EXPECT_EQ(FrameForm->ActiveEditor(), other);
        EXPECT_EQ(other->Caption(), "small.txt");
        EXPECT_EQ(other->Programmliste->Cells(1, 1), firstName);
        EXPECT_TRUE(Visible("Close1"));
      } else {
        EXPECT_TRUE(FrameForm->ListWindows().empty());
        EXPECT_TRUE(FrameForm->Panel1->isVisible()) << "the start screen stays";
        EXPECT_FALSE(FrameForm->isMaximized());
        EXPECT_FALSE(FrameForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(Visible("Close1"));
      }
    }
  }
  // Whatever was tried meanwhile, the program goes on as before.
  watcher_.reset();
  TEditForm* window = OpenList(longList_);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Programmliste->Cells(1, 1), "Kanal 2");
  EXPECT_EQ(window->Caption(), "long.txt");
}

class CommandLineReadStop : public ReadStop {
 protected:
  CommandLineReadStop() { delayStart_ = true; }
};

TEST_F(CommandLineReadStop, AStoppedCommandLineFileLeavesTheStartScreen) {
  WhenTheProgressShows([](QProgressDialog& dialog) { Stop(dialog, Way::Escape); });
  Start({longList_});
  ProcessEvents();
  EXPECT_EQ(progressShown_, 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(FrameForm->Panel1->isVisible());
  EXPECT_FALSE(FrameForm->isMaximized());
  EXPECT_EQ(FrameForm->RecentFile1, "");
  EXPECT_TRUE(WindowMenuCaptions().isEmpty());
}

TEST_F(ListFileTest, SaveRefusesARowThatWouldNotReadBackAndNamesIt) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  SetChannel(window->R_Programmliste, 1, "Zwei");
  SetChannel(window->R_Programmliste, 3, "Drei");
  window->R_Programmliste->SetCells(programlist::colSatellite, 3, " ");  // no satellite chosen
  window->ListFileName = WriteFile("list.txt", "old\r\n");
  Trigger("Save1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Die Radio-Liste kann nicht gespeichert werden: Zeile 3, Spalte \"Satellit\" "
            "enth\xE4lt einen Wert, der beim \xD6"
            "ffnen nicht wieder gelesen w\xFC"
            "rde. Es ist kein Satellit aus der Liste gew\xE4hlt. Es wurde nichts gespeichert!");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  QFile file(window->ListFileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old\r\n");

  Trigger("Englisch2");  // the column is named by its header, in the language
  window->R_Programmliste->SetCells(programlist::colSatellite, 3, "Astra 19,2\xB0 O");
  window->Programmliste->SetCells(programlist::colVideoPid, 1, "");  // the dialog allows it
  app_.ClearRecords();
  Trigger("Save1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "The TV list cannot be saved: row 1, column \"V-PID\" holds a value that would not "
            "be read back when the file is opened. The value is not a whole number from 0 to "
            "99999. Nothing was saved!");

  // Two blanks in a row, invisible on screen, are named.
  window->Programmliste->SetCells(programlist::colVideoPid, 1, "101");
  window->Programmliste->SetCells(programlist::colName, 1, "Das  Erste");
  app_.ClearRecords();
  Trigger("Save1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "The TV list cannot be saved: row 1, column \"Channel name\" holds a value that would "
            "not be read back when the file is opened. The value holds two blanks in a row. "
            "Nothing was saved!");
}

TEST_F(ListFileTest, SaveNeverReplacesWhatIsNoRegularFile) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  ASSERT_EQ(mkfifo(PathOf("fifo").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(PathOf("fifo"), PathOf("link.txt")));
  window->ListFileName = PathOf("link.txt");
  Trigger("Save1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Die Datei \"" + PathOf("link.txt").toStdString() +
                                 "\" kann nicht gespeichert werden: Das ist keine gew\xF6hnliche "
                                 "Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket.");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  struct stat info {};
  ASSERT_EQ(lstat(PathOf("fifo").toLocal8Bit().constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A writable file in a folder that takes no new file cannot be saved, as a
// save replaces the file in one step: the message names the folder and says
// it must be writable, rather than a bare "access denied" that sends the user
// to the file's own permissions.
TEST_F(ListFileTest, SaveIntoAFolderThatTakesNoNewFileSaysTheFolderMustBeWritable) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  ASSERT_TRUE(QDir().mkpath(PathOf("fest")));
  window->ListFileName = WriteFile("fest/liste.txt", "the list saved before\r\n");
  testsupport::ReadOnlyFolder readOnly(PathOf("fest").toStdString());
  if (!readOnly.Done()) GTEST_SKIP() << "the folder cannot be made read-only here";
  const std::string file = window->ListFileName.toStdString();
  const std::string folder = PathOf("fest").toStdString();
  const std::pair<int, std::string> cases[] = {
      {1, "Die Datei \"" + file + "\" kann nicht gespeichert werden: Der Ordner \"" + folder +
              "\" ist nicht beschreibbar. Beim Speichern wird die Datei in einem Schritt "
              "ersetzt, dazu muss der Ordner beschreibbar sein."},
      {2, "The file \"" + file + "\" cannot be saved: The folder \"" + folder +
              "\" is not writable. A save replaces the file in one step, so the folder must be "
              "writable."},
  };
  for (const auto& [language, text] : cases) {
    FrameForm->Language = language;
    app_.ClearRecords();
    Trigger("Save1");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, text);
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  }
  QFile saved(window->ListFileName);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "the list saved before\r\n");
  EXPECT_EQ(QDir(PathOf("fest")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"liste.txt"});
}

}  // namespace
