// Serial link layer shared by chandump and chanload.
//
// The port is a tty opened non-blocking and for exclusive use. Every byte is
// its own operation with its own time-out: a read polls for the byte, a write
// polls for room, writes the byte and then waits for the output queue to
// empty, all within the one time-out. The link state is a handful of
// per-process globals, as both tools are plain functions over them.
//
// The two tools differ in three points (write time-out limit, TAB handling,
// what happens around a reopening); each tool states its variant once with
// SetLinkVariant before the first call.
//
// Results: set-up functions give 0 or E_FAIL; SendBytes and ReadLine give 1 or
// 0. On failure errno holds the cause (the platform's "last error").
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);

constexpr std::size_t kRxLineSize = 2048;
// Large enough for chanload's longest upload line: 2047 characters of text,
// a blank and 8 digits, LF and the terminator.
constexpr std::size_t kTxLineSize = 2064;

extern int PortHandle;  // file descriptor of the open port, -1 while closed
extern uint32_t PortNumber;
extern int32_t BaudRate;
extern char RxLine[kRxLineSize];
extern char TxLine[kTxLineSize];

struct LinkVariant {
  // SendBytes fails once the count of consecutive write time-outs is above this.
  unsigned timeoutLimit = 5;
  // ReadLine stores TAB bytes (chanload) or drops them (chandump).
  bool keepTab = false;
  // Called before a reopening inside SendBytes; may be null.
  void (*beforeReopen)() = nullptr;
  // Called after a successful reopening; a negative result fails the send.
  int32_t (*afterReopen)() = nullptr;
};

// Makes `variant` the behaviour of every later SendBytes and ReadLine.
void SetLinkVariant(const LinkVariant& variant);

// Closes the port if it is open, waits 500 ms, opens port PortNumber and sets
// it up raw 8N1 with RTS/CTS at `baudRate`. 0, or E_FAIL with the port closed
// and errno set by the failing step (ECANCELED when the calling thread's
// cancel descriptor fired during the wait).
int32_t OpenComPort(int32_t baudRate);

// Applies BaudRate to the open port. 0, or E_FAIL with errno set.
int32_t SetPortBaudrate();

// Sends `length` bytes, each within `timeoutMs` (-1: no limit). A time-out
// reopens the port and writes the byte again; after more consecutive
// time-outs than the variant's limit the call fails. 1, or 0 with errno set
// and the output queue purged (ECANCELED after the calling thread's cancel
// descriptor became readable).
int SendBytes(const char* buffer, std::size_t length, int timeoutMs);

// Reads one line into `buffer` (at most capacity - 1 bytes, NUL-terminated),
// each byte within `timeoutMs`. CR is skipped, LF ends the line, TAB is kept
// or dropped as the variant says. 1, or 0 with the input queue purged and the
// partial line lost (errno ETIMEDOUT after a time-out, ECANCELED after the
// calling thread's cancel descriptor became readable). When `stored` is not
// null it receives the count of bytes stored, which tells a NUL byte inside
// the line from its end, and a full buffer (capacity - 1: the line goes on,
// its LF not read yet) from a shorter line. When `byteBudget` is not null,
// every byte read (CR, TAB and LF too) is taken from it, and a line whose
// end does not come before it runs out gives 0 with errno EMSGSIZE.
int ReadLine(char* buffer, std::size_t capacity, int timeoutMs, std::size_t* stored = nullptr,
             std::size_t* byteBudget = nullptr);

// Purges the port's input, output or both queues (TCIFLUSH, TCOFLUSH, TCIOFLUSH).
void PurgePort(int queues);

// Closes the port (releasing its exclusive use) if it is open.
void CloseComPort();

// Makes ReadLine, SendBytes and the pause of OpenComPort on the calling thread
// give up as soon as `fd` is readable; -1 turns that off. Lets a thread that
// must stop be woken at once: the RX thread when it is retired, a tool's main
// thread when it is told to end.
void SetCancelFd(int fd);
