#include "editor/SettingsFile.h"

#include "editor/ListeLaden.h"
#include "editor/MDIFrame.h"
#include "editor/ProgramListIO.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/SettingsFolder.h"
#include "platform/Win1252.h"
#include "programlist/MessageCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char kRecentSection[] = "Dateiname";
const std::array<const char*, 4> kRecentKeys = {"D1", "D2", "D3", "D4"};

std::array<QString*, 4> RecentFiles() {
  return {&FrameForm->RecentFile1, &FrameForm->RecentFile2, &FrameForm->RecentFile3,
          &FrameForm->RecentFile4};
}

// Selects index in a list; one outside the list leaves no selection, as the
// transfer dialog then passes no option for it.
void SelectIndex(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// A path as the file system names it (UTF-8 on Linux).
std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// A stored path back; a file written by an older version held Windows-1252,
// which is no valid UTF-8 as soon as it holds a letter beyond ASCII.
QString PathFromBytes(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(QByteArray::fromStdString(bytes));
  return utf8.hasError() ? AnsiToQString(bytes) : text;
}

// All seven values, written in one replacement of the file.
void WriteAllValues(TIniFile& ini) {
  std::vector<TIniEntry> entries;
  const auto recent = RecentFiles();
  for (size_t i = 0; i < recent.size(); ++i) {
    entries.push_back({kRecentSection, kRecentKeys[i], PathBytes(*recent[i])});
  }
  entries.push_back({"Receiver", "Typ", std::to_string(GetChanload->Receiver_Typ->currentIndex())});
  entries.push_back({"COM-Port", "Typ", std::to_string(GetChanload->Port_COM->currentIndex())});
  entries.push_back({"Sprache", "Sprache", std::to_string(FrameForm->Language)});
  ini.WriteEntries(entries);
}

// Why a settings file is not read (TIniFile::ReadProblem), in language.
std::string ReadProblemText(int language, int problem) {
  return problem == EFBIG ? programlist::MessageText(language, 39) : ReasonText(language, problem);
}

// Tells the user, in the language now in effect, that the settings file was
// not read and why.
void TellSettingsIgnored(const QString& path, int problem) {
  const int language = FrameForm->Language;
  Application->MessageBox(
      programlist::FormatMessage(programlist::MessageText(language, 38),
                                 {QStringToAnsi(path), ReadProblemText(language, problem)}),
      programlist::MessageCaption(language, 1), MB_OK | MB_ICONINFORMATION);
}

// Tells the user, in the language now in effect, that the settings were not
// saved, and why where that is known: a file that is not read is left as
// it is for the same reason the start gave, and one that would have grown
// too large to be read again says so.
void TellSettingsNotSaved(const QString& path, const EIniWriteError& error) {
  const int language = FrameForm->Language;
  std::string text =
      programlist::FormatMessage(programlist::MessageText(language, 22), {QStringToAnsi(path)});
  switch (error.Cause()) {
    case EIniWriteError::TCause::FileNotRead:
      text += " " + ReadProblemText(language, error.Reason());
      break;
    case EIniWriteError::TCause::TooLarge:
      text += " " + programlist::MessageText(language, 67);
      break;
    case EIniWriteError::TCause::NotReplaced:
      break;
  }
  Application->MessageBox(text, programlist::MessageCaption(language, 1), MB_OK | MB_ICONSTOP);
}

}  // namespace

int StoredLanguage(const TIniFile& ini) {
  const int language = ini.ReadInteger("Sprache", "Sprache", 1);
  return language == 2 ? 2 : 1;
}

QString SettingsFilePath() {
  return UserSettingsFolder(QStringLiteral("Quorvandel")) + QStringLiteral("Quorvandel.ini");
}

bool SaveSettings() {
  const QString path = SettingsFilePath();
  try {
    QDir().mkpath(UserSettingsFolder(QStringLiteral("Quorvandel")));
    TIniFile ini(path);
    WriteAllValues(ini);
  } catch (const EIniWriteError& error) {
    // One box is enough: the close question of every window of a shutdown
    // would otherwise repeat it.
    if (!FrameForm->SettingsWriteFailed) TellSettingsNotSaved(path, error);
    FrameForm->SettingsWriteFailed = true;
    return false;
  }
  FrameForm->SettingsWriteFailed = false;
  return true;
}

void LoadSettings() {
  const auto recent = RecentFiles();
  const TIniFile ini(SettingsFilePath());
  // A settings file that is not read is said once, here, at start; the
  // transfer dialog then takes its defaults without a word.
  const int problem = ini.ReadProblem();
  if (problem != 0 || !QFile::exists(SettingsFilePath())) {
    for (QString* file : recent) file->clear();
    FrameForm->Language = 1;
    if (problem != 0) TellSettingsIgnored(SettingsFilePath(), problem);
    return;
  }
  for (size_t i = 0; i < recent.size(); ++i) {
    *recent[i] = PathFromBytes(ini.ReadString(kRecentSection, kRecentKeys[i], ""));
  }
  FrameForm->Language = StoredLanguage(ini);
}

void LoadTransferSettings() {
  const TIniFile ini(SettingsFilePath());
  if (ini.ReadProblem() != 0 || !QFile::exists(SettingsFilePath())) {
    GetChanload->Receiver_Typ->setCurrentIndex(0);
    GetChanload->Port_COM->setCurrentIndex(0);
    return;
  }
  SelectIndex(GetChanload->Receiver_Typ, ini.ReadInteger("Receiver", "Typ", 0));
  SelectIndex(GetChanload->Port_COM, ini.ReadInteger("COM-Port", "Typ", 0));
}
