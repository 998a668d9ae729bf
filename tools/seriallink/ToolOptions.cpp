/*
 * Turns a tool's argv into ToolOptions and, on success, hands the port, baud rate and link variant
 * to the serial link. ScanToolOptions walks the arguments and passes each one-letter option to
 * ApplyOption, which may take the following argument as its number through LeadingNumber. A failed
 * scan goes to ReportScanFailure, which prints an error line or the usage text and yields exit
 * code 1. TakeCommandLine ties these together and writes the link settings only once the scan
 * returned Ok.
 */
#include "ToolOptions.h"

#include "SerialLink.h"
#include "ToolConsole.h"

#include <cstdint>
#include <limits>

// The value is capped at INT32_MAX so that the later cast to int32_t for -b stays positive; for
// example "99999999999" gives 2147483647, and "12abc" gives 12.
uint32_t LeadingNumber(const char* text) {
  constexpr uint64_t kLargest = std::numeric_limits<int32_t>::max();
  uint64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + static_cast<uint64_t>(*text - '0');
    if (value > kLargest) value = kLargest;
  }
  return static_cast<uint32_t>(value);
}

namespace {

// Applies option `letter`; `next` is the argument after it. Returns Ok or the
// reason to stop; sets `consumedNext` when the option took `next`.
ScanResult ApplyOption(char letter, const char* next, char extraLetter, ToolOptions& options,
                       bool& consumedNext) {
  consumedNext = false;
  switch (letter) {
    case 'p':
      consumedNext = true;
      options.portNumber = LeadingNumber(next);
      return options.portNumber == 0 ? ScanResult::InvalidPort : ScanResult::Ok;
    case 'b':
      consumedNext = true;
      // The number after -b is still consumed after -f or -s, so it is not mistaken for the file
      // name.
      if (options.rateForced) return ScanResult::Ok;
      options.baudRate = static_cast<int32_t>(LeadingNumber(next));
      return options.baudRate == 0 ? ScanResult::InvalidBaudrate : ScanResult::Ok;
    case 'f':
      options.baudRate = 115200;
      options.rateForced = true;
      return ScanResult::Ok;
    case 's':
      options.baudRate = 38400;
      options.rateForced = true;
      return ScanResult::Ok;
    case 'x':
      options.rateSwitch = true;
      return ScanResult::Ok;
    case 'i':
      options.ignoreStart = true;
      return ScanResult::Ok;
    default:
      // The listed letters are matched first, so an extraLetter equal to one of them never sets
      // extraOption.
      if (letter != extraLetter) return ScanResult::Usage;
      options.extraOption = true;
      return ScanResult::Ok;
  }
}

}  // namespace

ScanResult ScanToolOptions(int argc, const char* const* argv, char extraLetter,
                           ToolOptions& options) {
  if (argc < 2) return ScanResult::Usage;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (argument[0] != '-') {
      options.fileName = argument;
      options.haveFile = true;
      return ScanResult::Ok;
    }
    // The file name must follow the options, so an option may not be last.
    if (argument[1] == '\0' || argument[2] != '\0' || i + 1 >= argc) return ScanResult::Usage;
    bool consumedNext = false;
    ScanResult result = ApplyOption(argument[1], argv[i + 1], extraLetter, options, consumedNext);
    if (result != ScanResult::Ok) return result;
    // Skips the number the option consumed; if that number was the last argument, the loop ends
    // with Ok and haveFile still false, as in "tool -p 2".
    if (consumedNext) ++i;
  }
  return ScanResult::Ok;
}

namespace {

const char* const kSharedUsage[] = {
    "           -p port      serial port; 1=COM1,2=COM2,... (default COM1)",
    "           -b baudrate  baudrate for serial port (default 38400)",
    "           -f           forces to use 115200 baud (overrides option '-b')",
    "           -s           forces to use 38400 baud (overrides option '-b')",
    "           -x           try to set receiver' baudrate,s too. It is usable",
    "                        for Win95/Win98 First Release with lower baudrates",
    "                        (only supported by newer revisions)",
    "           -i           ignores start response string",
    "                        (no warranty for correct data)",
    nullptr,
};

}  // namespace

int ReportScanFailure(ScanResult result, const char* const* head, const char* const* tail) {
  if (result == ScanResult::InvalidPort) {
    PrintError("invalid port\n");
  } else if (result == ScanResult::InvalidBaudrate) {
    PrintError("invalid baudrate\n");
  } else {
    PrintLines(head);
    PrintLines(kSharedUsage);
    PrintLines(tail);
  }
  return 1;
}

int TakeCommandLine(int argc, const char* const* argv, const ToolCommandLine& tool,
                    ToolOptions& options) {
  ScanResult scan = ScanToolOptions(argc, argv, tool.extraLetter, options);
  if (scan != ScanResult::Ok) return ReportScanFailure(scan, tool.usageHead, tool.usageTail);
  // The globals are written only after an Ok scan; checking haveFile is left to the caller.
  PortNumber = options.portNumber;
  BaudRate = options.baudRate;
  SetLinkVariant(*tool.variant);
  return 0;
}
