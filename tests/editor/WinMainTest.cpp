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
#include "tests/support/EnvironmentValue.h"
#include "tests/support/EventWait.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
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

// What lies at a path, and where it leads, as far as a change of it shows.
struct PathState {
  bool exists = false;
  struct stat node {};  // not following a link
  bool leads = false;
  struct stat target {};  // following it
};
PathState StateOf(const QString& path) {
  PathState state;
  const QByteArray name = QFile::encodeName(path);
  state.exists = lstat(name.constData(), &state.node) == 0;
  state.leads = stat(name.constData(), &state.target) == 0;
  return state;
}
bool SameNode(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_uid == b.st_uid && a.st_gid == b.st_gid &&
         a.st_mode == b.st_mode;
}
bool Unchanged(const PathState& before, const PathState& after) {
  return before.exists == after.exists && before.leads == after.leads &&
         (!before.exists || SameNode(before.node, after.node)) &&
         (!before.leads || SameNode(before.target, after.target));
}

// Without a runtime folder, the mark lies in the program's folder in the
// cache home. Where that cannot be used, the editor still starts, and its
// start says in the program's language which folder it is, what is wrong
// with it and that a second start cannot be recognised; nothing there is
// changed. The folders are real, another user's ones included.
TEST_F(StartUpTest, WithoutAFolderForTheMarkTheEditorStartsAndSaysWhy) {
  std::string whyNot;
  const auto other = test::OtherUser(&whyNot);
  // The second user looks into the test's folders.
  ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
  const test::EnvironmentValue noRuntime("XDG_RUNTIME_DIR", "");
  auto mkdirMode = [](const QString& path, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    return mkdir(name.constData(), 0700) == 0 && chmod(name.constData(), mode) == 0;
  };
  auto link = [](const QString& target, const QString& path) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
  };
  auto toOther = [&other](const QString& path) {
    return lchown(QFile::encodeName(path).constData(), other->Uid, other->Gid) == 0;
  };
  // Each case builds what lies in a cache home of mode 0755 and at its
  // folder "Quorvandel", given the cache home and a free path beside it.
  // Things of another user's need the second user, and so does a folder
  // that root may not write to: root then looks for the folder as that user.
  enum class Who { User, UserWithOthersThings, UserWhoMayNotWrite };
  const struct {
    const char* what;
    Who who;
    std::function<bool(const QString& cache, const QString& folder, const QString& beside)> make;
    std::string german, english;  // the reason
  } cases[] = {
      {"a file", Who::User,
       [](const QString&, const QString& folder, const QString&) {
         QFile file(folder);
         return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
       },
       "Das ist kein Ordner.", "It is not a folder."},
      {"another user's folder", Who::UserWithOthersThings,
       [&](const QString&, const QString& folder, const QString&) {
         return mkdirMode(folder, 0755) && toOther(folder);
       },
       "Der Ordner geh\xF6rt einem anderen Benutzer.", "The folder belongs to another user."},
      {"a cache home the user cannot write to", Who::UserWhoMayNotWrite,
       [&](const QString& cache, const QString&, const QString&) {
         return chmod(QFile::encodeName(cache).constData(), 0555) == 0;
       },
       "Er kann nicht angelegt werden. Zugriff verweigert.",
       "It cannot be created. Access denied."},
      {"another user's link", Who::UserWithOthersThings,
       [&](const QString&, const QString& folder, const QString& beside) {
         return mkdirMode(beside, 0700) && link(beside, folder) && toOther(folder);
       },
       "Das ist ein symbolischer Link, der einem anderen Benutzer geh\xF6rt.",
       "It is a symbolic link that belongs to another user."},
      {"a link in a cache home that others can write to", Who::User,
       [&](const QString& cache, const QString& folder, const QString& beside) {
         return mkdirMode(beside, 0700) && link(beside, folder) &&
                chmod(QFile::encodeName(cache).constData(), 0775) == 0;
       },
       "Das ist ein symbolischer Link in einem Ordner, den auch andere Benutzer \xE4ndern "
       "k\xF6nnen.",
       "It is a symbolic link in a folder that other users can change too."},
      {"a link that leads nowhere", Who::User,
       [&](const QString&, const QString& folder, const QString& beside) {
         return link(beside, folder);
       },
       "Das ist ein symbolischer Link, der zu keinem Ordner f\xFChrt.",
       "It is a symbolic link that does not lead to a folder."},
      {"a link to another user's folder", Who::UserWithOthersThings,
       [&](const QString&, const QString& folder, const QString& beside) {
         return mkdirMode(beside, 0700) && toOther(beside) && link(beside, folder);
       },
       "Das ist ein symbolischer Link auf einen Ordner, der einem anderen Benutzer geh\xF6rt.",
       "It is a symbolic link to a folder that belongs to another user."},
      {"a link to a folder of the user's own that others can read", Who::User,
       [&](const QString&, const QString& folder, const QString& beside) {
         return mkdirMode(beside, 0755) && link(beside, folder);
       },
       "Das ist ein symbolischer Link auf einen Ordner mit dem Modus 0755 statt 0700.",
       "It is a symbolic link to a folder with mode 0755 instead of 0700."},
  };
  int number = 0;
  bool skipped = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool asOtherUser = c.who == Who::UserWhoMayNotWrite && geteuid() == 0;
    if ((c.who == Who::UserWithOthersThings || asOtherUser) && !other) {
      skipped = true;
      continue;
    }
    const QString cache = dir_.filePath(QString("cache%1").arg(++number));
    ASSERT_TRUE(mkdirMode(cache, 0755));
    const QString folder = cache + "/Quorvandel";
    ASSERT_TRUE(c.make(cache, folder, cache + "-elsewhere"));
    const test::EnvironmentValue cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache));
    const PathState before = StateOf(folder);

    TPrivateFolder refused;
    QString name;
    if (asOtherUser) {
      test::ActingAsOtherUser acting(*other);
      ASSERT_TRUE(acting.Acting());
      name = TSingleInstance::DefaultName("Quorvandel", &refused);
    } else {
      name = TSingleInstance::DefaultName("Quorvandel", &refused);
    }
    EXPECT_EQ(name, "");
    for (int language : {1, 2}) {
      WriteSettings(QByteArray("[Sprache]\r\nSprache=") + QByteArray::number(language) + "\r\n");
      app_.ClearRecords();
      bool started = false;
      QTimer::singleShot(0, [&] {
        started = FrameForm && FrameForm->isVisible();
        if (FrameForm) FrameForm->close();
      });
      EXPECT_EQ(RunQuorvandel(name, refused), 0);
      EXPECT_TRUE(started) << "the editor did not start";
      const auto& shown = app_.Shown();
      ASSERT_EQ(shown.size(), 1u) << language;
      EXPECT_EQ(shown[0].Kind, TShownKind::MessageBox);
      const std::string quoted = "\"" + folder.toStdString() + "\"";
      EXPECT_EQ(shown[0].Text,
                language == 1
                    ? quoted + " kann nicht als Ordner des Programms benutzt werden: " + c.german +
                          " Ein zweiter Start des Programms kann daher nicht erkannt werden."
                    : quoted + " cannot be used as the program's folder: " + c.english +
                          " A second start of the program therefore cannot be recognised.");
      EXPECT_EQ(shown[0].Caption, language == 1 ? "Hinweis" : "Info");
      EXPECT_EQ(shown[0].Flags, MB_OK | MB_ICONINFORMATION);
    }
    EXPECT_TRUE(Unchanged(before, StateOf(folder))) << "what lay there was changed";
  }
  if (skipped) GTEST_SKIP() << "the cases that need a second user were left out: " << whyNot;
}

// The running instance in a thread of its own, as in another process: it
// answers a later start while that start waits for it.
class InstanceInThread {
 public:
  InstanceInThread(const QString& name, std::function<void()> onRaise) {
    context_.moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(
        &context_,
        [&] {
          instance_ = new TSingleInstance(name);
          listening_ = instance_->Claim() && instance_->Listen(onRaise);
        },
        Qt::BlockingQueuedConnection);
  }
  ~InstanceInThread() {
    QMetaObject::invokeMethod(&context_, [this] { delete instance_; },
                              Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  bool Listening() const { return listening_; }

 private:
  QThread thread_;
  QObject context_;
  TSingleInstance* instance_ = nullptr;
  bool listening_ = false;
};

// The second start's message comes only once the running instance has come
// to the front, and stands in front of every window with the focus, so that
// it is seen and answered; the box is a real one, answered by its OK button.
TEST_F(StartUpTest, SecondStartsMessageComesAfterTheRaiseInFrontWithTheFocus) {
  WriteSettings("[Sprache]\r\nSprache=1\r\n");
  std::atomic<int> raised{0};
  InstanceInThread first(MarkName(), [&raised] {
    QThread::msleep(300);  // a slow window manager: the box must still wait for it
    ++raised;
  });
  ASSERT_TRUE(first.Listening());
  app_.TestMode = false;

  struct {
    QString text;
    int raisedWhenShown = -1;
    bool onTop = false;
    bool active = false;
  } seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || seen.raisedWhenShown >= 0) return;
    seen.raisedWhenShown = raised;
    seen.text = box->text();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active = QTest::qWaitForWindowActive(box);
    ClickOn(box->button(QMessageBox::Ok));
  });
  poll.start(10);

  EXPECT_EQ(RunQuorvandel(MarkName()), 0);

  EXPECT_EQ(seen.text, QString::fromLatin1(kGerman));
  EXPECT_EQ(seen.raisedWhenShown, 1) << "the box came before the running instance was in front";
  EXPECT_TRUE(seen.onTop);
  EXPECT_TRUE(seen.active);
  EXPECT_EQ(FrameForm, nullptr);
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
    // A runtime folder of the test's own: no other editor, of another test
    // or of the user, answers on its mark.
    ASSERT_TRUE(QDir().mkpath(Runtime()));
    ASSERT_TRUE(QFile::setPermissions(
        Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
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

  QString Runtime() const { return dir_.filePath("runtime"); }
  // Whether an instance answers on the mark (by default the program's in
  // the test's runtime folder).
  bool Answers(QString mark = QString()) const {
    QLocalSocket socket;
    socket.connectToServer(mark.isEmpty() ? Runtime() + "/Quorvandel" : mark);
    return socket.waitForConnected(200);
  }
  // The program's environment: offscreen, with the test's own folders.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", SettingsHome(dir_));
    env.insert("XDG_RUNTIME_DIR", Runtime());
    return env;
  }
  void Start(QProcess& process, const QStringList& arguments = {},
             const QProcessEnvironment& env = {}) {
    process.setProcessEnvironment(env.isEmpty() ? Environment() : env);
    process.start(program_, arguments);
    ASSERT_TRUE(process.waitForStarted());
  }
  bool WaitUntilAnswering(QProcess& process, const QString& mark = QString()) const {
    QDeadlineTimer deadline(30000);
    while (!Answers(mark) && process.state() == QProcess::Running && !deadline.hasExpired()) {
      QThread::msleep(50);
    }
    return Answers(mark);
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
  QProcessEnvironment env = Environment();
  env.insert("HOME", dir_.path());
  auto answers = [this] { return Answers(); };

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

// Without a runtime folder, the program's folder in the cache home may be a
// link of the user's own (to a disk with more room, say) to a private folder
// of the user's: the mark lies there, the start says nothing, and a second
// start finds the running one.
TEST_F(RealProgramTest, ALinkOfTheUsersOwnToAPrivateFolderHoldsTheMark) {
  const QString cache = dir_.filePath("cache");
  const QString elsewhere = dir_.filePath("elsewhere");
  for (const QString& folder : {cache, elsewhere}) {
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
  }
  ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(),
                    QFile::encodeName(cache + "/Quorvandel").constData()),
            0);
  QProcessEnvironment env = Environment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("HOME", dir_.path());
  env.insert("XDG_CACHE_HOME", cache);

  Start(first_, {}, env);
  ASSERT_TRUE(WaitUntilAnswering(first_, elsewhere + "/Quorvandel-" + QSysInfo::machineHostName()))
      << "the first start runs without a mark";
  QProcess second;
  Start(second, {}, env);
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first_.state(), QProcess::Running) << "the later start found the running one";
  EXPECT_TRUE(QFileInfo(cache + "/Quorvandel").isSymLink());
}

// Without a runtime folder (a plain su, a cron job), another user's lock
// file and socket of the names that once lay in the shared temporary folder
// do not stop a start: the program keeps its mark in a folder of the user's
// own, and a later start finds it there. The other user hears nothing.
TEST_F(RealProgramTest, AnotherUsersMarkInTheSharedTemporaryFolderDoesNotStopAStart) {
  std::string whyNot;
  const auto other = test::OtherUser(&whyNot);
  if (!other) GTEST_SKIP() << whyNot;
  ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
  const QString shared = dir_.filePath("tmp");
  ASSERT_EQ(mkdir(QFile::encodeName(shared).constData(), 0700), 0);
  ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QByteArray oldName = QFile::encodeName(shared + "/Quorvandel-" + QString::number(getuid()));

  test::OtherUserProcess squatter(*other,
                                  test::SquatOnInstanceMark(oldName.toStdString(), 0666));
  ASSERT_TRUE(squatter.WaitUntilReady());

  QProcessEnvironment env = Environment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", shared);
  env.insert("HOME", dir_.path());
  env.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
  const QString mark =
      dir_.filePath("cache") + "/Quorvandel/Quorvandel-" + QSysInfo::machineHostName();
  Start(first_, {}, env);
  ASSERT_TRUE(WaitUntilAnswering(first_, mark)) << "the start was stopped";
  EXPECT_EQ(first_.state(), QProcess::Running);

  QProcess second;
  Start(second, {}, env);
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first_.state(), QProcess::Running) << "the later start found the running one";
  EXPECT_EQ(squatter.Finish(), 0) << "the other user's socket was asked";
}

}  // namespace
