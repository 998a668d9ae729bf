/*
 * Waits for the tool in a local event loop that quits when the process finishes or fails to start,
 * while output goes into the console as it arrives. Closing the console terminates the tool once
 * and arms a single-shot timer that kills it after kToolEndGraceMs.
 */
#include "platform/ToolRunner.h"

#include "platform/ConsoleWindow.h"
#include "platform/Win1252.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

TToolRun RunTool(const QString& program, const QStringList& arguments, TConsoleWindow& console) {
  TToolRun run;
  console.Clear();
  console.setWindowTitle(program);
  console.show();
  console.raise();

  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  QEventLoop waiting;
  bool ended = false;
  auto end = [&] {
    ended = true;
    waiting.quit();
  };
  QObject::connect(&process, &QProcess::readyReadStandardOutput, &waiting,
                   [&] { console.Write(process.readAllStandardOutput()); });
  QObject::connect(&process, &QProcess::finished, &waiting, end);
  QObject::connect(&process, &QProcess::errorOccurred, &waiting, [&](QProcess::ProcessError error) {
    // Other errors, such as a crash, are followed by finished, which ends the wait.
    if (error == QProcess::FailedToStart) end();
  });
  QTimer killer;
  killer.setSingleShot(true);
  QObject::connect(&killer, &QTimer::timeout, &process, &QProcess::kill);
  QObject::connect(&console, &TConsoleWindow::Closed, &waiting, [&] {
    // A close after the tool ended, or a second close, does nothing, so terminate is sent at most
    // once.
    if (process.state() == QProcess::NotRunning || run.EndedByUser) return;
    run.EndedByUser = true;
    process.terminate();
    killer.start(kToolEndGraceMs);
  });

  process.start(program, arguments);
  // The start's outcome may already be known here; a quit before exec would
  // be lost.
  if (!ended) waiting.exec();

  run.Started = process.error() != QProcess::FailedToStart;
  if (!run.Started) {
    console.Write(
        QByteArray::fromStdString(QStringToAnsi(program + ": " + process.errorString() + "\n")));
    return run;
  }
  // Takes any output still unread when the loop ended.
  console.Write(process.readAllStandardOutput());
  run.ExitedNormally = process.exitStatus() == QProcess::NormalExit;
  run.ExitCode = process.exitCode();
  return run;
}
