// The PC side of the receiver's line protocol that both tools share: the
// texts, the rate switch, the connect phase and the upload line with its
// checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern const char kDownloadStartMarker[];
extern const char kDownloadStopMarker[];
extern const char kUploadStartMarker[];
extern const char kRateResetCommand[];

// Per-byte time-outs of the connect phase, which differ between the tools.
struct ConnectTimeouts {
  int rateCommandSend;
  int rateAnswer;
  int commandSend;
  int startLine;
};

struct ConnectRequest {
  const char* command;      // "chandumprams", "chandumplist" or "chanloadrams"
  const char* startMarker;  // the line that must contain it opens the transfer
  ConnectTimeouts timeouts;
  bool rateSwitch;   // -x
  bool ignoreStart;  // -i
};

// Switches the receiver and then the port to BaudRate: sends "baudrate%d\n"
// at the port's current rate, sets the port's rate and reads the answer line
// into RxLine. E_FAIL when the port or the send failed; else 0 when the answer
// begins with "S_OK:", 1 otherwise (no answer included).
int32_t SetReceiverBaudrate(int sendTimeoutMs, int answerTimeoutMs);

// Runs the connect phase on the open port and prints "connecting..." and
// then either the "receiver connected" line (true) or the error line (false;
// the caller closes the port and ends with exit code 1). After a stop request
// it gives up without an error line, which is the caller's to print.
bool ConnectToReceiver(const ConnectRequest& request);

// Sum of the bytes of `text` from 0x21 to 0x7F.
uint32_t LineChecksum(const char* text, std::size_t length);

// The upload line of a record text: the text, a blank, the checksum
// right-aligned in 8 columns, LF. Written into TxLine (the text is cut to fit);
// returns its length.
std::size_t FormatUploadLine(const std::string& text);
