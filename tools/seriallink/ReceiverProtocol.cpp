/*
 * Drives the receiver's text protocol over the SerialLink globals, exchanging lines through TxLine
 * and RxLine. ConnectToReceiver combines the rate switch and the command with its start line into
 * the connect phase, with one retry. FormatUploadLine builds each upload line with its
 * LineChecksum.
 */
#include "ReceiverProtocol.h"

#include "PortDevice.h"
#include "SerialLink.h"
#include "StopSignals.h"
#include "ToolConsole.h"

#include <cstdio>
#include <cstring>

const char kDownloadStartMarker[] = "### start dumping program list ###";
const char kDownloadStopMarker[] = "### stop dumping program list ###";
const char kUploadStartMarker[] = "### start loading program list ###";
const char kRateResetCommand[] = "baudratereset";

int32_t SetReceiverBaudrate(int sendTimeoutMs, int answerTimeoutMs) {
  if (ReadPortSettings(PortHandle) < 0) return E_FAIL;
  // Sent at the port's current rate. The port switches only after the whole command is out, and
  // the answer is read at the new rate.
  int length = std::snprintf(TxLine, sizeof TxLine, "baudrate%d\n", BaudRate);
  if (SendBytes(TxLine, static_cast<std::size_t>(length), sendTimeoutMs) == 0) return E_FAIL;
  if (SetPortBaudrate() < 0) return E_FAIL;
  // A missing or wrong answer gives 1, not E_FAIL, so ConnectToReceiver goes on to the command.
  if (ReadLine(RxLine, sizeof RxLine, answerTimeoutMs) == 0) return 1;
  return std::strncmp(RxLine, "S_OK:", 5) == 0 ? 0 : 1;
}

namespace {

// Sends the command and reads the answer line. True when both worked and the
// line holds the start marker; a failed send still reads the line.
bool SendCommandAndReadStart(const ConnectRequest& request, bool announce) {
  bool sent =
      SendBytes(request.command, std::strlen(request.command), request.timeouts.commandSend) != 0;
  if (announce) PrintProgress("connecting...");
  bool read = ReadLine(RxLine, sizeof RxLine, request.timeouts.startLine) != 0;
  return sent && read && std::strstr(RxLine, request.startMarker) != nullptr;
}

// A stop request is no fault of the receiver's: the caller reports it.
bool CannotConnect() {
  if (!StopRequested()) PrintError("\rCan't connect to receiver (invalid response or timeout).\n");
  return false;
}

}  // namespace

bool ConnectToReceiver(const ConnectRequest& request) {
  if (request.rateSwitch) {
    if (SetReceiverBaudrate(request.timeouts.rateCommandSend, request.timeouts.rateAnswer) < 0) {
      if (!StopRequested())
        PrintError("\rCan't connect to receiver over serial port %u.\n", PortNumber);
      return false;
    }
  } else {
    SetPortBaudrate();
  }
  bool connected = SendCommandAndReadStart(request, true);
  if (StopRequested()) return false;
  // With -i a missing start marker is ignored. With -x the rate is applied again and the command
  // sent once more, this time without the connecting message.
  if (!connected && !request.ignoreStart) {
    if (!request.rateSwitch) return CannotConnect();
    SetPortBaudrate();
    if (!SendCommandAndReadStart(request, false)) return CannotConnect();
  }
  PrintProgress("\rreceiver connected, baudrate: %d%s\n", BaudRate,
                request.ignoreStart ? ", ignore response" : "");
  return true;
}

uint32_t LineChecksum(const char* text, std::size_t length) {
  uint32_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    // Blank and control bytes do not count: "ab c" sums to 97 + 98 + 99 = 294.
    if (byte >= 0x21 && byte <= 0x7F) sum += byte;
  }
  return sum;
}

std::size_t FormatUploadLine(const std::string& text) {
  constexpr std::size_t kTailRoom = 1 + 10 + 1 + 1;  // blank, digits, LF, NUL
  std::size_t length = text.size();
  // Cuts the text so that the blank, up to ten digits, LF and NUL always fit. The checksum covers
  // only the kept part.
  if (length > sizeof TxLine - kTailRoom) length = sizeof TxLine - kTailRoom;
  std::memcpy(TxLine, text.data(), length);
  // Example: "ab c" gets a blank, "     294" and LF, a tail of 10 bytes, for a line of 14 bytes in
  // all.
  int tail = std::snprintf(TxLine + length, sizeof TxLine - length, " %8u\n",
                           static_cast<unsigned>(LineChecksum(text.data(), length)));
  return length + static_cast<std::size_t>(tail);
}
