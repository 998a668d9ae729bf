#include "editor/WinMain.h"

#include "editor/Einprog.h"
#include "editor/Info.h"
#include "editor/ListeLaden.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "tests/support/EventWait.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char kGerman[] = "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden !";
const char kEnglish[] = "The program is already active. It cannot be started again!";

void WriteFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// The settings home (XDG_CONFIG_HOME) a test gives the program in its
// private folder, and the settings file the program reads there.
QString SettingsHome(const QTemporaryDir& dir) {
  return dir.filePath("config");
}
QString SettingsIn(const QTemporaryDir& dir) {
  return SettingsHome(dir) + "/Quorvandel/Quorvandel.ini";
}

// A private program folder, a private settings folder and a test-mode
// application object.
class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(dir_.path());
    savedSettingsHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(SettingsHome(dir_)));
    SetCommandLine({"Quorvandel"});  // the test runner's own arguments are no list file
    app_.Title.clear();  // start-up sets the title itself
  }
  void TearDown() override {
    SetProgramFolder(QString());
    qputenv("XDG_CONFIG_HOME", savedSettingsHome_);
  }
  void WriteSettings(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsIn(dir_)).path()));
    WriteFile(SettingsIn(dir_), text);
  }
  QString MarkName() const { return dir_.filePath("mark"); }

  QTemporaryDir dir_;
  TestApplication app_;
  QByteArray savedSettingsHome_;
};

TEST_F(StartUpTest, SecondStartTextFollowsTheStoredLanguage) {
  EXPECT_EQ(AlreadyRunningText(), kGerman);  // no settings file
  const struct {
    const char* file;
    std::string text;
  } cases[] = {
      {"[Sprache]\r\nSprache=1\r\n", kGerman},    {"[Sprache]\r\nSprache=2\r\n", kEnglish},
      {"[Sprache]\r\nSprache=0x2\r\n", kEnglish}, {"[Sprache]\r\nSprache=3\r\n", ""},
      {"[Sprache]\r\nSprache=-1\r\n", ""},        {"[Sprache]\r\nSprache=zwei\r\n", kGerman},
      {"[Dateiname]\r\nD1=/a.txt\r\n", kGerman},
  };
  for (const auto& c : cases) {
    WriteSettings(c.file);
    EXPECT_EQ(AlreadyRunningText(), c.text) << c.file;
  }
}

TEST_F(StartUpTest, SecondStartRaisesTheFirstTellsTheUserAndCreatesNothing) {
  for (const char* language : {"1", "2", "3"}) {
    WriteSettings(QByteArray("[Sprache]\r\nSprache=") + language + "\r\n");
    int raised = 0;
    TSingleInstance first(MarkName());
    ASSERT_TRUE(first.Claim());
    ASSERT_TRUE(first.Listen([&raised] { ++raised; }));
    app_.ClearRecords();

    EXPECT_EQ(RunQuorvandel(MarkName()), 0);

    EXPECT_TRUE(ProcessEventsUntil([&raised] { return raised == 1; })) << language;
    EXPECT_EQ(FrameForm, nullptr);
    EXPECT_EQ(app_.Title, "");  // title and forms are never set up
    const auto& shown = app_.Shown();
    if (std::string(language) == "3") {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Kind, TShownKind::Message);
      EXPECT_EQ(shown[0].Text, std::string(language) == "1" ? kGerman : kEnglish);
    }
  }
}

TEST_F(StartUpTest, FirstStartCreatesTheSixFormsRunsTheLoopAndEndsWithTheMainWindow) {
  struct Seen {
    bool allForms = false;
    bool onlyMainVisible = false;
    bool answersSecondStart = false;
    QStringList dialogs;  // names: the forms are gone when the run has ended
  } seen;
  QTimer::singleShot(0, [&] {
    seen.allForms = FrameForm && Suchen_Form && GetChanload && InfoForm && Sortieren && Pr_Form;
    if (!seen.allForms) return QCoreApplication::exit(1);
    seen.onlyMainVisible = FrameForm->isVisible() && !Suchen_Form->isVisible() &&
                           !GetChanload->isVisible() && !InfoForm->isVisible() &&
                           !Sortieren->isVisible() && !Pr_Form->isVisible();
    for (QObject* child : FrameForm->children()) {
      if (child == Suchen_Form || child == GetChanload || child == InfoForm || child == Sortieren ||
          child == Pr_Form) {
        seen.dialogs.push_back(child->objectName());
      }
    }
    seen.answersSecondStart = TSingleInstance(MarkName()).AskRunningInstanceToRaise();
    Suchen_Form->show();  // an open modeless dialog does not keep the program running
    FrameForm->close();
  });

  EXPECT_EQ(RunQuorvandel(MarkName()), 0);

  EXPECT_TRUE(seen.allForms);
  EXPECT_TRUE(seen.onlyMainVisible);
  EXPECT_TRUE(seen.answersSecondStart);
  // The dialogs were created in their order, after the main window that owns them.
  ASSERT_EQ(seen.dialogs.size(), 5);
  EXPECT_EQ(seen.dialogs[0], "Suchen_Form");
  EXPECT_EQ(seen.dialogs[1], "GetChanload");
  EXPECT_EQ(seen.dialogs[2], "InfoForm");
  EXPECT_EQ(seen.dialogs[3], "Sortieren");
  EXPECT_EQ(seen.dialogs[4], "Pr_Form");
  EXPECT_EQ(app_.Title, "Quorvandel");
  EXPECT_EQ(app_.HelpFile, "Quorvandel.hlp");
  EXPECT_EQ(FrameForm, nullptr);
  EXPECT_EQ(InfoForm, nullptr);
  EXPECT_FALSE(QFile::exists(SettingsIn(dir_)));  // nothing written by start and end
  EXPECT_FALSE(
      TSingleInstance(MarkName()).AskRunningInstanceToRaise());  // the mark went with the run
}

// The real program, started twice from a copy in a private folder whose
// settings file asks for no message, so no process ever waits for a user.
class RealProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    const QString built = QCoreApplication::applicationDirPath() + "/../../bin/Quorvandel";
    if (!QFile::exists(built)) GTEST_SKIP() << "Quorvandel is not built";
    if (Answers()) GTEST_SKIP() << "an editor of this user is running";
    program_ = dir_.filePath("Quorvandel");
    ASSERT_TRUE(QFile::copy(built, program_));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsIn(dir_)).path()));
    WriteFile(SettingsIn(dir_), "[Sprache]\r\nSprache=3\r\n");
  }
  void TearDown() override {
    for (QProcess* p : {&first_, &later_}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished();
      }
    }
  }

  // Whether an instance answers on the program's mark.
  static bool Answers() {
    QLocalSocket socket;
    socket.connectToServer(TSingleInstance::DefaultName("Quorvandel"));
    return socket.waitForConnected(200);
  }
  void Start(QProcess& process, const QStringList& arguments = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", SettingsHome(dir_));
    process.setProcessEnvironment(env);
    process.start(program_, arguments);
    ASSERT_TRUE(process.waitForStarted());
  }
  static bool WaitUntilAnswering(QProcess& process) {
    QDeadlineTimer deadline(30000);
    while (!Answers() && process.state() == QProcess::Running && !deadline.hasExpired()) {
      QThread::msleep(50);
    }
    return Answers();
  }

  QTemporaryDir dir_;
  QString program_;
  QProcess first_, later_;
};

TEST_F(RealProgramTest, SecondStartEndsWithZeroAndAStartAfterTheFirstRunsAgain) {
  Start(first_);
  ASSERT_TRUE(WaitUntilAnswering(first_));

  QProcess second;
  Start(second, {dir_.filePath("astra.txt")});  // a file named on a second start goes nowhere
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first_.state(), QProcess::Running);

  // Killed, the first leaves its socket behind; the next start runs all the same.
  first_.kill();
  first_.waitForFinished();
  Start(later_);
  EXPECT_TRUE(WaitUntilAnswering(later_));
  EXPECT_EQ(later_.state(), QProcess::Running);
}

// Editors started at the same moment, in a runtime folder of the test's own:
// exactly one becomes the running instance, the others find it and end with
// 0. The winner is then killed, as in a crash, and the next round's starts
// have to take over the lock it left.
TEST_F(RealProgramTest, OfEditorsStartedTogetherExactlyOneRuns) {
  const QString runtime = dir_.filePath("runtime");
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_TRUE(QFile::setPermissions(
      runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", SettingsHome(dir_));
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("HOME", dir_.path());
  auto answers = [&runtime] {
    QLocalSocket socket;
    socket.connectToServer(runtime + "/Quorvandel");
    return socket.waitForConnected(200);
  };

  constexpr int kRounds = 5;
  constexpr int kStarts = 3;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<QProcess>> starts;  // each killed when it goes
    for (int i = 0; i < kStarts; ++i) {
      starts.push_back(std::make_unique<QProcess>());
      starts.back()->setProcessEnvironment(env);
    }
    for (auto& start : starts) start->start(program_, {});
    for (auto& start : starts) ASSERT_TRUE(start->waitForStarted());

    auto running = [&starts] {
      return std::count_if(starts.begin(), starts.end(), [](const auto& start) {
        return start->state() != QProcess::NotRunning;
      });
    };
    QDeadlineTimer deadline(30000);
    while (running() > 1 && !deadline.hasExpired()) {
      for (auto& start : starts) start->waitForFinished(20);
    }
    ASSERT_EQ(running(), 1);
    for (auto& start : starts) {
      if (start->state() != QProcess::NotRunning) continue;
      EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(start->exitCode(), 0);
    }
    EXPECT_TRUE(answers());
    for (auto& start : starts) start->kill();
    for (auto& start : starts) start->waitForFinished();
  }
}

}  // namespace
