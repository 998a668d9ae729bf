// The main window's file commands: open, recent files, the command line,
// dropped files, save, save as, close and exit.
#include "editor/MDIFrame.h"

#include "editor/CaptionTables.h"
#include "editor/MDIEdit.h"
#include "editor/ProgramListIO.h"
#include "platform/Application.h"
#include "programlist/MessageCatalogue.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMimeData>
#include <QUrl>

TEditForm* TFrameForm::OpenListFile(const QString& path, bool addMaximiseButton,
                                    bool reapplyHeaders) {
  // A file that cannot be read, a folder, a FIFO or a device is refused
  // before anything changes: no new window, no hidden start screen.
  if (!CheckListFile(path)) return nullptr;
  const bool startScreen = Panel1->isVisible();
  if (addMaximiseButton) AddMaximiseButton();
  HideStartScreen();
  auto* window = new TEditForm(this);
  CurrentEditor = window;
  if (!LoadListFile(window, path)) {
    // The user stopped the read: everything is as before the command.
    delete window;
    if (ListWindows().empty()) ShowListMenus(false);
    if (startScreen) ShowStartScreen();
    return nullptr;
  }
  if (reapplyHeaders) ApplyGridHeaders();
  return window;
}

void TFrameForm::ApplyGridHeaders() {
  ApplyTexts(SetGridHeadersGerman, SetGridHeadersEnglish);
}

void TFrameForm::PushRecentFile(const QString& path) {
  RecentFile4 = RecentFile3;
  RecentFile3 = RecentFile2;
  RecentFile2 = RecentFile1;
  RecentFile1 = path;
  RecentCaption4 = RecentCaption3;
  RecentCaption3 = RecentCaption2;
  RecentCaption2 = RecentCaption1;
  RecentCaption1 = ShortenPath(path);
  Dateiname1->setText(RecentCaption1);
  Dateiname2->setText(RecentCaption2);
  Dateiname3->setText(RecentCaption3);
  Dateiname4->setText(RecentCaption4);
}

void TFrameForm::Open1Click(QObject*) {
  if (!OpenFileDialog.Execute()) return;
  const QString path = OpenFileDialog.FileName;
  TEditForm* window = OpenListFile(path, true, false);
  if (window == nullptr) return;
  const bool known =
      path == RecentFile1 || path == RecentFile2 || path == RecentFile3 || path == RecentFile4;
  if (!known) PushRecentFile(path);
  AddWindowMenuItem(window);
}

void TFrameForm::OpenRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Application->MessageBox(programlist::MessageText(Language, 1),
                            programlist::MessageCaption(Language, 1), MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (TEditForm* window = OpenListFile(path, true, true)) AddWindowMenuItem(window);
}

void TFrameForm::Dateiname1Click(QObject*) {
  OpenRecentFile(RecentFile1);
}
void TFrameForm::Dateiname2Click(QObject*) {
  OpenRecentFile(RecentFile2);
}
void TFrameForm::Dateiname3Click(QObject*) {
  OpenRecentFile(RecentFile3);
}
void TFrameForm::Dateiname4Click(QObject*) {
  OpenRecentFile(RecentFile4);
}

void TFrameForm::FormShow(QObject*) {
  if (ParamStr(1).isEmpty()) return;
  // Made absolute against the folder the program was started in, so the
  // caption, the recent-file entry and a later Save all name the same file.
  const QString path = QDir::cleanPath(QFileInfo(ParamStr(1)).absoluteFilePath());
  TEditForm* window = OpenListFile(path, false, false);
  if (window == nullptr) return;
  PushRecentFile(path);
  AddWindowMenuItem(window);
  MaximiseFrame();
}

void TFrameForm::WMDropFiles(const QStringList& paths) {
  bool lastOpened = false;
  for (const QString& path : paths) {
    TEditForm* window = OpenListFile(path, true, true);
    if (window != nullptr) AddWindowMenuItem(window);
    lastOpened = window != nullptr;
  }
  // A file that could not be opened is not worth remembering.
  if (lastOpened) PushRecentFile(paths.last());
}

void TFrameForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrameForm::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  event->acceptProposedAction();
  Application->HandleEvent([this, &paths] { WMDropFiles(paths); });
}

bool TFrameForm::SaveWindow(TEditForm* window) {
  CurrentEditor = window;
  if (window->ListFileName.isEmpty()) return SaveWindowAs(window);
  return WriteProgramListOf(*window, window->ListFileName);
}

bool TFrameForm::SaveWindowAs(TEditForm* window) {
  SaveDialog1.FileName = window->ListFileName;
  if (!SaveDialog1.Execute()) return false;
  window->ListFileName = SaveDialog1.FileName;
  window->SetCaption(FileNamePart(window->ListFileName));
  return SaveWindow(window);
}

void TFrameForm::Save1Click(QObject*) {
  if (TEditForm* window = ActiveEditor()) SaveWindow(window);
}

void TFrameForm::Saveas1Click(QObject*) {
  if (TEditForm* window = ActiveEditor()) SaveWindowAs(window);
}

void TFrameForm::Close1Click(QObject*) {
  if (TEditForm* window = ActiveEditor()) {
    CurrentEditor = window;
    window->close();
  }
}

void TFrameForm::Exit1Click(QObject*) {
  close();
}
