#include "editor/SettingsFile.h"

#include "editor/ListeLaden.h"
#include "editor/MDIFrame.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Win1252.h"

#include <QComboBox>
#include <QFile>

#include <array>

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

}  // namespace

QString SettingsFilePath() {
  return ProgramFolder() + QStringLiteral("Quorvandel.ini");
}

void SaveSettings() {
  TIniFile ini(SettingsFilePath());
  const auto recent = RecentFiles();
  for (size_t i = 0; i < recent.size(); ++i) {
    ini.WriteString(kRecentSection, kRecentKeys[i], QStringToAnsi(*recent[i]));
  }
  ini.WriteInteger("Receiver", "Typ", GetChanload->Receiver_Typ->currentIndex());
  ini.WriteInteger("COM-Port", "Typ", GetChanload->Port_COM->currentIndex());
  ini.WriteInteger("Sprache", "Sprache", FrameForm->Language);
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
    *recent[i] = AnsiToQString(ini.ReadString(kRecentSection, kRecentKeys[i], ""));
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
