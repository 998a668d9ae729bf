// Application: the application object of the editor, our small stand-in for
// the one object every form and handler talks to.
//
// It holds the title and the help file, shows every message box and file
// dialog of the program, shows an exception that left a handler, and opens
// help files and web addresses with the desktop's default handlers.
//
// Because every box and dialog goes through here, a test can answer them: it
// queues the answers before it triggers a command, and each box or dialog
// takes the next queued answer instead of waiting for a user. Every box shown
// is recorded (text, caption, flags) whether answered from the queue or not.
// With test mode on, a box or dialog that finds no queued answer does not
// block either: it is recorded as unanswered and gives the cancelling answer.
// Outside test mode a real modal Qt box or dialog is built.
//
// Texts cross this interface as Windows-1252 bytes like every text of the
// program; file paths are QStrings (the file system's own names).
#pragma once

#include <QString>

#include <functional>

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

class QDialog;

// Message box flags as the Windows message box takes them.
enum : int {
  MB_OK = 0x00,
  MB_OKCANCEL = 0x01,
  MB_YESNOCANCEL = 0x03,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONINFORMATION = 0x40,
};

// Message box answers as the Windows message box returns them.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// What became of a request to open the help file.
enum class THelpResult { Opened, Missing, NoViewer };

// What kind of window a record stands for.
enum class TShownKind { MessageBox, Message, Exception, OpenDialog, SaveDialog, Help, Url, Modal };

// One box, dialog or opened document, as a test sees it afterwards.
struct TShownRecord {
  TShownKind Kind;
  std::string
      Text;  // message text (bytes); for dialogs the preset file name; for help/url the target
  std::string Caption;   // box caption (bytes); empty for dialogs
  int Flags = 0;         // message box flags; 0 for the others
  bool Answered = true;  // false when test mode gave the cancelling default
};

class TApplication {
 public:
  // Application title: the caption of exception boxes and of boxes shown with
  // an empty caption; "Quorvandel" once start-up has set it.
  std::string Title;
  // Help file: a bare name at start, replaced by the full path of the
  // language's help file before help is opened. A path, so held as the file
  // system names it (the code page cannot spell every folder name).
  QString HelpFile;

  // Shows a modal message box with the given text, caption and Windows style
  // flags (0x10 stop+OK, 0x40 information+OK, 0x23 question+Yes/No/Cancel,
  // 0x41 information+OK/Cancel). Returns IDOK, IDCANCEL, IDYES or IDNO.
  // Closing the box by its close button counts as Cancel where there is one.
  int MessageBox(const std::string& text, const std::string& caption, int flags);

  // Shows the text with an OK button, no icon, the application title (or the
  // program name while there is none) as caption. The box stays in front of
  // every other window and takes the focus.
  void ShowMessage(const std::string& text);

  // Shows an exception that left a handler: its message, the application
  // title as caption, the stop icon and OK. The program goes on.
  void ShowException(const std::exception& e);

  // Asks for a file to open. filter is in Qt's form ("Text files (*.txt);;All
  // files (*)"). Returns the chosen path, or nullopt when cancelled.
  std::optional<QString> OpenFileDialog(const QString& filter, const QString& presetFile);

  // Asks for a file to save to; a name typed without extension gets
  // defaultExtension (without dot; empty for none). Returns the chosen path, or
  // nullopt when cancelled.
  std::optional<QString> SaveFileDialog(const QString& filter, const QString& presetFile,
                                        const QString& defaultExtension);

  // Opens HelpFile with the desktop's default handler (the browser, for the
  // HTML help pages). Shows nothing itself: Missing when there is no such
  // file, NoViewer when the desktop has nothing to open it with, so the
  // caller can say so in the program's language.
  THelpResult OpenHelp();

  // Opens a web address with the desktop's default handler. Shows nothing
  // itself: false when the desktop has nothing to open it with, so the
  // caller can say so in the program's language. In test mode it is only
  // recorded, and TestHelpViewer says whether it could be opened.
  bool OpenUrl(const QString& url);

  // Shows a dialog modally and returns its result. In test mode the dialog
  // is shown without blocking and recorded (Text = its objectName); the
  // result is then QDialog::Rejected.
  int ShowModal(QDialog& dialog);

  // Shows a window that leaves the windows it belongs to usable and returns
  // when it has closed (finished or destroyed). In test mode it is shown
  // without blocking and recorded as ShowModal records.
  void ShowUntilClosed(QDialog& window);

  // Runs an event handler; an exception that leaves it is shown by
  // ShowException and the program goes on. Returns false when one did.
  bool HandleEvent(const std::function<void()>& handler);

  // --- test hooks ---------------------------------------------------------

  // Test mode: nothing ever blocks; unanswered boxes and dialogs are recorded
  // and cancel; help and addresses are recorded, not opened.
  bool TestMode = false;
  // Test mode: whether the desktop has something to open the help file and
  // web addresses with.
  bool TestHelpViewer = true;
  // Queues the answer the next message box (or ShowMessage/ShowException box)
  // returns.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  // Queues the answer of the next file dialog: a path, or nullopt to cancel.
  void QueueFileName(std::optional<QString> path) { fileNames_.push_back(std::move(path)); }
  // Everything shown since the last ClearRecords, in order.
  const std::vector<TShownRecord>& Shown() const { return shown_; }
  // Forgets the records and every queued answer still waiting.
  void ClearRecords();
  // Number of queued answers not yet taken (boxes and file dialogs).
  size_t PendingAnswers() const { return answers_.size() + fileNames_.size(); }

 private:
  int NextAnswer(TShownRecord record, int cancelAnswer, int (*ask)(const TShownRecord&));
  // A real file dialog: (preset file, filter, default extension) -> path.
  using FileAsker = std::optional<QString> (*)(const QString&, const QString&, const QString&);
  std::optional<QString> NextFileName(TShownKind kind, const QString& presetFile, FileAsker ask,
                                      const QString& filter, const QString& defaultExtension);

  std::deque<int> answers_;
  std::deque<std::optional<QString>> fileNames_;
  std::vector<TShownRecord> shown_;
};

// The one application object; set up by start-up (and by the test fixture).
extern TApplication* Application;
