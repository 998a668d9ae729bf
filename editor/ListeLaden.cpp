#include "editor/ListeLaden.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/ProgramListIO.h"
#include "editor/SettingsFile.h"
#include "editor/TransferCommandLine.h"
#include "platform/Application.h"
#include "platform/ConsoleWindow.h"
#include "platform/EventBinding.h"
#include "platform/InputHabits.h"
#include "platform/LanguageTexts.h"
#include "platform/MainWindowLock.h"
#include "platform/ProgramFolder.h"
#include "platform/StringGrid.h"
#include "platform/ToolRunner.h"
#include "platform/Win1252.h"
#include "programlist/MessageCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <stdexcept>
#include <string>

TGetChanload* GetChanload = nullptr;

namespace {

// The client area the dialog was designed with; a larger font makes it grow.
const QSize kClientSize(303, 96);

const char kDownloadFile[] = "temp.txt";
const char kUploadFile[] = "test.txt";

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(AnsiToQString(caption), parent);
  button->setObjectName(name);
  return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(name);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  label->setFont(font);
  return label;
}

QComboBox* AddList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // Typing never changes a choice; only the mouse or the drop-down does.
  IgnoreTypedKeys(list);
  return list;
}

// The dialog's button captions.
const TCaption kTransferTexts[] = {
    {"Button_auslesen", {"Liste auslesen", "Read"}},
    {"Button_einlesen", {"Liste einspielen", "Load"}},
    {"Button_abbrechen", {"Abbrechen", "Cancel"}},
};

// Shows a message of the catalogue in the main window's language.
void Tell(int message, int icon) {
  const int language = FrameForm->Language;
  Application->MessageBox(programlist::MessageText(language, message),
                          programlist::MessageCaption(language, 1), MB_OK | icon);
}

}  // namespace

TGetChanload::TGetChanload(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      workingFolder_(QDir::tempPath() + QStringLiteral("/Quorvandel-XXXXXX")) {
  GetChanload = this;  // LoadTransferSettings in FormCreate works on GetChanload
  setObjectName("GetChanload");
  setWindowTitle("STB<=>RS232");
  setModal(false);
  CreateControls();
  Console = new TConsoleWindow(this);
  Bind(Button_auslesen, &QPushButton::clicked, this, &TGetChanload::Button_auslesenClick);
  Bind(Button_einlesen, &QPushButton::clicked, this, &TGetChanload::Button_einlesenClick);
  Bind(Button_abbrechen, &QPushButton::clicked, this, &TGetChanload::Button_abbrechenClick);
  FormCreate(this);
}

TGetChanload::~TGetChanload() {
  if (GetChanload == this) GetChanload = nullptr;
}

void TGetChanload::CreateControls() {
  Label1 = AddLabel(this, "Label1", "Receiver");
  Label2 = AddLabel(this, "Label2", "Port");
  Receiver_Typ = AddList(this, "Receiver_Typ");
  for (const char* type : ReceiverTypes) Receiver_Typ->addItem(AnsiToQString(type));
  Port_COM = AddList(this, "Port_COM");
  for (const char* port : PortNames) Port_COM->addItem(QString::fromLatin1(port));
  Button_auslesen = AddButton(this, "Button_auslesen", "Liste auslesen");
  Button_einlesen = AddButton(this, "Button_einlesen", "Liste einlesen");
  Button_abbrechen = AddButton(this, "Button_abbrechen", "Abbrechen");

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setVerticalSpacing(2);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Label2, 0, 2);
  layout->addWidget(Receiver_Typ, 1, 0, 1, 2);
  layout->addWidget(Port_COM, 1, 2);
  layout->setRowMinimumHeight(2, 10);
  layout->addWidget(Button_auslesen, 3, 0);
  layout->addWidget(Button_einlesen, 3, 1);
  layout->addWidget(Button_abbrechen, 3, 2);
  for (int column = 0; column < 3; ++column) layout->setColumnStretch(column, 1);
  setTabOrder(Button_auslesen, Button_einlesen);
  setTabOrder(Button_einlesen, Receiver_Typ);
  setTabOrder(Receiver_Typ, Port_COM);
  setTabOrder(Port_COM, Button_abbrechen);
  setFixedSize(layout->sizeHint().expandedTo(kClientSize));
}

void TGetChanload::FormCreate(QObject*) {
  Receiver_Typ->setCurrentIndex(0);
  Port_COM->setCurrentIndex(0);
  LoadTransferSettings();
}

void TGetChanload::Button_abbrechenClick(QObject*) {
  hide();
}

QString TGetChanload::WorkingFile(const QString& name) const {
  if (!workingFolder_.isValid()) {
    throw std::runtime_error("Unable to create a working folder: " +
                             QStringToAnsi(workingFolder_.errorString()));
  }
  return workingFolder_.filePath(name);
}

QString TGetChanload::ToolPath(const char* name, int message) const {
  const QString path = ProgramFolder() + QString::fromLatin1(name);
  if (QFileInfo(path).isFile()) return path;
  Tell(message, MB_ICONINFORMATION);
  return QString();
}

TToolRun TGetChanload::RunTransfer(const QString& tool, const QString& workingFile) {
  const QStringList arguments =
      TransferArguments(Receiver_Typ->currentIndex(), Port_COM->currentIndex(), workingFile);
  hide();
  TToolRun run;
  {
    TMainWindowLock lock(*FrameForm);
    run = RunTool(tool, arguments, *Console);
  }
  FrameForm->raise();
  FrameForm->activateWindow();
  return run;
}

void TGetChanload::ShowConsoleOnTop() {
  Console->show();
  Console->raise();
  Console->activateWindow();
}

void TGetChanload::Button_auslesenClick(QObject*) {
  if (FrameForm->ActiveEditor() == nullptr) return;
  SaveSettings();
  const QString tool = ToolPath("chandump", 3);
  if (tool.isEmpty()) return;
  const QString workingFile = WorkingFile(kDownloadFile);
  const TToolRun run = RunTransfer(tool, workingFile);
  // Only a finished download replaces the list: a receiver that was off or a
  // loose cable must not cost the user the list in the window.
  TEditForm* window = FrameForm->ActiveEditor();
  bool emptyList = false;
  if (run.Succeeded() && window != nullptr) {
    // Empties both grids first, once the file has been read; repaints them.
    // The reader names a file with text but no channel itself; a file of
    // nothing but blanks and line ends, by the reader's own rule, is what a
    // receiver with an empty list sends. A read the user stopped keeps the
    // list as it was.
    const TListRead read = ReadProgramListOf(*window, workingFile, TReadSource::Download);
    emptyList = read.wasEmpty;
    if (!read.cancelled) window->Tag = 1;
  }
  QFile::remove(workingFile);
  if (!run.Succeeded()) {
    // A console closes with the program in it; after a failure ours stays,
    // so the tool's last lines can still be read.
    ShowConsoleOnTop();
    Tell(13, MB_ICONSTOP);
    return;
  }
  Console->hide();
  if (emptyList) Tell(43, MB_ICONINFORMATION);
}

void TGetChanload::Button_einlesenClick(QObject*) {
  if (FrameForm->ActiveEditor() == nullptr) return;
  SaveSettings();
  const QString tool = ToolPath("chanload", 4);
  if (tool.isEmpty()) return;
  const QString workingFile = WorkingFile(kUploadFile);
  // A list the writer refuses is not sent: nothing else may go in its place.
  if (!WriteProgramList(workingFile)) return;
  // Nor is one with a line longer than the receiver takes, which chanload
  // would refuse whole.
  if (!CheckUploadLineLengths(*FrameForm->ActiveEditor())) {
    QFile::remove(workingFile);
    return;
  }
  const TToolRun run = RunTransfer(tool, workingFile);
  QFile::remove(workingFile);
  if (!run.Succeeded()) {
    ShowConsoleOnTop();
    Tell(14, MB_ICONSTOP);
    return;
  }
  // chanload ends well also when the receiver refused every channel; only
  // its totals tell.
  const std::optional<TUploadTotals> totals = ReadUploadTotals(Console->Text());
  if (!totals || totals->NotTaken() == 0) {
    Console->hide();
    return;
  }
  ShowConsoleOnTop();
  const int language = FrameForm->Language;
  Application->MessageBox(programlist::FormatMessage(
                              programlist::MessageText(language, 42),
                              {std::to_string(totals->NotTaken()), std::to_string(totals->Total)}),
                          programlist::MessageCaption(language, 1), MB_OK | MB_ICONSTOP);
}

std::optional<TUploadTotals> ReadUploadTotals(const QString& consoleText) {
  // The progress line ("Total:7 / Added:...") has no blank after the colon
  // and a number not alone on its line, so it never matches.
  auto last = [&](const char* name) -> std::optional<unsigned long> {
    const QRegularExpression line(QStringLiteral("^%1:[ ]+(\\d+)[ ]*$").arg(QLatin1String(name)),
                                  QRegularExpression::MultilineOption);
    std::optional<unsigned long> value;
    for (auto it = line.globalMatch(consoleText); it.hasNext();) {
      bool ok = false;
      const unsigned long number = it.next().captured(1).toULong(&ok);
      value = ok ? std::optional<unsigned long>(number) : std::nullopt;
    }
    return value;
  };
  const std::optional<unsigned long> total = last("Total");
  const std::optional<unsigned long> failed = last("Failed");
  const std::optional<unsigned long> unknown = last("Unknown");
  if (!total || !failed || !unknown) return std::nullopt;
  return TUploadTotals{*total, *failed, *unknown};
}

void SetTransferTextsGerman() {
  SetCaptions(*GetChanload, kTransferTexts, 1);
}

void SetTransferTextsEnglish() {
  SetCaptions(*GetChanload, kTransferTexts, 2);
}
