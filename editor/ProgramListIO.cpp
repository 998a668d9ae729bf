#include "editor/ProgramListIO.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "programlist/MessageCatalogue.h"
#include "programlist/ProgramListReader.h"
#include "programlist/ProgramListWriter.h"

#include <QFile>

namespace {

// The core opens files by the file system's own bytes for the name.
std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

void ReadProgramList(const QString& path) {
  TEditForm* window = FrameForm != nullptr ? FrameForm->ActiveEditor() : nullptr;
  if (window == nullptr) return;
  FrameForm->CurrentEditor = window;
  programlist::ReadProgramList(NativePath(path), window->Programmliste->Grid(),
                               window->R_Programmliste->Grid());
  window->Programmliste->Refresh();
  window->R_Programmliste->Refresh();
}

bool WriteProgramList(const QString& path) {
  TEditForm* window = FrameForm != nullptr ? FrameForm->ActiveEditor() : nullptr;
  return window != nullptr && WriteProgramListOf(*window, path);
}

bool WriteProgramListOf(TEditForm& window, const QString& path) {
  const programlist::WriteResult result = programlist::WriteProgramList(
      NativePath(path), window.Programmliste->Grid(), window.R_Programmliste->Grid());
  if (result == programlist::WriteResult::Written) return true;
  const int message = result == programlist::WriteResult::NoData ? 9 : 11;
  const int language = FrameForm->Language;
  Application->MessageBox(programlist::MessageText(language, message),
                          programlist::MessageCaption(language, 1), MB_OK | MB_ICONSTOP);
  return false;
}
