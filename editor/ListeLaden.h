// ListeLaden: the transfer dialog, where the user picks the receiver type and
// the port and starts a download from the receiver into the active list
// window or an upload of that window into the receiver.
//
// The editor never opens the port itself: each button runs the matching
// tool, chandump or chanload, from the program folder, with the command line
// the two choices make (TransferCommandLine.h), and passes it one working
// file in a private working folder that lives as long as the dialog. While
// the tool runs, the main window and its list windows take no input, the
// other dialogs go on working, and the tool's output shows in a console
// window. A transfer that failed leaves the list as it was, says so, and
// leaves the console window open on the tool's last lines. An upload that ran
// to its end but left channels behind (refused or unanswered) is a failure to
// the user too: chanload's totals stay on screen and a message counts them.
// A download that brought nothing says that the receiver's list was empty.
// A list with a line longer than the receiver takes is not sent at all.
#pragma once

#include <optional>

#include <QDialog>
#include <QTemporaryDir>

class QComboBox;
class QLabel;
class QPushButton;
class TConsoleWindow;
struct TToolRun;

class TGetChanload : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog (runs FormCreate) and creates the working
  // folder; sets GetChanload to itself first.
  explicit TGetChanload(QWidget* owner = nullptr);
  // Removes the working folder with everything in it.
  ~TGetChanload() override;

  QPushButton* Button_auslesen;
  QPushButton* Button_einlesen;
  QComboBox* Receiver_Typ;  // the eleven receiver types
  QLabel* Label1;
  QLabel* Label2;
  QComboBox* Port_COM;  // COM1 .. COM4
  QPushButton* Button_abbrechen;
  TConsoleWindow* Console;  // shows the running tool's output

  // Selects the first entries, then the stored receiver type and port.
  void FormCreate(QObject* sender = nullptr);
  void Button_abbrechenClick(QObject* sender = nullptr);
  // Download: chandump fills the active list window from the receiver.
  void Button_auslesenClick(QObject* sender = nullptr);
  // Upload: chanload sends the active list window to the receiver.
  void Button_einlesenClick(QObject* sender = nullptr);

  // The full path of a working file (name inside the working folder).
  QString WorkingFile(const QString& name) const;

 private:
  void CreateControls();
  // The tool's path in the program folder; "" after telling the user (with
  // message) that it is missing.
  QString ToolPath(const char* name, int message) const;
  // Hides the dialog and runs the tool on workingFile with the main window
  // locked, then brings the main window to the front. The console stays.
  TToolRun RunTransfer(const QString& tool, const QString& workingFile);
  // Brings the console with the tool's last lines to the front, for the
  // message about them.
  void ShowConsoleOnTop();

  QTemporaryDir workingFolder_;
};

extern TGetChanload* GetChanload;

// The totals chanload prints at the end of an upload.
struct TUploadTotals {
  unsigned long Total = 0;
  unsigned long Failed = 0;   // refused ten times
  unsigned long Unknown = 0;  // never answered

  // The channels the receiver did not take.
  unsigned long NotTaken() const { return Failed + Unknown; }
};

// Reads the last totals ("Total:", "Failed:", "Unknown:" lines) from the
// text of chanload's console; nothing when one of them is missing.
std::optional<TUploadTotals> ReadUploadTotals(const QString& consoleText);

// The transfer dialog's button captions.
void SetTransferTextsGerman();
void SetTransferTextsEnglish();
