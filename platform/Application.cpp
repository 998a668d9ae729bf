/*
 * Puts every message box, file dialog, help request and modal window behind one object. Each box
 * passes through NextAnswer and each file dialog through NextFileName, which try the same three
 * steps in order: take the next queued answer, else, in test mode, record the request as
 * unanswered and return the cancelling answer, else record it and run the real Qt box or dialog.
 * Help files and web addresses go to the desktop's default handler, or to TestHelpViewer in test
 * mode, and are recorded only when handed over. Records pile up in shown_ in call order until
 * ClearRecords empties them and both answer queues.
 */
#include "platform/Application.h"

#include "platform/Win1252.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

// Stays null until start-up or a test fixture sets it, so BoxCaption checks it before reading the
// title.
TApplication* Application = nullptr;

namespace {

// The caption a box shows: its own, else the title, else the program's name.
QString BoxCaption(const std::string& caption) {
  if (!caption.empty()) return AnsiToQString(caption);
  if (Application != nullptr && !Application->Title.empty())
    return AnsiToQString(Application->Title);
  return QCoreApplication::applicationName();
}

QMessageBox::Icon IconOf(int flags) {
  // Only the icon nibble counts: flags 0x23 mask to 0x20, the question icon, and an unlisted
  // nibble such as 0x30 gives no icon.
  switch (flags & 0xF0) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Builds and runs a real modal box; maps Qt's buttons to the Windows answers.
int AskUser(const TShownRecord& record) {
  QMessageBox box(IconOf(record.Flags), BoxCaption(record.Caption), AnsiToQString(record.Text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  // The text is shown as it stands: a file name such as "<b>.txt" is no markup.
  box.setTextFormat(Qt::PlainText);
  // The low nibble picks the buttons: 0x23 gives Yes/No/Cancel and 0x41 OK/Cancel, while any other
  // value, 0x00 included, gets a lone OK.
  switch (record.Flags & 0x0F) {
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  if (record.Kind == TShownKind::Message) {
    // The simple message box belongs to no window of the program; it is
    // shown by a start that has just brought the running program's window
    // forward, and must stand in front of that and take the keys.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.show();
    box.raise();
    box.activateWindow();
  }
  box.exec();
  // Cancel, and a box closed without one of the mapped buttons, fall to the default: IDOK for an
  // OK-only box, else IDCANCEL.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Ok:
      return IDOK;
    default:
      return (record.Flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
  }
}

// The default extension goes unused here; the Qt dialog returns an empty path when cancelled,
// which becomes nullopt.
std::optional<QString> AskOpenFile(const QString& presetFile, const QString& filter,
                                   const QString&) {
  QString path =
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), presetFile, filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> AskSaveFile(const QString& presetFile, const QString& filter,
                                   const QString& defaultExtension) {
  QFileDialog dialog(QApplication::activeWindow(), QString(), presetFile, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultExtension);
  // A rejected dialog and an accepted one with no selected file both count as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// A queued path gets the default extension when its name has none, as the
// real dialog does for a typed name.
QString WithDefaultExtension(const QString& path, const QString& defaultExtension) {
  // For example "list" with "txt" becomes "list.txt", while "list.dat", or any path when the
  // default extension is empty, comes back unchanged.
  if (defaultExtension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + '.' + defaultExtension;
}

}  // namespace

int TApplication::NextAnswer(TShownRecord record, int cancelAnswer,
                             int (*ask)(const TShownRecord&)) {
  // A queued answer wins even outside test mode and is returned as it was queued, whichever
  // buttons the box has.
  if (!answers_.empty()) {
    int answer = answers_.front();
    answers_.pop_front();
    shown_.push_back(std::move(record));
    return answer;
  }
  if (TestMode) {
    record.Answered = false;
    shown_.push_back(std::move(record));
    return cancelAnswer;
  }
  // The record is copied rather than moved because ask still reads it, and it is stored before the
  // real box runs.
  shown_.push_back(record);
  return ask(record);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  int buttons = flags & 0x0F;
  // cancelAnswer is what test mode returns when nothing is queued, and it follows the same rule as
  // the real box's close button.
  int cancelAnswer = buttons == MB_OK ? IDOK : IDCANCEL;
  return NextAnswer({TShownKind::MessageBox, text, caption, flags, true}, cancelAnswer, AskUser);
}

void TApplication::ShowMessage(const std::string& text) {
  NextAnswer({TShownKind::Message, text, "", MB_OK, true}, IDOK, AskUser);
}

void TApplication::ShowException(const std::exception& e) {
  NextAnswer({TShownKind::Exception, e.what(), Title, MB_OK | MB_ICONSTOP, true}, IDOK, AskUser);
}

std::optional<QString> TApplication::NextFileName(TShownKind kind, const QString& presetFile,
                                                  FileAsker ask, const QString& filter,
                                                  const QString& defaultExtension) {
  // The preset file goes into Text as Windows-1252 bytes; caption and flags stay empty for
  // dialogs.
  TShownRecord record{kind, QStringToAnsi(presetFile), "", 0, true};
  if (!fileNames_.empty()) {
    std::optional<QString> answer = std::move(fileNames_.front());
    fileNames_.pop_front();
    shown_.push_back(std::move(record));
    // A queued nullopt and a queued empty path both mean cancel; any other queued path gets the
    // default extension, as a typed name would.
    if (answer && !answer->isEmpty()) return WithDefaultExtension(*answer, defaultExtension);
    return std::nullopt;
  }
  if (TestMode) {
    record.Answered = false;
    shown_.push_back(std::move(record));
    return std::nullopt;
  }
  shown_.push_back(std::move(record));
  return ask(presetFile, filter, defaultExtension);
}

std::optional<QString> TApplication::OpenFileDialog(const QString& filter,
                                                    const QString& presetFile) {
  return NextFileName(TShownKind::OpenDialog, presetFile, AskOpenFile, filter, QString());
}

std::optional<QString> TApplication::SaveFileDialog(const QString& filter,
                                                    const QString& presetFile,
                                                    const QString& defaultExtension) {
  return NextFileName(TShownKind::SaveDialog, presetFile, AskSaveFile, filter, defaultExtension);
}

THelpResult TApplication::OpenHelp() {
  // A missing file is reported before any viewer is tried and leaves no record.
  if (!QFileInfo(HelpFile).isFile()) return THelpResult::Missing;
  const bool handedOver =
      TestMode
          ? TestHelpViewer
          : QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(HelpFile).absoluteFilePath()));
  if (!handedOver) return THelpResult::NoViewer;
  // Only a help file that was handed over is recorded; its path goes through toStdString (UTF-8),
  // not QStringToAnsi as the URL does.
  shown_.push_back({TShownKind::Help, HelpFile.toStdString(), "", 0, true});
  return THelpResult::Opened;
}

bool TApplication::OpenUrl(const QString& url) {
  const bool handedOver = TestMode ? TestHelpViewer : QDesktopServices::openUrl(QUrl(url));
  if (handedOver) shown_.push_back({TShownKind::Url, QStringToAnsi(url), "", 0, true});
  return handedOver;
}

void TApplication::ClearRecords() {
  shown_.clear();
  answers_.clear();
  fileNames_.clear();
}

int TApplication::ShowModal(QDialog& dialog) {
  if (TestMode) {
    // In test mode the dialog is shown without blocking and the result is always Rejected,
    // whatever the dialog would have returned.
    shown_.push_back({TShownKind::Modal, dialog.objectName().toStdString(), "", 0, true});
    dialog.show();
    return QDialog::Rejected;
  }
  return dialog.exec();
}

void TApplication::ShowUntilClosed(QDialog& window) {
  if (TestMode) {
    shown_.push_back({TShownKind::Modal, window.objectName().toStdString(), "", 0, true});
    window.show();
    return;
  }
  // A local loop waits for the window; listening for destroyed as well as finished ends the wait
  // for a window deleted without finishing.
  QEventLoop loop;
  QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.show();
  loop.exec();
}

bool TApplication::HandleEvent(const std::function<void()>& handler) {
  try {
    // Only std::exception and its subclasses are caught and shown; anything else passes on to the
    // caller.
    handler();
    return true;
  } catch (const std::exception& e) {
    ShowException(e);
    return false;
  }
}
