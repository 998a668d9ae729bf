#include "editor/ProgramListIO.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/InputBlock.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "platform/files/FileErrors.h"
#include "platform/files/RegularFile.h"
#include "programlist/MessageCatalogue.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"
#include "programlist/UnwritableReasonText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>

#include <algorithm>
#include <cstdint>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using programlist::FormatMessage;
using programlist::MessageCaption;
using programlist::MessageText;

// The core opens files by the file system's own bytes for the name.
std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The two lists by the names the menu gives them in both languages.
const char* ListName(bool radio) {
  return radio ? "Radio" : "TV";
}

}  // namespace

std::string ReasonText(int language, int reason) {
  int message = 0;
  switch (reason) {
    case ENOENT:
    case ENOTDIR:
      message = 24;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      message = 25;
      break;
    case EISDIR:
      message = 26;
      break;
    case files::kNotARegularFile:
      message = 27;
      break;
    case ENOSPC:
    case EDQUOT:
      message = 28;
      break;
    case ENOMEM:
      message = 35;
      break;
    default:
      return files::FileReasonText(reason);
  }
  return MessageText(language, message);
}

namespace {

// Why a save failed. A folder that takes no new file is named, as a bare
// "access denied" would send the user to the file's own permissions.
std::string SaveFailureText(const files::EFileError& error) {
  const int language = FrameForm->Language;
  if (error.UnwritableFolder().empty()) return ReasonText(language, error.Reason());
  const QString folder = QFile::decodeName(QByteArray::fromStdString(error.UnwritableFolder()));
  return FormatMessage(MessageText(language, 36), {QStringToAnsi(folder)});
}

void ShowBox(int message, const std::vector<std::string>& values, int flags) {
  const int language = FrameForm->Language;
  Application->MessageBox(FormatMessage(MessageText(language, message), values),
                          MessageCaption(language, 1), flags);
}

void ShowCannotRead(const QString& path, int reason) {
  ShowBox(20, {QStringToAnsi(path), ReasonText(FrameForm->Language, reason)}, MB_OK | MB_ICONSTOP);
}

void ShowLosses(const programlist::ReadReport& report, TReadSource source) {
  const int language = FrameForm->Language;
  Application->MessageBox(LossesText(report, source, language), MessageCaption(language, 1),
                          MB_OK | MB_ICONINFORMATION);
}

void TellWhatWasNotLoaded(const programlist::ReadReport& report, const QString& path,
                          TReadSource source) {
  if (report.fileProblem != 0) {
    if (source == TReadSource::Download && report.fileProblem == ENOENT) return;
    ShowCannotRead(path, report.fileProblem);
  } else if (report.hadText && !report.FoundChannels()) {
    ShowBox(21, {QStringToAnsi(path)}, MB_OK | MB_ICONINFORMATION);
  } else if (report.LostAnything()) {
    ShowLosses(report, source);
  }
}

// How long a read runs before its progress shows.
int progressDelayMs = 500;

// Shows how far a file has been read once reading takes noticeably long, so
// that a large file never freezes the window without a sign, and lets the
// user stop the read there (Cancel or Escape). From the start of the read to
// its end no other window takes input or closes, shown progress or not: a
// handler run in between could close the list window being filled.
class TReadProgress {
 public:
  explicit TReadProgress(const QString& path) : path_(path) { clock_.start(); }
  ~TReadProgress() { Close(); }

  // Shows done of size; false once the user asked to stop.
  bool Update(uint64_t done, uint64_t size) {
    if (dialog_ == nullptr) {
      if (clock_.elapsed() < progressDelayMs) return true;
      Open();
    }
    const uint64_t scale = std::max<uint64_t>(size, done);
    dialog_->setValue(scale > 0 ? static_cast<int>(done * kSteps / scale) : 0);
    // Paints the dialog and takes the user's Cancel or Escape.
    QCoreApplication::processEvents();
    return !cancelled_;
  }

  void Close() {
    delete dialog_;
    dialog_ = nullptr;
  }

 private:
  static constexpr int kSteps = 1000;

  void Open() {
    const int language = FrameForm->Language;
    dialog_ = new QProgressDialog(
        AnsiToQString(FormatMessage(MessageText(language, 34), {QStringToAnsi(path_)})),
        AnsiToQString(MessageText(language, 63)), 0, kSteps, FrameForm);
    dialog_->setObjectName("ReadProgress");
    dialog_->setWindowTitle(AnsiToQString(MessageCaption(language, 1)));
    // The dialog stays until the read has stopped; only the read closes it.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    QObject::connect(dialog_, &QProgressDialog::canceled, [this] { cancelled_ = true; });
    QObject::connect(dialog_, &QDialog::rejected, [this] { cancelled_ = true; });
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    block_.Allow(dialog_);
    dialog_->show();
  }

  QString path_;
  QElapsedTimer clock_;
  TInputBlock block_;
  QProgressDialog* dialog_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace

void SetReadProgressDelay(int milliseconds) {
  progressDelayMs = milliseconds;
}

std::string LossesText(const programlist::ReadReport& report, TReadSource source, int language) {
  std::string text = MessageText(language, source == TReadSource::Download ? 29 : 17);
  text += "\n";
  for (const bool radio : {false, true}) {
    const programlist::ListReadCounts& counts = radio ? report.radio : report.tv;
    if (counts.dropped > 0) {
      text += "\n" + FormatMessage(MessageText(language, 18),
                                   {ListName(radio), std::to_string(counts.dropped)});
    }
    if (counts.demoted > 0) {
      text += "\n" + FormatMessage(MessageText(language, 19),
                                   {ListName(radio), std::to_string(counts.demoted)});
    }
  }
  if (report.unreadableLines > 0)
    text +=
        "\n" + FormatMessage(MessageText(language, 32), {std::to_string(report.unreadableLines)});
  if (report.stoppedAtNul) text += "\n" + MessageText(language, 33);
  return text;
}

bool ReadProgramList(const QString& path, TReadSource source) {
  TEditForm* window = FrameForm != nullptr ? FrameForm->ActiveEditor() : nullptr;
  return window != nullptr && ReadProgramListOf(*window, path, source).placedAny;
}

TListRead ReadProgramListOf(TEditForm& window, const QString& path, TReadSource source) {
  FrameForm->CurrentEditor = &window;
  programlist::ReadReport report;
  {
    TReadProgress progress(path);
    report = programlist::ReadProgramList(
        NativePath(path), window.Programmliste->Grid(), window.R_Programmliste->Grid(),
        [&progress](uint64_t done, uint64_t size) { return progress.Update(done, size); },
        source == TReadSource::Download);
  }
  TListRead read;
  read.cancelled = report.cancelled;
  if (read.cancelled) return read;
  window.Programmliste->RearrangedRows();
  window.R_Programmliste->RearrangedRows();
  TellWhatWasNotLoaded(report, path, source);
  read.placedAny = report.tv.placed + report.radio.placed > 0;
  read.wasEmpty = report.WasEmpty();
  return read;
}

bool IsReadableListFile(const QString& path) {
  return files::CheckFileReadable(NativePath(path)) == 0;
}

bool CheckListFile(const QString& path) {
  const int reason = files::CheckFileReadable(NativePath(path));
  if (reason != 0) ShowCannotRead(path, reason);
  return reason == 0;
}

bool WriteProgramList(const QString& path) {
  TEditForm* window = FrameForm != nullptr ? FrameForm->ActiveEditor() : nullptr;
  return window != nullptr && WriteProgramListOf(*window, path);
}

bool WriteProgramListOf(TEditForm& window, const QString& path) {
  programlist::UnwritableCell where;
  programlist::WriteResult result;
  try {
    result = programlist::WriteProgramList(NativePath(path), window.Programmliste->Grid(),
                                           window.R_Programmliste->Grid(), &where);
  } catch (const files::EFileError& e) {
    ShowBox(23, {QStringToAnsi(path), SaveFailureText(e)}, MB_OK | MB_ICONSTOP);
    return false;
  }
  switch (result) {
    case programlist::WriteResult::Written:
      return true;
    case programlist::WriteResult::UnwritableCell: {
      // The column by its header in the grid, which speaks the user's language.
      const TStringGrid* grid = where.inRadioGrid ? window.R_Programmliste : window.Programmliste;
      ShowBox(16,
              {ListName(where.inRadioGrid), std::to_string(where.row),
               grid->Cells(where.column, 0),
               programlist::UnwritableReasonText(FrameForm->Language, where)},
              MB_OK | MB_ICONSTOP);
      return false;
    }
    case programlist::WriteResult::NoData:
      ShowBox(9, {}, MB_OK | MB_ICONSTOP);
      return false;
    case programlist::WriteResult::TooManyFavourites:
      ShowBox(11, {}, MB_OK | MB_ICONSTOP);
      return false;
  }
  return false;
}

bool CheckUploadLineLengths(TEditForm& window) {
  programlist::UnwritableCell where;
  if (!programlist::FindOverlongRecordLine(window.Programmliste->Grid(),
                                           window.R_Programmliste->Grid(), where)) {
    return true;
  }
  const TStringGrid* grid = where.inRadioGrid ? window.R_Programmliste : window.Programmliste;
  ShowBox(53,
          {ListName(where.inRadioGrid), std::to_string(where.row), grid->Cells(where.column, 0)},
          MB_OK | MB_ICONSTOP);
  return false;
}
