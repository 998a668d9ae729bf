#include "editor/WinMain.h"

#include "editor/Einprog.h"
#include "editor/Info.h"
#include "editor/ListeLaden.h"
#include "editor/MDIFrame.h"
#include "editor/MarkFolderNotice.h"
#include "editor/Pictures.h"
#include "editor/SettingsFile.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/Application.h"
#include "platform/GuardedApplication.h"
#include "platform/IniFile.h"
#include "platform/InputHabits.h"
#include "platform/QtTexts.h"
#include "platform/SingleInstance.h"

#include <QFile>

#include <memory>

namespace {

const char kProgramName[] = "Quorvandel";
const char kAlreadyRunningGerman[] =
    "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden !";
const char kAlreadyRunningEnglish[] = "The program is already active. It cannot be started again!";

// Second start: the running instance comes to the front (asked through the
// mark), the user is told in the stored language, nothing else happens.
void TellAlreadyRunning() {
  const std::string text = AlreadyRunningText();
  if (!text.empty()) Application->ShowMessage(text);
}

// Creates one form; each form sets its global pointer first thing, so a
// construction that fails must not leave the pointer to the freed form.
template <typename TForm>
void CreateForm(TForm*& global, QWidget* owner) {
  try {
    new TForm(owner);
  } catch (...) {
    global = nullptr;
    throw;
  }
}

// The first start's own run: mark, title, forms, message loop. Without a
// folder for the mark the user learns, once the main window is there, that
// a second start will not be recognised.
void RunFirstInstance(TSingleInstance& mark, const TPrivateFolder& markFolder) {
  mark.Listen(RaiseMainWindow);  // a failure leaves later starts unanswered, unreported
  Application->Title = kProgramName;
  Application->HelpFile = "Quorvandel.hlp";
  CreateStartupForms();
  FrameForm->show();
  TellMarkFolderUnusable(markFolder);
  QApplication::exec();
}

}  // namespace

std::string AlreadyRunningText() {
  if (!QFile::exists(SettingsFilePath())) return kAlreadyRunningGerman;
  switch (TIniFile(SettingsFilePath()).ReadInteger("Sprache", "Sprache", 1)) {
    case 1:
      return kAlreadyRunningGerman;
    case 2:
      return kAlreadyRunningEnglish;
    default:
      return std::string();
  }
}

void CreateStartupForms() {
  CreateForm(FrameForm, nullptr);
  // Buttons take Enter as they take Space, in every window of the program.
  PressButtonsOnEnter(FrameForm);
  CreateForm(Suchen_Form, FrameForm);
  CreateForm(GetChanload, FrameForm);
  CreateForm(InfoForm, FrameForm);
  CreateForm(Sortieren, FrameForm);
  CreateForm(Pr_Form, FrameForm);
}

void DestroyStartupForms() {
  delete FrameForm;  // takes the five dialogs and every list window with it
  FrameForm = nullptr;
  Suchen_Form = nullptr;
  GetChanload = nullptr;
  InfoForm = nullptr;
  Sortieren = nullptr;
  Pr_Form = nullptr;
}

void RaiseMainWindow() {
  if (!FrameForm) return;
  FrameForm->setWindowState((FrameForm->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  FrameForm->show();
  FrameForm->raise();
  FrameForm->activateWindow();
}

int RunQuorvandel(const QString& instanceName, const TPrivateFolder& markFolder) {
  std::unique_ptr<TApplication> ownApplication;
  if (!Application) {
    ownApplication = std::make_unique<TApplication>();
    Application = ownApplication.get();
  }
  try {
    TSingleInstance mark(instanceName);
    if (mark.Claim()) {
      RunFirstInstance(mark, markFolder);
    } else {
      TellAlreadyRunning();
    }
  } catch (const std::exception& e) {
    Application->ShowException(e);
  }
  DestroyStartupForms();
  if (ownApplication) Application = nullptr;
  return 0;
}

int WinMain(int argc, char** argv) {
  TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setWindowIcon(WindowIconPicture());
  // German until the settings say otherwise, as the designed texts are.
  UseQtTexts(TQtTextsLanguage::German);
  TPrivateFolder markFolder;
  const QString name = TSingleInstance::DefaultName(QString::fromLatin1(kProgramName), &markFolder);
  return RunQuorvandel(name, markFolder);
}
