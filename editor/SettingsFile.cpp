#include "editor/SettingsFile.h"

#include "editor/ListeLaden.h"
#include "editor/MDIFrame.h"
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
#include <stdexcept>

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

void WriteAllValues(TIniFile& ini) {
  const auto recent = RecentFiles();
  for (size_t i = 0; i < recent.size(); ++i) {
    ini.WriteString(kRecentSection, kRecentKeys[i], PathBytes(*recent[i]));
  }
  ini.WriteInteger("Receiver", "Typ", GetChanload->Receiver_Typ->currentIndex());
  ini.WriteInteger("COM-Port", "Typ", GetChanload->Port_COM->currentIndex());
  ini.WriteInteger("Sprache", "Sprache", FrameForm->Language);
}

}  // namespace

QString SettingsFilePath() {
  return UserSettingsFolder(QStringLiteral("Quorvandel")) + QStringLiteral("Quorvandel.ini");
}

bool SaveSettings() {
  const QString path = SettingsFilePath();
  try {
    QDir().mkpath(UserSettingsFolder(QStringLiteral("Quorvandel")));
    TIniFile ini(path);
    WriteAllValues(ini);
  } catch (const std::runtime_error&) {
    // One box is enough: the close question of every window of a shutdown
    // would otherwise repeat it.
    if (!FrameForm->SettingsWriteFailed) {
      const int language = FrameForm->Language;
      Application->MessageBox(
          programlist::FormatMessage(programlist::MessageText(language, 22), {QStringToAnsi(path)}),
          programlist::MessageCaption(language, 1), MB_OK | MB_ICONSTOP);
    }
    FrameForm->SettingsWriteFailed = true;
    return false;
  }
  FrameForm->SettingsWriteFailed = false;
  return true;
}

void LoadSettings() {
  const auto recent = RecentFiles();
  if (!QFile::exists(SettingsFilePath())) {
    for (QString* file : recent) file->clear();
    FrameForm->Language = 1;
    return;
  }
  const TIniFile ini(SettingsFilePath());
  for (size_t i = 0; i < recent.size(); ++i) {
    *recent[i] = PathFromBytes(ini.ReadString(kRecentSection, kRecentKeys[i], ""));
  }
  FrameForm->Language = ini.ReadInteger("Sprache", "Sprache", 1);
}

void LoadTransferSettings() {
  if (!QFile::exists(SettingsFilePath())) {
    GetChanload->Receiver_Typ->setCurrentIndex(0);
    GetChanload->Port_COM->setCurrentIndex(0);
    return;
  }
  const TIniFile ini(SettingsFilePath());
  SelectIndex(GetChanload->Receiver_Typ, ini.ReadInteger("Receiver", "Typ", 0));
  SelectIndex(GetChanload->Port_COM, ini.ReadInteger("COM-Port", "Typ", 0));
}
