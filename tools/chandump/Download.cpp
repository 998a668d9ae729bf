#include "Download.h"

#include "ReceiverProtocol.h"
#include "SerialLink.h"
#include "ToolConsole.h"
#include "ToolOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// Writes one record line with CR LF and flushes it, so that the lines
// written before a failure are complete in the file.
bool WriteRecord(std::FILE* file, const char* line) {
  std::fwrite(line, 1, std::strlen(line), file);
  std::fwrite("\r\n", 1, 2, file);
  return std::fflush(file) == 0 && !std::ferror(file);
}

// Reads record lines up to the stop marker. 0, or the exit code of a failure.
int DownloadRecords(std::FILE* file) {
  unsigned count = 0;
  for (;;) {
    if (ReadLine(RxLine, sizeof RxLine, kLineTimeout) == 0)
      return Fail("timeout or read error: 0x%x\n", static_cast<unsigned>(errno));
    if (std::strstr(RxLine, kDownloadStopMarker) != nullptr) return 0;
    if (!WriteRecord(file, RxLine))
      return Fail("Error: unable to write file (0x%x).\n", static_cast<unsigned>(errno));
    ++count;
    PrintProgress("[%3.3u]\r", count);
  }
}

}  // namespace

int RunChandump(int argc, char** argv) {
  const LinkVariant variant{kWriteTimeoutLimit, false, nullptr, nullptr};
  ToolOptions options;
  int refused =
      TakeCommandLine(argc, argv, ToolCommandLine{'l', kUsageHead, kUsageTail, &variant}, options);
  if (refused != 0) return refused;

  std::FILE* file = options.haveFile ? std::fopen(options.fileName.c_str(), "wb") : nullptr;
  if (file == nullptr) {
    PrintError("Error: unable to open file.\n");
    return 1;
  }
  if (OpenComPort(115200) < 0)
    return Fail("Inititialization of COM-port failed (Error: 0x%x)\n",
                static_cast<unsigned>(errno));

  ConnectRequest request{options.extraOption ? "chandumplist" : "chandumprams",
                         kDownloadStartMarker,
                         ConnectTimeouts{1000, kLineTimeout, kCommandSendTimeout, kLineTimeout},
                         options.rateSwitch, options.ignoreStart};
  if (!ConnectToReceiver(request)) {
    CloseComPort();
    return 1;
  }
  int result = DownloadRecords(file);
  if (result == 0 && options.rateSwitch) {
    SendBytes(kRateResetCommand, std::strlen(kRateResetCommand), -1);
    ReadLine(RxLine, sizeof RxLine, kLineTimeout);
  }
  CloseComPort();
  std::fclose(file);
  return result;
}
