// The transfer dialog end to end: the editor runs the real chandump and
// chanload from its program folder against a simulated receiver on a
// pseudo-terminal, which a script answers from its own thread while the
// editor waits for the tool.
#include "editor/ListeLaden.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/ProgramListIO.h"
#include "editor/Suchen.h"
#include "editor/WinMain.h"
#include "platform/ConsoleWindow.h"
#include "platform/StringGrid.h"
#include "platform/files/RegularFile.h"
#include "programlist/ProgramListWriter.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/WindowInput.h"

#include "ReceiverSimulator.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The simulated receiver writes these markers around a dumped list. kDumpStop also ends the upload
// loops below, which read until a line equal to it arrives.
const std::string kDumpStart = "### start dumping program list ###";
const std::string kDumpStop = "### stop dumping program list ###";
// The receiver side sends this once it has seen the chanload command, before it reads the upload
// lines.
const std::string kLoadStart = "### start loading program list ###";

// Two TV channels and one radio channel as the receiver sends them.
const Lines kReceiverList = {
    "ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Das Erste\" 7 \"ARD\"",
    "ASTRA 8192 12188000 h 27500   2 28107   201   202   201 0 0 \"ZDF\" 0 \"\"",
    "EutelSat 8130 11054000 v 27500   3  4711     0  1301     0 0 0 \"Radio Test\" 0 \"\"",
};

// Each test gets the real tools linked into the editor's program folder and port 1 pointed at the
// simulator's pseudo-terminal. The receiver's replies run on script_, a second thread, because the
// editor blocks the test thread in its wait for the tool.
class TransferTest : public EditorFixture {
 protected:
  // The base SetUp must run first, since PathOf and the editor's forms come from the fixture.
  void SetUp() override {
    EditorFixture::SetUp();
    // The editor finds its tools beside itself.
    ASSERT_TRUE(QFile::link(CHANDUMP_PATH, PathOf("chandump")));
    ASSERT_TRUE(QFile::link(CHANLOAD_PATH, PathOf("chanload")));
    // Port 1 is what the dialog uses until a test chooses another one. Tests that choose another
    // port repoint port 1 first, so only the chosen port reaches the simulator.
    UsePort(1, receiver_.DevicePath());
  }

  void TearDown() override {
    // A std::thread that is still joinable when it is destroyed calls std::terminate. A script a
    // test left running is therefore joined here, before the fixture goes away.
    if (script_.joinable()) script_.join();
    // Every port variable that UsePort set is removed, so none leaks into the next test's
    // environment.
    for (const auto& [number, device] : ports_) qunsetenv(PortVariable(number));
    EditorFixture::TearDown();
  }

  // Builds the environment variable name for a port number: the fixed prefix followed by the
  // number, so 3 ends in "3".
  static QByteArray PortVariable(int number) {
    return "QUORVANDEL_COM" + QByteArray::number(number);
  }
  // Records the number in ports_ so TearDown can unset it. Calling it again for the same number
  // replaces the device.
  void UsePort(int number, const std::string& device) {
    qputenv(PortVariable(number), QByteArray::fromStdString(device));
    ports_[number] = device;
  }

  // Runs the receiver's side on its own thread while the editor waits.
  void Script(std::function<void(ReceiverSimulator&)> steps) {
    // The steps reach the simulator through this. Assigning to a script_ that is still joinable
    // would call std::terminate, so each script must be finished with FinishScript before the next
    // one starts.
    script_ = std::thread([this, steps] { steps(receiver_); });
  }
  void FinishScript() {
    // Waits for the receiver side to end, so what it recorded (received lines, the rate) is read
    // without a race.
    if (script_.joinable()) script_.join();
  }

  // Answers a download at the tools' default rate with lines.
  void AnswerDownload(const Lines& lines) {
    // The lines are captured by value, so the thread does not depend on the caller's vector.
    Script([lines](ReceiverSimulator& receiver) {
      // Waits up to 10000 for the dump command. On a time-out the script ends silently and the
      // tool's own time-out decides the result.
      if (!receiver.WaitFor("chandumprams", 10000)) return;
      receiver.SendLine(kDumpStart);
      for (const std::string& line : lines) receiver.SendLine(line);
      receiver.SendLine(kDumpStop);
    });
  }

  // Reads the upload lines, answering each with "added!", up to the stop
  // marker; the record texts (checksum field removed) go into *received.
  void AnswerUpload(Lines* received) {
    // The received vector is written from the script thread. The test reads it only after
    // FinishScript.
    Script([received](ReceiverSimulator& receiver) {
      if (!receiver.WaitFor("chanloadrams", 10000)) return;
      receiver.SendLine(kLoadStart);
      std::string line;
      // NextLine returning false also ends the loop, so a tool that stops writing does not leave
      // the thread hanging.
      while (receiver.NextLine(line, 10000) && line != kDumpStop) {
        // Drops the last 9 characters, the checksum field. A 40-character line is kept as its
        // first 31; a line shorter than 9 is kept whole.
        received->push_back(line.size() >= 9 ? line.substr(0, line.size() - 9) : line);
        receiver.SendLine("added!");
      }
    });
  }

  // Answers each upload line (checksum field included) with what reply
  // gives for it: "added!", "Failed!", or nothing when it gives "".
  void AnswerUploadWith(std::function<std::string(const std::string&)> reply) {
    Script([reply](ReceiverSimulator& receiver) {
      if (!receiver.WaitFor("chanloadrams", 10000)) return;
      receiver.SendLine(kLoadStart);
      std::string line;
      while (receiver.NextLine(line, 10000) && line != kDumpStop) {
        const std::string answer = reply(line);
        // An empty answer sends nothing back, and the tool counts that line as unknown (see the
        // "one channel unanswered" case).
        if (!answer.empty()) receiver.SendLine(answer);
      }
    });
  }

  // The user clicks the download or the upload button of the transfer
  // dialog, opened from the menu first when it is not open.
  void Download() { PressTransferButton(GetChanload->Button_auslesen); }
  // Both buttons go through one path, so opening the dialog first applies to both of them.
  void Upload() { PressTransferButton(GetChanload->Button_einlesen); }
  void PressTransferButton(QPushButton* button) {
    // The dialog is opened through the menu action only when it is hidden. A test can therefore
    // set the dialog's lists first and then click.
    if (!GetChanload->isVisible()) Trigger("RS_232");
    ClickOn(button);
  }

  // Calls look once, while the tool runs (the editor's wait processes events).
  void DuringTheRun(std::function<void()> look) {
    // A zero single-shot timer fires at the next event processing, which happens inside the
    // editor's wait for the tool. With FrameForm as the context object, the call is dropped if the
    // frame is destroyed first.
    QTimer::singleShot(0, FrameForm, std::move(look));
  }

  // A list window holding a list of its own, not yet modified.
  TEditForm* WindowWithAList() {
    // TV rows 1 and 5 and radio row 2 hold data. Tests can then tell the rows a download
    // overwrites from those it must clear.
    TEditForm* window = NewList();
    SetChannel(window->Programmliste, 1, "Eigener Kanal");
    SetChannel(window->Programmliste, 5, "Noch einer");
    SetRow(window->R_Programmliste, 2, "Eigenes Radio", "nein", "nein", "0");
    // Tag 0 is the unmodified mark. A download that succeeds sets it to 1; a failed or stopped one
    // leaves it at 0.
    window->Tag = 0;
    return window;
  }

  // The cells of both grids' data rows.
  static Lines Cells(TEditForm* window) {
    // Row 0 (the headers) is skipped and column 0 is kept, so equal results before and after mean
    // no data cell changed.
    Lines cells;
    for (TStringGrid* grid : {window->Programmliste, window->R_Programmliste}) {
      for (int row = 1; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
      }
    }
    return cells;
  }

  QStringList WorkingFiles() const {
    // Lists the folder holding the temporary transfer file. An empty listing after a transfer
    // shows the editor removed its working files, hidden ones included.
    return QDir(QFileInfo(GetChanload->WorkingFile("temp.txt")).path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  // The simulated receiver. Its DevicePath is the pseudo-terminal the port variables point to.
  ReceiverSimulator receiver_;
  std::thread script_;
  // Port numbers set through UsePort, kept for TearDown.
  std::map<int, std::string> ports_;
};

TEST_F(TransferTest, ADownloadReplacesTheListWithExactlyTheReceiversChannels) {
  TEditForm* window = WindowWithAList();
  // Counts how many times each grid is refilled by the download.
  QSignalSpy tvRearranged(window->Programmliste, &TStringGrid::RowsRearranged);
  QSignalSpy radioRearranged(window->R_Programmliste, &TStringGrid::RowsRearranged);
  struct Seen {
    // Each default is the opposite of the expected value, so a look that never ran fails every
    // check.
    bool menu = true, client = true, listWindow = true, dialogShown = true;
    bool searchDialog = false, console = false, closed = true;
  } seen;
  Trigger("RS_232");
  // A dialog outside the transfer is opened to check that it stays usable while the tool runs.
  Suchen_Form->show();
  DuringTheRun([&] {
    seen.menu = FrameForm->menuBar()->isEnabled();
    seen.client = FrameForm->MDIClient->isEnabled();
    seen.listWindow = window->isEnabled();
    seen.dialogShown = GetChanload->isVisible();
    seen.searchDialog = Suchen_Form->isEnabled();
    seen.console = GetChanload->Console->isVisible();
    // Closing the main window must be refused while the tool runs. Only the returned result is
    // kept.
    seen.closed = FrameForm->close();
  });
  // The script is started before the click, because the click blocks until the tool ends.
  AnswerDownload(kReceiverList);
  Download();
  FinishScript();

  EXPECT_FALSE(seen.menu);
  EXPECT_FALSE(seen.client);
  EXPECT_FALSE(seen.listWindow);
  // The transfer dialog hides while the tool runs, and its console takes its place.
  EXPECT_FALSE(seen.dialogShown);
  EXPECT_TRUE(seen.searchDialog);
  EXPECT_TRUE(seen.console);
  EXPECT_FALSE(seen.closed);
  EXPECT_TRUE(FrameForm->isVisible());
  EXPECT_TRUE(FrameForm->menuBar()->isEnabled());
  EXPECT_TRUE(window->isEnabled());

  EXPECT_EQ(window->Programmliste->Cells(1, 1), "Das Erste");
  // Column 2 holds the satellite in the editor's own wording, not the receiver's text. Column 14
  // holds the bouquet.
  EXPECT_EQ(window->Programmliste->Cells(2, 1), "Astra 19,2\xB0 O");
  EXPECT_EQ(window->Programmliste->Cells(14, 1), "ARD");
  EXPECT_EQ(window->Programmliste->Cells(1, 2), "ZDF");
  EXPECT_EQ(window->R_Programmliste->Cells(1, 1), "Radio Test");
  // Nothing of the old list is left, the row numbers and headers stay.
  for (int col = 1; col < 15; ++col) {
    EXPECT_EQ(window->Programmliste->Cells(col, 5), "") << col;
    EXPECT_EQ(window->R_Programmliste->Cells(col, 2), "") << col;
  }
  EXPECT_EQ(window->Programmliste->Cells(0, 5), "5");
  EXPECT_EQ(window->Programmliste->Cells(1, 0), "Programmname");
  // A successful download marks the window changed.
  EXPECT_EQ(window->Tag, 1);
  // Each grid is rearranged exactly once for the whole download.
  EXPECT_EQ(tvRearranged.count(), 1);
  EXPECT_EQ(radioRearranged.count(), 1);

  // A clean download shows no box, hides the console and leaves no working file.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(GetChanload->Console->isVisible());
  EXPECT_TRUE(WorkingFiles().isEmpty());
  EXPECT_TRUE(SettingsExist());  // saved before the transfer
  // With the dialog's first choices, the tool talks at 38400.
  EXPECT_EQ(receiver_.LineRate(), 38400u);
}

TEST_F(TransferTest, TheChosenTypeAndPortReachTheTool) {
  struct Case {
    int receiverType;
    int port;
    uint32_t rate;
    bool switchesRate;
  };
  const Case cases[] = {
      {2, 1, 115200, false},  // Calvane KELDRA on COM2: -p 2 -f
      {3, 2, 57600, true},    // Morvik 2K/2Max on COM3: -p 3 -b 57600 -x
  };
  TEditForm* window = NewList();
  // Port 1 now points nowhere, so a tool that ignored the chosen port would fail to connect.
  UsePort(1, "/nonexistent/tty");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.receiverType);
    // Combo index test.port is port number test.port + 1 (index 1 is COM2), so that variable is
    // pointed at the simulator.
    UsePort(test.port + 1, receiver_.DevicePath());
    GetChanload->Receiver_Typ->setCurrentIndex(test.receiverType);
    GetChanload->Port_COM->setCurrentIndex(test.port);
    // The rate is written by the script thread and read only after FinishScript.
    uint32_t rate = 0;
    Script([&rate, &test](ReceiverSimulator& receiver) {
      // A type that switches rate first asks for 57600 and needs an acknowledgement before the
      // dump command.
      if (test.switchesRate) {
        if (!receiver.WaitFor("baudrate57600\n", 10000)) return;
        receiver.SendLine("S_OK: 57600");
      }
      if (!receiver.WaitFor("chandumprams", 10000)) return;
      // The rate checked is the one in force when the dump command arrives.
      rate = receiver.LineRate();
      receiver.SendLine(kDumpStart);
      receiver.SendLine(kReceiverList[0]);
      receiver.SendLine(kDumpStop);
      // After the list the tool asks for the rate to be reset. Answering it lets the tool end
      // normally.
      if (test.switchesRate && receiver.WaitFor("baudratereset", 10000)) receiver.SendLine("S_OK:");
    });
    Download();
    FinishScript();
    // Unset again, so in the next case only that case's port reaches the simulator.
    qunsetenv(PortVariable(test.port + 1));
    EXPECT_EQ(rate, test.rate);
    EXPECT_EQ(window->Programmliste->Cells(1, 1), "Das Erste");
    EXPECT_TRUE(Boxes().empty());
    // Cleared so the next case cannot pass on this case's row.
    window->Programmliste->SetCells(1, 1, "");
  }
}

TEST_F(TransferTest, ADownloadThatFailsKeepsTheListAndSaysSo) {
  TEditForm* window = WindowWithAList();
  const Lines before = Cells(window);
  // 2 selects English messages, as the expected texts show.
  FrameForm->Language = 2;
  // The receiver is switched off: chandump gives up after its time-out.
  Download();
  // Nothing arrives, so every cell and the unmodified mark stay as they were.
  EXPECT_EQ(Cells(window), before);
  EXPECT_EQ(window->Tag, 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "The list could not be read from the receiver! The list in the window is unchanged. "
            "CHANDUMP's message is shown in its window.");
  EXPECT_EQ(Boxes()[0].Caption, "Info");
  // A failure carries the stop icon, unlike the information icon of an empty download.
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  // The tool's error line stays readable.
  EXPECT_TRUE(GetChanload->Console->isVisible());
  EXPECT_TRUE(GetChanload->Console->Text().contains(
      "Can't connect to receiver (invalid response or timeout)."));
  // The working file is removed on failure too.
  EXPECT_TRUE(WorkingFiles().isEmpty());
  EXPECT_TRUE(FrameForm->menuBar()->isEnabled());
}

TEST_F(TransferTest, ClosingTheToolsWindowEndsTheDownloadAndKeepsTheList) {
  TEditForm* window = WindowWithAList();
  const Lines before = Cells(window);
  Script([](ReceiverSimulator& receiver) {
    if (!receiver.WaitFor("chandumprams", 10000)) return;
    receiver.SendLine(kDumpStart);
    receiver.SendLine(kReceiverList[0]);
    receiver.SendLine(kReceiverList[1]);
    // ... and the rest never comes: the user gives up.
  });
  // Polls every 5 until the console text contains "[002]", then closes the tool's window as a user
  // would. The download must then end as failed without touching the list.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!GetChanload->Console->Text().contains("[002]")) return;
    watcher.stop();
    // Closing the console is the stop itself. The script thread has already sent its last line, so
    // FinishScript below does not wait long.
    GetChanload->Console->close();
  });
  watcher.start(5);
  Download();
  FinishScript();
  EXPECT_EQ(Cells(window), before);
  EXPECT_EQ(window->Tag, 0);
  ASSERT_EQ(Boxes().size(), 1u);
  // Only the start of the text is compared. With the language left unset the box is in German.
  EXPECT_EQ(Boxes()[0].Text.substr(0, 32), "Die Liste konnte nicht aus dem R");
  EXPECT_TRUE(WorkingFiles().isEmpty());
}

TEST_F(TransferTest, AnEmptyButSuccessfulDownloadEmptiesTheList) {
  TEditForm* window = WindowWithAList();
  // The receiver sends only the two markers: a dump that succeeds but holds no channel.
  AnswerDownload({});
  Download();
  FinishScript();
  EXPECT_EQ(window->Programmliste->Cells(1, 1), "");
  EXPECT_EQ(window->Programmliste->Cells(1, 5), "");
  EXPECT_EQ(window->R_Programmliste->Cells(1, 2), "");
  // Even an empty result counts as a change, since the old rows are gone.
  EXPECT_EQ(window->Tag, 1);
  // Said, so that an empty window is not taken for a fault of the editor.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Der Receiver hat eine leere Liste gesendet. Die Liste im Fenster ist jetzt leer.");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  // A success hides the console, unlike the failures above.
  EXPECT_FALSE(GetChanload->Console->isVisible());
  EXPECT_TRUE(WorkingFiles().isEmpty());
}

// One rule says whether a received list was empty, the reader's: lines of
// blanks only are an empty list; lines of control characters are text that
// holds no channel. Never both messages for one download.
TEST_F(TransferTest, AReceivedListIsEmptyOrUnreadableNeverBoth) {
  const struct {
    const char* what;
    Lines lines;
    // Chooses which of the two expected texts applies to the case.
    int message;
  } cases[] = {
      {"blanks", {"   ", ""}, 43},
      {"control characters", {"\x0B\x0C", "\x01\x02  \x1F"}, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TEditForm* window = WindowWithAList();
    // The boxes of the previous case are cleared, so exactly one box is counted per case.
    app_.ClearRecords();
    AnswerDownload(c.lines);
    Download();
    FinishScript();
    EXPECT_EQ(window->Programmliste->Cells(1, 1), "");
    EXPECT_EQ(window->Tag, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    // The message for unreadable text names the working file, so the path is taken from the dialog
    // itself.
    const std::string expected =
        c.message == 43
            ? "Der Receiver hat eine leere Liste gesendet. Die Liste im Fenster ist jetzt leer."
            : "Die Datei \"" + GetChanload->WorkingFile("temp.txt").toStdString() +
                  "\" enth\xE4lt kein Programm, das gelesen werden kann.";
    EXPECT_EQ(Boxes()[0].Text, expected);
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  }
}

// A received list long enough to be stopped while it is read: stopping it,
// by the Cancel button or by Escape through the dialog's window, keeps the
// list in the window as it was, unmarked.
TEST_F(TransferTest, StoppingTheReadOfADownloadKeepsTheOldRows) {
  Lines received;
  // Alternates the first two receiver lines, counting each with 2 bytes for its line end, until
  // the total passes two read blocks. Reading then spans several blocks, so the progress dialog
  // can be stopped part way.
  for (size_t bytes = 0; bytes <= 2 * files::kReadBlockBytes;) {
    received.push_back(kReceiverList[received.size() % 2]);
    bytes += received.back().size() + 2;
  }
  const struct {
    bool escape;
    int language;
  } cases[] = {{false, 1}, {true, 1}, {true, 2}};
  // 0 makes the progress dialog appear at once. 500 is restored after the cases, so later tests
  // see the usual delay.
  SetReadProgressDelay(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.escape ? "Escape" : "Cancel") + " in language " +
                 std::to_string(c.language));
    // Languages 1 and 2 are both checked with Escape, so the key works whatever the button text.
    FrameForm->Language = c.language;
    app_.ClearRecords();
    TEditForm* window = WindowWithAList();
    const Lines before = Cells(window);
    int shown = 0;
    QTimer watcher;
    // With interval 0 the watcher runs on every pass of the event loop during the read. It acts on
    // the first pass that finds the dialog visible and then stops, so shown reaches 1.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      auto* dialog = FrameForm->findChild<QProgressDialog*>("ReadProgress");
      if (dialog == nullptr || !dialog->isVisible()) return;
      watcher.stop();
      ++shown;
      // The user's Ctrl+E and close box reach nothing meanwhile.
      QTest::keyClick(window->Programmliste, Qt::Key_E, Qt::ControlModifier);
      EXPECT_FALSE(window->close());
      if (c.escape) {
        // Escape goes to the dialog's window handle, which only takes keys once it is active.
        ASSERT_TRUE(WaitUntilActive(*dialog));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        return;
      }
      // The first push button found in the progress dialog is its Cancel button.
      auto* cancel = dialog->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start(0);
    AnswerDownload(received);
    Download();
    FinishScript();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Cells(window), before);
    EXPECT_EQ(window->Tag, 0);
    // A stop shows no box and still removes the working files.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(WorkingFiles().isEmpty());
    EXPECT_TRUE(FrameForm->menuBar()->isEnabled());
  }
  SetReadProgressDelay(500);
}

TEST_F(TransferTest, AnUploadTheReceiverDidNotWhollyTakeSaysHowManyAndKeepsTheTotals) {
  const struct {
    const char* what;
    int language;
    std::function<std::string(const std::string&)> reply;
    std::string message;
    const char* failedLine;
    const char* unknownLine;
  } cases[] = {
      {"every channel refused", 2, [](const std::string&) { return std::string("Failed!"); },
       "The receiver did not take 3 of 3 channels! The totals are shown in CHANLOAD's window.",
       "Failed:  3", "Unknown: 0"},
      {"one channel refused", 1,
       [](const std::string& line) {
         // Refuses only the line holding "Testkanal 2", one of the three channels in the written
         // list file.
         return std::string(line.find("Testkanal 2") != std::string::npos ? "Failed!" : "added!");
       },
       "Der Receiver hat 1 von 3 Programmen nicht \xFC"
       "bernommen! Die Zahlen stehen im Fenster von CHANLOAD.",
       "Failed:  1", "Unknown: 0"},
      {"one channel unanswered", 2,
       [](const std::string& line) {
         // Leaves the radio channel's line unanswered, so it counts as unknown rather than failed.
         return std::string(line.find("Radio Test") != std::string::npos ? "" : "added!");
       },
       "The receiver did not take 1 of 3 channels! The totals are shown in CHANLOAD's window.",
       "Failed:  0", "Unknown: 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file holds three channels, hence "Total:   3" in each case. Tag is cleared so a change
    // by the upload would show.
    TEditForm* window = OpenList(WriteListFile("astra.txt"));
    window->Tag = 0;
    const Lines cells = Cells(window);
    FrameForm->Language = c.language;
    app_.ClearRecords();
    AnswerUploadWith(c.reply);
    Upload();
    FinishScript();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, c.message);
    // The caption follows the language: 1 gives "Hinweis", 2 gives "Info".
    EXPECT_EQ(Boxes()[0].Caption, c.language == 1 ? "Hinweis" : "Info");
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
    // The totals the message counts stay readable in the console.
    EXPECT_TRUE(GetChanload->Console->isVisible());
    // The console text is printed with each check, so a failure shows what the tool wrote.
    const QString console = GetChanload->Console->Text();
    EXPECT_TRUE(console.contains("Total:   3")) << console.toStdString();
    EXPECT_TRUE(console.contains(c.failedLine)) << console.toStdString();
    EXPECT_TRUE(console.contains(c.unknownLine)) << console.toStdString();
    // An upload never changes the window's cells or its mark.
    EXPECT_EQ(Cells(window), cells);
    EXPECT_EQ(window->Tag, 0);
    EXPECT_TRUE(WorkingFiles().isEmpty());
    EXPECT_TRUE(FrameForm->MDIClient->isEnabled());
    // The window is closed so each case starts with one window. ProcessEvents lets the close
    // finish.
    window->close();
    ProcessEvents();
  }
}

TEST(UploadTotals, AreReadFromTheLastTotalsChanloadPrinted) {
  // A progress line ends in a carriage return and has no separate totals lines, so on its own it
  // yields no totals.
  const std::string progress = "Total:3 / Added:1 / Failed:2\r";
  const struct {
    const char* what;
    QString text;
    std::optional<TUploadTotals> totals;
  } cases[] = {
      {"totals after the progress line",
       "receiver connected, baudrate: 38400\n" + QString(60, ' ') +
           "\nTotal:   12\nAdded:   7\nFailed:  2\nUnknown: 3\n",
       TUploadTotals{12, 2, 3}},
      {"an aborted upload",
       "Total:   5\nAdded:   1\nFailed:  0\nUnknown: 4\nerror (0x0): transfer aborted\n",
       TUploadTotals{5, 0, 4}},
      {"blanks left behind on the line", "Total:   1   \nAdded:   1\nFailed:  0  \nUnknown: 0\n",
       TUploadTotals{1, 0, 0}},
      {"the progress line alone", QString::fromStdString(progress), std::nullopt},
      {"no Unknown line", "Total:   5\nAdded:   5\nFailed:  0\n", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    // NotTaken is Failed plus Unknown. In the first case that is 2 + 3 = 5 of 12.
    const std::optional<TUploadTotals> read = ReadUploadTotals(c.text);
    ASSERT_EQ(read.has_value(), c.totals.has_value()) << c.what;
    // A case that expects no totals has nothing more to compare.
    if (!read) continue;
    EXPECT_EQ(read->Total, c.totals->Total) << c.what;
    EXPECT_EQ(read->Failed, c.totals->Failed) << c.what;
    EXPECT_EQ(read->Unknown, c.totals->Unknown) << c.what;
    EXPECT_EQ(read->NotTaken(), c.totals->Failed + c.totals->Unknown) << c.what;
  }
}

TEST_F(TransferTest, AnUploadDeliversExactlyTheListsLines) {
  TEditForm* window = OpenList(WriteListFile("astra.txt"));
  // Braces in a name must pass through unchanged.
  SetChannel(window->Programmliste, 3, "{Dritter} Kanal");
  window->Tag = 0;
  // The text the writer builds for this window. The loop below splits it at each CRLF; text after
  // the last CRLF would not be counted.
  std::string file;
  ASSERT_EQ(programlist::BuildProgramListText(window->Programmliste->Grid(),
                                              window->R_Programmliste->Grid(), file),
            programlist::WriteResult::Written);
  Lines expected;
  for (size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2) {
    expected.push_back(file.substr(at, end - at));
  }
  const Lines cells = Cells(window);
  Trigger("RS_232");
  bool locked = false;
  // Checks that the window area is locked while chanload runs.
  DuringTheRun([&] { locked = !FrameForm->MDIClient->isEnabled(); });
  Lines received;
  AnswerUpload(&received);
  Upload();
  FinishScript();
  EXPECT_EQ(received, expected);
  // Four lines: the three channels of the file and the one set at row 3.
  EXPECT_EQ(received.size(), 4u);
  EXPECT_TRUE(locked);
  EXPECT_EQ(Cells(window), cells);
  EXPECT_EQ(window->Tag, 0);
  EXPECT_TRUE(Boxes().empty());
  // A successful upload closes the dialog and hides the console.
  EXPECT_FALSE(GetChanload->isVisible());
  EXPECT_FALSE(GetChanload->Console->isVisible());
  EXPECT_TRUE(FrameForm->MDIClient->isEnabled());
  EXPECT_TRUE(WorkingFiles().isEmpty());
}

TEST_F(TransferTest, AnUploadThatFailsSaysSoAndLeavesTheToolsLastLines) {
  TEditForm* window = OpenList(WriteListFile("astra.txt"));
  window->Tag = 0;
  // Port 1 points to a device that does not exist, so chanload fails as soon as it opens the port.
  UsePort(1, PathOf("no-such-tty").toStdString());
  Upload();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Die Liste konnte nicht in den Receiver eingespielt werden! Die Meldung von CHANLOAD "
            "steht in dessen Fenster.");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_TRUE(GetChanload->Console->isVisible());
  // The whole console is the tool's one error line.
  EXPECT_EQ(GetChanload->Console->Text(), "Inititialization of COM-port failed (Error: 0x2)\n");
  EXPECT_EQ(window->Tag, 0);
  EXPECT_TRUE(WorkingFiles().isEmpty());
}

TEST_F(TransferTest, AListTheWriterRefusesIsNeverSent) {
  struct Case {
    int favourites;
    int channels;
    std::string message;
  };
  const Case cases[] = {
      {0, 0, "Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!"},
      {1000, 1000,
       "Es sind mehr als 999 Programme f\xFCr die Benutzerliste selektiert. Bitte w\xE4hlen Sie "
       "weniger aus!"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message);
    app_.ClearRecords();
    // Each case gets a fresh window, so the rows of the previous case do not count.
    TEditForm* window = NewList();
    for (int row = 1; row <= test.channels; ++row) SetChannel(window->Programmliste, row, "K");
    Upload();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, test.message);
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
    EXPECT_FALSE(GetChanload->Console->isVisible());  // chanload never ran
    EXPECT_TRUE(WorkingFiles().isEmpty());
  }
  // Listens for 50 and expects nothing: both refusals came before any byte reached the port.
  receiver_.Listen(50);
  EXPECT_EQ(receiver_.Received(), "");
}

// A row whose line is longer than the receiver takes (a bouquet name of
// 2100 bytes) stops the upload before chanload runs, and the message names
// the list, the row and the column in the user's language.
TEST_F(TransferTest, AListWithALineTooLongForTheReceiverIsNeverSent) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  SetChannel(window->R_Programmliste, 1, "Radio Eins");
  SetChannel(window->R_Programmliste, 4, "Radio Vier");
  // A 2100-byte bouquet name in radio row 4 makes its line longer than 2047.
  window->R_Programmliste->SetCells(programlist::colBouquetName, 4, std::string(2100, 'b'));
  Upload();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "Die Radio-Liste kann nicht in den Receiver eingespielt werden: Zeile 4, Spalte "
            "\"Bouquetname\" ergibt eine Zeile von mehr als 2047 Zeichen, die der Receiver nicht "
            "annimmt. Es wurde nichts gesendet!");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);

  // Switches to English. The second text names the TV list and row 1, which is now too long as
  // well.
  Trigger("Englisch2");
  window->Programmliste->SetCells(programlist::colBouquetName, 1, std::string(2100, 'c'));
  app_.ClearRecords();
  Upload();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text,
            "The TV list cannot be loaded into the receiver: row 1, column \"Bouquetname\" makes "
            "a line longer than 2047 characters, which the receiver does not take. Nothing was "
            "sent!");
  EXPECT_FALSE(GetChanload->Console->isVisible());  // chanload never ran
  EXPECT_TRUE(WorkingFiles().isEmpty());
  // Nothing at all reached the port for either refusal.
  receiver_.Listen(50);
  EXPECT_EQ(receiver_.Received(), "");

  // Shortened to the longest line the receiver takes, the list goes out.
  window->Programmliste->SetCells(programlist::colBouquetName, 1, "Paket A");
  // The line for radio row 4 with its current 2100-byte name. Cutting the name by the line's
  // excess over 2047 brings it to exactly 2047; a 2140-byte line, for example, gives a 2007-byte
  // name.
  const std::string longest = programlist::RecordLine(window->R_Programmliste->Grid(), 4);
  window->R_Programmliste->SetCells(programlist::colBouquetName, 4,
                                    std::string(2100 - (longest.size() - 2047), 'b'));
  ASSERT_EQ(programlist::RecordLine(window->R_Programmliste->Grid(), 4).size(), 2047u);
  Lines received;
  AnswerUpload(&received);
  app_.ClearRecords();
  Upload();
  FinishScript();
  EXPECT_TRUE(Boxes().empty());
  // Three lines: one TV channel and two radio channels, the long one last.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[2], programlist::RecordLine(window->R_Programmliste->Grid(), 4));
}

TEST_F(TransferTest, AMissingToolIsReportedAndNothingElseHappens) {
  TEditForm* window = WindowWithAList();
  const Lines before = Cells(window);
  // Both tools are gone, so each button must only report.
  QFile::remove(PathOf("chandump"));
  QFile::remove(PathOf("chanload"));
  Trigger("RS_232");
  Download();
  // The second message is read in English.
  FrameForm->Language = 2;
  Upload();
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].Text, "Die Varnholtz CHANDUMP.EXE ist nicht vorhanden!");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(Boxes()[1].Text, "The Varnholtz CHANLOAD.EXE does not exist!");
  EXPECT_EQ(Cells(window), before);
  EXPECT_EQ(window->Tag, 0);
  // The dialog stays open after both reports, and neither tool's window appears.
  EXPECT_TRUE(GetChanload->isVisible());
  EXPECT_FALSE(GetChanload->Console->isVisible());
  EXPECT_TRUE(SettingsExist());  // written first all the same
}

TEST_F(TransferTest, WithoutAListWindowTheButtonsDoNothing) {
  Trigger("RS_232");  // hidden menu items still answer to code
  Download();
  Upload();
  // Nothing is shown at all, and no settings are written, because no list window exists.
  EXPECT_TRUE(app_.Shown().empty());
  EXPECT_FALSE(SettingsExist());
  EXPECT_FALSE(GetChanload->Console->isVisible());
}

// The dialog itself: texts of both languages, typed keys, cancel, lifetime.
using TransferDialogTest = EditorFixture;

TEST_F(TransferDialogTest, ShowsTheButtonTextsOfTheLanguageAndKeepsTitleAndLabels) {
  TEditForm* window = NewList();
  EXPECT_FALSE(GetChanload->isVisible());
  // The window's tool button opens the same dialog as the menu item.
  Click(window, "SpeedBtSTB");
  EXPECT_TRUE(GetChanload->isVisible());
  EXPECT_EQ(GetChanload->Button_auslesen->text(), "Liste auslesen");
  EXPECT_EQ(GetChanload->Button_einlesen->text(), "Liste einspielen");
  EXPECT_EQ(GetChanload->Button_abbrechen->text(), "Abbrechen");
  ClickOn(GetChanload->Button_abbrechen);
  EXPECT_FALSE(GetChanload->isVisible());

  // After switching to English the dialog is reopened. Its title and labels stay the same in both
  // languages.
  Trigger("Englisch2");
  Trigger("RS_232");
  EXPECT_EQ(GetChanload->Button_auslesen->text(), "Read");
  EXPECT_EQ(GetChanload->Button_einlesen->text(), "Load");
  EXPECT_EQ(GetChanload->Button_abbrechen->text(), "Cancel");
  EXPECT_EQ(GetChanload->windowTitle(), "STB<=>RS232");
  EXPECT_EQ(GetChanload->Label1->text(), "Receiver");
  EXPECT_EQ(GetChanload->Label2->text(), "Port");
  EXPECT_EQ(GetChanload->Receiver_Typ->itemText(7), "Ostrel  CRYPTOWORKS");
  // Four ports to choose from.
  EXPECT_EQ(GetChanload->Port_COM->count(), 4);
}

TEST_F(TransferDialogTest, TypingIntoTheListsChangesNoChoice) {
  Trigger("RS_232");
  // A choice other than the first is made, so a keystroke that reset the choice would show.
  GetChanload->Receiver_Typ->setCurrentIndex(5);
  for (QComboBox* list : {GetChanload->Receiver_Typ, GetChanload->Port_COM}) {
    const int chosen = list->currentIndex();
    list->setFocus();
    // Typed letters must not pick an entry by its first letter.
    TypeKeys(list, "MC3");
    EXPECT_EQ(list->currentIndex(), chosen) << list->objectName().toStdString();
  }
}

TEST_F(TransferDialogTest, TheWorkingFolderIsPrivateAndGoesWithTheProgram) {
  // The folder is taken from the working file's path.
  const QFileInfo folder(QFileInfo(GetChanload->WorkingFile("temp.txt")).path());
  EXPECT_TRUE(folder.isDir());
  // No read or write bits for group or others.
  EXPECT_EQ(folder.permissions() &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  // The working folder is apart from the test's own folder.
  EXPECT_NE(folder.absoluteFilePath(), QFileInfo(dir_.path()).absoluteFilePath());
  // Destroying the startup forms removes the folder.
  DestroyStartupForms();
  EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath()));
}

}  // namespace
