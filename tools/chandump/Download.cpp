#include "Download.h"

#include "OutputFile.h"
#include "ReceiverProtocol.h"
#include "SerialLink.h"
#include "StopSignals.h"
#include "ToolConsole.h"
#include "ToolOptions.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const kUsageHead[] = {
    "downloads program list from satellite receiver via serial port.",
    "Usage:  chandump.exe [-p port] [-b baudrate] [-c] [-f] [-s] filename",
    nullptr,
};

const char* const kUsageTail[] = {
    "           filename     file where to store program list",
    nullptr,
};

constexpr int kCommandSendTimeout = 1000;
constexpr int kLineTimeout = 3000;
constexpr unsigned kWriteTimeoutLimit = 5;

int Fail(const char* format, unsigned value) {
  PrintError(format, value);
  CloseComPort();
  return 1;
}

// Why the output file was refused, as the second error line says it: the
// system's reason, in plain words where the file's or its folder's
// permissions are the cause.
void PrintRefusal(const std::string& name, int reason) {
  struct stat info {};
  const bool there = stat(name.c_str(), &info) == 0;
  const bool missing = !there && errno == ENOENT;
  if (reason == EISDIR) {
    PrintError("Error: the file is a folder.\n");
  } else if ((reason == EACCES || reason == EPERM) && there) {
    PrintError("Error: this user may not write the file.\n");
  } else if ((reason == EACCES || reason == EPERM) && missing) {
    PrintError("Error: the folder takes no new file from this user.\n");
  } else {
    PrintError("Error: %s.\n", std::strerror(reason));
  }
}

// The longest record line the protocol carries: an upload sends at most
// 2047 characters of record text, and RxLine holds just that.
constexpr std::size_t kLongestRecord = kRxLineSize - 1;
// Far more record lines than a receiver holds (1999 TV and 1999 radio
// channels): a receiver that never sends its stop marker must not make the
// tool write for ever.
constexpr unsigned kMaxRecords = 10000;

// The bytes one line may take on the wire, the CR and TAB bytes that are
// dropped included: a receiver that sends them without end must not keep the
// tool reading, and no record needs that many.
constexpr std::size_t kMaxLineBytes = 4 * kLongestRecord;

enum class ListLine { Read, Failed, Invalid };

// What a read that gave nothing means: a line that ran past its bytes is no
// record; anything else is a failed read.
ListLine Unread() {
  return errno == EMSGSIZE ? ListLine::Invalid : ListLine::Failed;
}

// Reads the next line of the list into RxLine and its length into `length`.
// A line holding a NUL byte is no text the receiver sends; one that fills
// RxLine has its LF still to come, and only that LF may follow, or the line
// is longer than any record.
ListLine ReadListLine(std::size_t& length) {
  std::size_t budget = kMaxLineBytes;
  length = 0;
  if (ReadLine(RxLine, sizeof RxLine, kLineTimeout, &length, &budget) == 0) return Unread();
  if (std::memchr(RxLine, '\0', length) != nullptr) return ListLine::Invalid;
  if (length < kLongestRecord) return ListLine::Read;
  char rest[2];
  std::size_t more = 0;
  if (ReadLine(rest, sizeof rest, kLineTimeout, &more, &budget) == 0) return Unread();
  return more == 0 ? ListLine::Read : ListLine::Invalid;
}

// Reads record lines up to the stop marker, and then puts the list in the
// file's place. 0, or the exit code of a failure. A line that is no record
// the protocol allows, or one line too many, ends the download as a line that
// cannot be read does; the file then stays as it was.
int DownloadRecords(OutputFile& file) {
  unsigned count = 0;
  for (;;) {
    std::size_t length = 0;
    const ListLine line = ReadListLine(length);
    if (line == ListLine::Failed) {
      if (StopRequested()) {
        CloseComPort();
        return ReportInterrupted();
      }
      return Fail("timeout or read error: 0x%x\n", static_cast<unsigned>(errno));
    }
    if (line == ListLine::Invalid)
      return Fail("timeout or read error: 0x%x\n", static_cast<unsigned>(EPROTO));
    if (std::strstr(RxLine, kDownloadStopMarker) != nullptr) {
      if (!file.Complete())
        return Fail("Error: unable to write file (0x%x).\n", static_cast<unsigned>(errno));
      return 0;
    }
    if (count == kMaxRecords)
      return Fail("timeout or read error: 0x%x\n", static_cast<unsigned>(EPROTO));
    if (!file.WriteRecord(RxLine, length))
      return Fail("Error: unable to write file (0x%x).\n", static_cast<unsigned>(errno));
    ++count;
    PrintProgress("[%3.3u]\r", count);
  }
}

// With -x the receiver goes back to its own rate. A receiver that holds CTS
// low must not keep the tool waiting for ever: the command has the time-out of
// every other write, and a failure is reported as a failed write.
int ResetReceiverRate() {
  if (SendBytes(kRateResetCommand, std::strlen(kRateResetCommand), kCommandSendTimeout) == 0) {
    if (StopRequested()) return ReportInterrupted();
    PrintError("timeout or write error: 0x%x\n", static_cast<unsigned>(errno));
    return 1;
  }
  ReadLine(RxLine, sizeof RxLine, kLineTimeout);
  return StopRequested() ? ReportInterrupted() : 0;
}

}  // namespace

int RunChandump(int argc, char** argv) {
  const LinkVariant variant{kWriteTimeoutLimit, false, nullptr, nullptr};
  ToolOptions options;
  int refused =
      TakeCommandLine(argc, argv, ToolCommandLine{'l', kUsageHead, kUsageTail, &variant}, options);
  if (refused != 0) return refused;

  OutputFile file;
  if (!options.haveFile) {
    PrintError("Error: unable to open file.\n");
    return 1;
  }
  if (!file.Open(options.fileName)) {
    const int reason = errno;
    PrintError("Error: unable to open file.\n");
    PrintRefusal(options.fileName, reason);
    return 1;
  }
  CatchStopSignals();
  if (OpenComPort(115200) < 0) {
    if (StopRequested()) return ReportInterrupted();
    return Fail("Inititialization of COM-port failed (Error: 0x%x)\n",
                static_cast<unsigned>(errno));
  }

  ConnectRequest request{options.extraOption ? "chandumplist" : "chandumprams",
                         kDownloadStartMarker,
                         ConnectTimeouts{1000, kLineTimeout, kCommandSendTimeout, kLineTimeout},
                         options.rateSwitch, options.ignoreStart};
  if (!ConnectToReceiver(request)) {
    CloseComPort();
    return StopRequested() ? ReportInterrupted() : 1;
  }
  int result = DownloadRecords(file);
  if (result == 0 && options.rateSwitch) result = ResetReceiverRate();
  CloseComPort();
  return result;
}
