#include "Upload.h"

#include "ListFileCheck.h"
#include "ReceiverProtocol.h"
#include "RecordReader.h"
#include "RxThread.h"
#include "SerialLink.h"
#include "StopSignals.h"
#include "ToolConsole.h"
#include "ToolOptions.h"
#include "platform/files/FileErrors.h"
#include "platform/files/RegularFile.h"

#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

uint32_t TotalCount = 0;
uint32_t AddedCount = 0;
uint32_t FailedCount = 0;
uint32_t UnknownCount = 0;

namespace {

const char* const kUsageHead[] = {
    "loads program list into satellite receiver via serial port.",
    "Usage:  chanload.exe [-p port] [-b baudrate] [-f] [-s] [-x] [-i] filename",
    nullptr,
};

const char* const kUsageTail[] = {
    "           -t           toggles horizontal and vertical polarisation",
    "           filename     file containing program list to upload",
    nullptr,
};

constexpr int kByteTimeout = 500;
constexpr int kAnswerTimeout = 500;
constexpr int kRateResetAnswerTimeout = 1000;
constexpr unsigned kWriteTimeoutLimit = 3;
constexpr unsigned kSendsPerRecord = 10;
constexpr uint32_t kUnansweredRunLimit = 3;

// The run of records in a row that got no answer.
struct UnansweredRun {
  int64_t lastIndex = -1;
  uint32_t length = 0;
};

struct UploadState {
  bool aborted = false;
  int abortError = 0;  // errno when the upload was aborted
  UnansweredRun unanswered;
};

// Why a file was refused, as the second error line says it.
void PrintRefusal(const ListFileCheck& check) {
  switch (check.Refused()) {
    case ListFileCheck::Refusal::NulByte:
      PrintError("Error: line %zu holds a NUL byte.\n", check.RefusedLine());
      break;
    case ListFileCheck::Refusal::LongLine:
      PrintError("Error: line %zu is longer than %zu characters.\n", check.RefusedLine(),
                 kMaxRecordText);
      break;
    case ListFileCheck::Refusal::TooManyRecords:
      PrintError("Error: the file holds more than 10000 records.\n");
      break;
    case ListFileCheck::Refusal::NoChannelLine:
      PrintError("Error: no line of the file is a channel line of a program list.\n");
      break;
    case ListFileCheck::Refusal::None:
      break;
  }
}

// Why a file that is no regular file was not opened; nothing for the other
// reasons, which the first error line covers.
void PrintNotRegular(int reason) {
  if (reason == EISDIR) PrintError("Error: the file is a folder.\n");
  if (reason == files::kNotARegularFile)
    PrintError("Error: the file is no regular file but a device, a FIFO or a socket.\n");
}

// Reads the input file, checking it on the way, into `bytes`: what the
// check kept of it. Only a regular file is opened, and without waiting, so
// that a FIFO cannot block the tool and a device cannot feed it for ever; a
// wrong file is not read past the point where it was refused. What is sent
// later is exactly what was checked. False after the error lines were
// printed.
bool LoadInput(const ToolOptions& options, std::string& bytes) {
  int reason = 0;
  const int fd = options.haveFile ? files::OpenRegularFile(options.fileName, &reason) : -1;
  if (fd < 0) {
    PrintError("Error: unable to open file.\n");
    if (options.haveFile) PrintNotRegular(reason);
    return false;
  }
  ListFileCheck check;
  bool read = true;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      if (!check.Take(buffer, static_cast<std::size_t>(got))) break;
    } else if (got == 0) {
      check.Finish();
      break;
    } else if (errno != EINTR) {
      read = false;
      break;
    }
  }
  close(fd);
  if (read && check.Refused() == ListFileCheck::Refusal::None) {
    bytes.swap(check.Text());
    return true;
  }
  PrintError("Error: unable to open file.\n");
  PrintRefusal(check);
  return false;
}

// The checked bytes as a stream to cut record texts from; null for an empty
// file, which holds no record.
std::FILE* OpenRecords(std::string& bytes) {
  if (bytes.empty()) return nullptr;
  return fmemopen(bytes.data(), bytes.size(), "rb");
}

void Abort(UploadState& state, int error) {
  state.aborted = true;
  state.abortError = error;
}

// Counts a record without an answer; a long enough run aborts the upload.
void CountUnanswered(UploadState& state, uint32_t index) {
  ++UnknownCount;
  UnansweredRun& run = state.unanswered;
  if (static_cast<int64_t>(index) == run.lastIndex + 1) {
    if (++run.length > kUnansweredRunLimit) Abort(state, ETIMEDOUT);
  } else {
    run.length = 0;
  }
  run.lastIndex = index;
}

// Sends the upload line in TxLine until the receiver accepts it, refuses it
// ten times or does not answer, and counts the outcome.
void SendRecord(std::size_t length, UploadState& state) {
  for (unsigned sends = 0; sends < kSendsPerRecord; ++sends) {
    AnswerCode.store(kAnswerNone);
    RxEvent->Reset();
    if (SendBytes(TxLine, length, kByteTimeout) == 0) {
      Abort(state, errno);
      return;
    }
    if (!RxEvent->Wait(kAnswerTimeout)) {
      CountUnanswered(state, TotalCount);
      return;
    }
    if (AnswerCode.load() == kAnswerAdded) {
      ++AddedCount;
      return;
    }
    PurgePort(TCOFLUSH);
  }
  ++FailedCount;
}

void UploadRecords(std::FILE* file, bool toggle, UploadState& state) {
  std::string text;
  if (file == nullptr) return;
  while (!state.aborted && !StopRequested() && ReadRecordText(file, toggle, text)) {
    SendRecord(FormatUploadLine(text), state);
    ++TotalCount;
    PrintProgress("Total:%u / Added:%u / Failed:%u\r", TotalCount, AddedCount, FailedCount);
  }
}

void PrintAborted(int error) {
  PrintProgress("error (0x%x): transfer aborted\n", static_cast<unsigned>(error));
}

void PrintTotals(const UploadState& state) {
  PrintProgress("%60s\r", "");
  PrintProgress("Total:   %u\nAdded:   %u\nFailed:  %u\nUnknown: %u\n", TotalCount, AddedCount,
                FailedCount, UnknownCount);
  if (state.aborted && !StopRequested()) PrintAborted(state.abortError);
}

// Sends the closing stop marker, and with -x the rate reset, whatever became
// of the records; after a stop request too, so that the receiver does not
// stay in the middle of an upload (a second request stops these as well).
// A receiver that holds CTS low must not keep the tool waiting for ever: the
// rate reset has the time-out of every other write, and a failure to send it
// is reported as a failed send during the upload is.
void FinishUpload(bool rateSwitch, UploadState& state) {
  if (StopRequested()) AllowClosingAfterStop();
  std::string stop = std::string(kDownloadStopMarker) + "\n";
  SendBytes(stop.data(), stop.size(), kByteTimeout);
  PrintTotals(state);
  if (rateSwitch) {
    if (SendBytes(kRateResetCommand, std::strlen(kRateResetCommand), kByteTimeout) == 0) {
      const int error = errno;
      if (!state.aborted && !StopRequested()) PrintAborted(error);
      Abort(state, error);
      return;
    }
    RxEvent->Wait(kRateResetAnswerTimeout);
  }
}

int FailBeforeTransfer(const char* line) {
  PrintError("%s", line);
  RetireRxThread();
  CloseComPort();
  return 1;
}

// Connects and starts the RX thread. 0, or the exit code of a failure.
int PrepareTransfer(const ToolOptions& options) {
  if (OpenComPort(115200) < 0) {
    if (StopRequested()) return ReportInterrupted();
    PrintError("Inititialization of COM-port failed (Error: 0x%x)\n", static_cast<unsigned>(errno));
    return 1;
  }
  ConnectRequest request{"chanloadrams", kUploadStartMarker,
                         ConnectTimeouts{kByteTimeout, 1000, kByteTimeout, 20000},
                         options.rateSwitch, options.ignoreStart};
  if (!ConnectToReceiver(request)) {
    CloseComPort();
    return StopRequested() ? ReportInterrupted() : 1;
  }
  try {
    RxEvent = std::make_unique<ManualResetEvent>();
  } catch (const std::exception&) {
    return FailBeforeTransfer("no RX synchronisation event created - program aborted\n");
  }
  if (StartRxThread() < 0) return FailBeforeTransfer("no RX thread created - program aborted\n");
  return 0;
}

}  // namespace

int RunChanload(int argc, char** argv) {
  const LinkVariant variant{kWriteTimeoutLimit, true, RetireRxThreadForReopen,
                            RestartRxThreadAfterReopen};
  ToolOptions options;
  int refused =
      TakeCommandLine(argc, argv, ToolCommandLine{'t', kUsageHead, kUsageTail, &variant}, options);
  if (refused != 0) return refused;

  std::string bytes;
  if (!LoadInput(options, bytes)) return 1;
  std::FILE* file = OpenRecords(bytes);
  if (!bytes.empty() && file == nullptr) {
    PrintError("Error: unable to open file.\n");
    return 1;
  }
  CatchStopSignals();
  int prepared = PrepareTransfer(options);
  if (prepared != 0) return prepared;

  UploadState state;
  UploadRecords(file, options.extraOption, state);
  FinishUpload(options.rateSwitch, state);
  RetireRxThread();
  CloseComPort();
  if (file != nullptr) std::fclose(file);
  if (StopRequested()) return ReportInterrupted();
  return state.aborted ? 1 : 0;
}
