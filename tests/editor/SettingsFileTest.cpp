#include "editor/SettingsFile.h"

#include "editor/ListeLaden.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/StringGrid.h"
#include "tests/editor/support/EditorFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// The forms start only when the test has written the settings file it wants.
class SettingsFile : public EditorFixture {
 protected:
  SettingsFile() { delayStart_ = true; }

  void StartWith(const char* settingsText) {
    WriteSettings(settingsText);
    Start();
  }
  // Frees the forms and starts them again on the same folders.
  void Restart() {
    DestroyStartupForms();
    ResetFrameUnitValues();
    Start();
  }
  std::string SettingsFileText() const { return SettingsBytes().toStdString(); }
};

TEST_F(SettingsFile, LivesInTheUsersSettingsFolder) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(PathOf("home")));
  const std::pair<QByteArray, QString> cases[] = {
      {QFile::encodeName(PathOf("xdg")), PathOf("xdg/Quorvandel/Quorvandel.ini")},
      {"", PathOf("home/.config/Quorvandel/Quorvandel.ini")},
      {"relative/folder", PathOf("home/.config/Quorvandel/Quorvandel.ini")},  // not absolute
  };
  for (const auto& [xdg, path] : cases) {
    qputenv("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(SettingsFilePath(), path) << xdg.constData();
  }
  qputenv("HOME", home);
}

TEST_F(SettingsFile, WithoutAFileEverythingStartsAtItsDefaultAndTheFirstSaveCreatesIt) {
  Start();
  EXPECT_EQ(FrameForm->RecentFile1, "");
  EXPECT_EQ(FrameForm->RecentFile4, "");
  EXPECT_EQ(FrameForm->Language, 1);
  EXPECT_EQ(GetChanload->Receiver_Typ->currentIndex(), 0);
  EXPECT_EQ(GetChanload->Port_COM->currentIndex(), 0);
  EXPECT_FALSE(QDir(PathOf("config")).exists()) << "nothing is created before the first save";

  EXPECT_TRUE(SaveSettings());
  EXPECT_EQ(SettingsFilePath(), PathOf("config/Quorvandel/Quorvandel.ini"));
  EXPECT_EQ(SettingsFileText(),
            "[Dateiname]\r\nD1=\r\nD2=\r\nD3=\r\nD4=\r\n"
            "[Receiver]\r\nTyp=0\r\n[COM-Port]\r\nTyp=0\r\n[Sprache]\r\nSprache=1\r\n");
}

TEST_F(SettingsFile, StoredValuesComeBackAtTheNextStart) {
  Start();
  FrameForm->RecentFile1 = QString::fromUtf8("/home/j\u00FCrgen/Astra 19,2\u00B0.txt");
  FrameForm->RecentFile2 = "/tmp/b.txt";
  // No Windows code page can spell this name; it is kept as the file system
  // names it.
  const QString lodz = WriteListFile(QString::fromUtf8("\u0141\u00F3d\u017A.txt"));
  FrameForm->RecentFile3 = lodz;
  FrameForm->RecentFile4 = "relative.txt";
  FrameForm->Language = 2;
  GetChanload->Receiver_Typ->setCurrentIndex(10);
  GetChanload->Port_COM->setCurrentIndex(-1);
  EXPECT_TRUE(SaveSettings());
  EXPECT_NE(SettingsFileText().find("D3=" + QFile::encodeName(lodz).toStdString() + "\r\n"),
            std::string::npos);
  EXPECT_NE(SettingsFileText().find("/\xC5\x81\xC3\xB3\x64\xC5\xBA.txt"), std::string::npos);
  EXPECT_NE(SettingsFileText().find("[COM-Port]\r\nTyp=-1\r\n"), std::string::npos);

  Restart();
  EXPECT_EQ(FrameForm->RecentFile1, QString::fromUtf8("/home/j\u00FCrgen/Astra 19,2\u00B0.txt"));
  EXPECT_EQ(FrameForm->RecentFile2, "/tmp/b.txt");
  EXPECT_EQ(FrameForm->RecentFile3, lodz);
  EXPECT_EQ(FrameForm->RecentFile4, "relative.txt");
  EXPECT_EQ(FrameForm->Language, 2);
  EXPECT_EQ(GetChanload->Receiver_Typ->currentIndex(), 10);
  EXPECT_EQ(GetChanload->Port_COM->currentIndex(), -1);  // saved without selection, read back so

  Trigger("Dateiname3");
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->ListWindows().front()->ListFileName, lodz);
}

TEST_F(SettingsFile, HandWrittenFilesReadAsTheWindowsProgramReadsThem) {
  const struct {
    const char* file;
    int receiver, port, language;
  } cases[] = {
      {"[Sprache]\r\nSprache=2\r\n", 0, 0, 2},                             // only the language
      {"[COM-Port]\r\nTyp=0x2\r\n", 0, 2, 1},                              // hex: COM3
      {"[Receiver]\r\nTyp=-1\r\n[COM-Port]\r\nTyp=3\r\n", -1, 3, 1},       // no selection
      {"[Receiver]\r\nTyp=11\r\n[COM-Port]\r\nTyp=4\r\n", -1, -1, 1},      // past the lists
      {"[receiver]\nTYP=7\n[Sprache]\nSprache=3\n", 7, 0, 1},              // any case, LF lines
      {"[Receiver]\r\nTyp=sieben\r\n[Sprache]\r\nSprache=\r\n", 0, 0, 1},  // no numbers
      // A language the program has no texts for reads as German.
      {"[Sprache]\r\nSprache=7\r\n", 0, 0, 1},
      {"[Sprache]\r\nSprache=0\r\n", 0, 0, 1},
      {"[Sprache]\r\nSprache=-1\r\n", 0, 0, 1},
      {"[Sprache]\r\nSprache=0x2\r\n", 0, 0, 2},
  };
  for (const auto& c : cases) {
    StartWith(c.file);
    EXPECT_EQ(GetChanload->Receiver_Typ->currentIndex(), c.receiver) << c.file;
    EXPECT_EQ(GetChanload->Port_COM->currentIndex(), c.port) << c.file;
    EXPECT_EQ(FrameForm->Language, c.language) << c.file;
    EXPECT_EQ(FrameForm->RecentFile1, "") << c.file;
    DestroyStartupForms();
  }
  // A recent file written in the Windows code page, as earlier versions did.
  StartWith("[Dateiname]\r\nD1=/home/j\xFCrgen/a.txt\r\n");
  EXPECT_EQ(FrameForm->RecentFile1, QString::fromUtf8("/home/j\u00FCrgen/a.txt"));
}

// A hand-edited language number never leaves the program without texts:
// the windows, the column headers and every message box speak German.
TEST_F(SettingsFile, AnUnknownLanguageNumberGivesTheGermanTexts) {
  StartWith("[Sprache]\r\nSprache=7\r\n");
  TEditForm* window = NewList();
  EXPECT_EQ(window->Programmliste->Cells(1, 0), "Programmname");
  MakeSettingsUnwritable();
  EXPECT_FALSE(SaveSettings());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Die Einstellungen konnten nicht in \"" +
                                 SettingsFilePath().toStdString() +
                                 "\" gespeichert werden. Das ist ein Ordner.");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
}

// A save never writes a settings file that the next start would not read:
// one that CR LF lines would take past 1 MB is refused with the reason, and
// the file stays as it was and is read again at the next start.
TEST_F(SettingsFile, ASaveThatTheNextStartWouldRefuseIsNotWritten) {
  const struct {
    const char* what;
    QByteArray padding;
    int language;
    bool saved;
  } cases[] = {
      {"LF lines that CR LF makes too large", QByteArray(";\n").repeated(400000), 1, false},
      {"LF lines that stay within the bound", QByteArray(";\n").repeated(1000), 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray before = "[Sprache]\nSprache=2\n" + c.padding;
    ASSERT_LE(before.size(), 1024 * 1024);
    StartWith(before);
    ASSERT_EQ(FrameForm->Language, 2) << "the file is read";
    FrameForm->Language = c.language;
    const size_t boxes = Boxes().size();
    EXPECT_EQ(SaveSettings(), c.saved);
    if (c.saved) {
      EXPECT_EQ(Boxes().size(), boxes);
      EXPECT_NE(SettingsBytes(), before);
    } else {
      ASSERT_EQ(Boxes().size(), boxes + 1);
      EXPECT_EQ(Boxes().back().Text, "Die Einstellungen konnten nicht in \"" +
                                         SettingsFilePath().toStdString() +
                                         "\" gespeichert werden. Die Datei w\xE4re gr\xF6\xDF"
                                         "er als 1 MB.");
      EXPECT_EQ(Boxes().back().Caption, "Hinweis");
      EXPECT_EQ(Boxes().back().Flags, MB_OK | MB_ICONSTOP);
      EXPECT_EQ(SettingsBytes(), before);
    }
    Restart();
    EXPECT_EQ(FrameForm->Language, c.saved ? c.language : 2) << "read again at the next start";
    EXPECT_EQ(Boxes().size(), boxes + (c.saved ? 0 : 1)) << "no message at the next start";
    DestroyStartupForms();
    ResetFrameUnitValues();
  }
  // In English, as the language then in effect.
  StartWith("[Sprache]\nSprache=2\n" + QByteArray(";\n").repeated(400000));
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(Boxes().back().Text, "The settings could not be saved to \"" +
                                     SettingsFilePath().toStdString() +
                                     "\". The file would be larger than 1 MB.");
}

TEST_F(SettingsFile, AFailedWriteIsToldOnceWhileWritesKeepFailing) {
  Start();
  MakeSettingsUnwritable();
  EXPECT_FALSE(SaveSettings());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Die Einstellungen konnten nicht in \"" +
                                 SettingsFilePath().toStdString() +
                                 "\" gespeichert werden. Das ist ein Ordner.");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(Boxes().size(), 1u);

  // Once a write works again, a later failure is news again.
  ASSERT_TRUE(QDir().rmdir(SettingsFilePath()));
  EXPECT_TRUE(SaveSettings());
  MakeSettingsUnwritable();
  FrameForm->Language = 2;
  EXPECT_FALSE(SaveSettings());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].Text, "The settings could not be saved to \"" +
                                 SettingsFilePath().toStdString() + "\". It is a folder.");
}

// A settings file that is no small regular file never holds up or breaks the
// start: the editor starts with the defaults and says once, in German, that
// the file was ignored and why. A save of the settings leaves it as it is and
// says why, in the language then in effect, as the start did.
TEST_F(SettingsFile, AFileThatIsNoSmallRegularFileIsIgnoredAndLeftAsItIsAndSaidWhy) {
  ASSERT_TRUE(QDir().mkpath(PathOf("config/Quorvandel")));
  const QByteArray path = QFile::encodeName(SettingsFilePath());
  const std::string notRegular[] = {
      "Das ist keine gew\xF6hnliche Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket.",
      "It is not a regular file but a device, a FIFO or a socket."};
  const struct {
    const char* what;
    std::function<void()> make;
    std::string reason[2];  // German, English
  } cases[] = {
      {"a FIFO",
       [&] { ASSERT_EQ(mkfifo(path.constData(), 0600), 0); },
       {notRegular[0], notRegular[1]}},
      {"a link to /dev/zero",
       [&] { ASSERT_EQ(symlink("/dev/zero", path.constData()), 0); },
       {notRegular[0], notRegular[1]}},
      {"a folder",
       [&] { ASSERT_EQ(mkdir(path.constData(), 0700), 0); },
       {"Das ist ein Ordner.", "It is a folder."}},
      {"a file of more than 1 MB",
       [&] { WriteSettings("[Sprache]\r\nSprache=2\r\n" + QByteArray(1024 * 1024, ';')); },
       {"Die Datei ist gr\xF6\xDF"
        "er als 1 MB.",
        "The file is larger than 1 MB."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    struct stat made {};
    ASSERT_EQ(lstat(path.constData(), &made), 0);
    const size_t before = Boxes().size();
    Start();
    EXPECT_EQ(FrameForm->Language, 1);
    EXPECT_EQ(FrameForm->RecentFile1, "");
    EXPECT_EQ(GetChanload->Receiver_Typ->currentIndex(), 0);
    EXPECT_EQ(GetChanload->Port_COM->currentIndex(), 0);
    ASSERT_EQ(Boxes().size(), before + 1);
    const TShownRecord box = Boxes().back();
    EXPECT_EQ(box.Text, "Die Einstellungsdatei \"" + SettingsFilePath().toStdString() +
                            "\" wurde nicht gelesen: " + c.reason[0] +
                            " Das Programm startet mit den Standardeinstellungen.");
    EXPECT_EQ(box.Caption, "Hinweis");
    EXPECT_EQ(box.Flags, MB_OK | MB_ICONINFORMATION);

    // Saved from the menu, in German and then, after a switch to English
    // (whose own save is refused without a second box), in English.
    NewList();
    Trigger("Einstellungenspeichern1");
    Trigger("Englisch2");
    Trigger("Einstellungenspeichern1");
    ASSERT_EQ(Boxes().size(), before + 3);
    EXPECT_EQ(Boxes()[before + 1].Text, "Die Einstellungen konnten nicht in \"" +
                                            SettingsFilePath().toStdString() +
                                            "\" gespeichert werden. " + c.reason[0]);
    EXPECT_EQ(Boxes()[before + 2].Text, "The settings could not be saved to \"" +
                                            SettingsFilePath().toStdString() + "\". " +
                                            c.reason[1]);
    EXPECT_EQ(Boxes()[before + 2].Caption, "Info");
    EXPECT_EQ(Boxes()[before + 2].Flags, MB_OK | MB_ICONSTOP);
    struct stat after {};
    ASSERT_EQ(lstat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, made.st_ino) << "not replaced";
    EXPECT_EQ(after.st_size, made.st_size);
    EXPECT_EQ(after.st_mode, made.st_mode);
    DestroyStartupForms();
    ResetFrameUnitValues();
    ASSERT_EQ(std::remove(path.constData()), 0);
  }
}

}  // namespace
