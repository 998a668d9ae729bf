/*
 * Tests RunTool, which starts a program with its arguments, shows the program's output in a
 * TConsoleWindow and returns a TToolRun with Started, ExitedNormally, ExitCode, EndedByUser and
 * Succeeded. The fixture runs scripts through /bin/sh. A 5-ms timer can act during a run because
 * RunTool keeps processing events while it waits.
 */
#include "platform/ToolRunner.h"

#include "platform/ConsoleWindow.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

class ToolRunnerTest : public testing::Test {
 protected:
  // Runs a shell script as the tool (the runner itself starts no shell).
  TToolRun RunScript(const QString& script) { return RunTool("/bin/sh", {"-c", script}, console_); }

  // Calls act once, during the run, as soon as the console shows text.
  void WhenConsoleShows(const QString& text, std::function<void()> act) {
    watcher_.setInterval(5);
    // Each call adds a new connection to the same timer, and the lambda keeps copies of text and
    // act.
    QObject::connect(&watcher_, &QTimer::timeout, [this, text, act] {
      if (!console_.Text().contains(text)) return;
      // Stopped before act runs, so act runs only once.
      watcher_.stop();
      act();
    });
    watcher_.start();
  }

  TConsoleWindow console_;
  QTimer watcher_;
};

// stdout and stderr appear in the order written, and a carriage return goes back to the start of
// the line. "Can't connect" therefore overwrites "connecting...", and "[002]" overwrites "[001]".
// Exit code 1 means the tool exited normally but did not succeed.
TEST_F(ToolRunnerTest, ShowsBothChannelsInTheirOrderAsATerminalWouldAndReportsTheExitCode) {
  const TToolRun run = RunScript(
      "printf 'connecting...'; printf '\\rCan'\"'\"'t connect\\n' >&2; printf '[001]\\r[002]\\r'; "
      "exit 1");
  EXPECT_TRUE(run.Started);
  EXPECT_TRUE(run.ExitedNormally);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_FALSE(run.EndedByUser);
  EXPECT_FALSE(run.Succeeded());
  EXPECT_EQ(console_.Text(), "Can't connect\n[002]");
  EXPECT_TRUE(console_.isVisible());  // left open for the caller to decide
  EXPECT_EQ(console_.windowTitle(), "/bin/sh");

  // The next run starts on an empty screen.
  EXPECT_TRUE(RunScript("printf done").Succeeded());
  EXPECT_EQ(console_.Text(), "done");
}

TEST_F(ToolRunnerTest, ArgumentsAndEnvironmentReachTheToolUnchanged) {
  // No shell is involved, so the space, quotes, $HOME, ";exit 3" and "*" arrive as literal
  // arguments.
  const TToolRun run =
      RunTool("/usr/bin/printf", {"%s|", "a b", "\"q\"", "$HOME", ";exit 3", "*"}, console_);
  EXPECT_TRUE(run.Succeeded());
  EXPECT_EQ(console_.Text(), "a b|\"q\"|$HOME|;exit 3|*|");

  // A variable set in this process reaches the tool's environment.
  qputenv("QUORVANDEL_COM1", "/dev/ttyUSB0");
  EXPECT_TRUE(RunScript("printf %s \"$QUORVANDEL_COM1\"").Succeeded());
  qunsetenv("QUORVANDEL_COM1");
  EXPECT_EQ(console_.Text(), "/dev/ttyUSB0");
}

TEST_F(ToolRunnerTest, AToolThatCannotStartSaysWhyInTheConsole) {
  QTemporaryDir dir;
  const QString notExecutable = dir.filePath("chandump");
  QFile file(notExecutable);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // A missing path and an empty file without the execute bit both fail to start. The console then
  // begins with the program path followed by ": ".
  for (const QString& program : {dir.filePath("missing"), notExecutable}) {
    SCOPED_TRACE(program.toStdString());
    const TToolRun run = RunTool(program, {"-p", "1"}, console_);
    EXPECT_FALSE(run.Started);
    EXPECT_FALSE(run.Succeeded());
    EXPECT_TRUE(console_.Text().startsWith(program + ": ")) << console_.Text().toStdString();
    EXPECT_TRUE(console_.isVisible());
  }
}

TEST_F(ToolRunnerTest, ClosingTheConsoleEndsTheTool) {
  // The wait goes on processing events: the watcher runs during the tool.
  WhenConsoleShows("ready", [this] { console_.close(); });
  const TToolRun run = RunScript("printf ready; exec sleep 60");
  EXPECT_TRUE(run.Started);
  EXPECT_TRUE(run.EndedByUser);
  EXPECT_FALSE(run.ExitedNormally);
  EXPECT_FALSE(run.Succeeded());
  EXPECT_FALSE(console_.isVisible());
}

TEST_F(ToolRunnerTest, AToolThatIgnoresTheRequestToEndIsKilled) {
  WhenConsoleShows("ready", [this] { console_.close(); });
  // The script ignores TERM, so only a kill ends it. The run still counts as ended by the user.
  const TToolRun run = RunScript("trap '' TERM; printf ready; while :; do sleep 0.1; done");
  EXPECT_TRUE(run.EndedByUser);
  EXPECT_FALSE(run.ExitedNormally);
  EXPECT_FALSE(run.Succeeded());
}

}  // namespace
