// Command-line scanning shared by both tools: options first, each "-" and
// one letter, -p and -b with a number after them, then the file name, which
// ends the scan. Anything malformed asks for the usage text.
#pragma once

#include <cstdint>
#include <string>

struct ToolOptions {
  uint32_t portNumber = 1;
  int32_t baudRate = 38400;
  bool rateForced = false;   // -f or -s seen: a later -b is skipped
  bool rateSwitch = false;   // -x
  bool ignoreStart = false;  // -i
  bool extraOption = false;  // the tool's own letter: -l (chandump) or -t (chanload)
  bool haveFile = false;
  std::string fileName;
};

enum class ScanResult {
  Ok,               // options taken; haveFile tells whether a file name came
  Usage,            // show the usage text
  InvalidPort,      // -p with 0 or no number
  InvalidBaudrate,  // -b with 0 or no number
};

// Scans argv[1..argc-1] into `options`. `extraLetter` is the one option
// letter the tool adds to p, b, f, s, x and i.
ScanResult ScanToolOptions(int argc, const char* const* argv, char extraLetter,
                           ToolOptions& options);

// Prints what a scan that did not end well asks for: the "invalid port" or
// "invalid baudrate" line on standard error, or the usage text made of the
// tool's `head` lines, the option lines both tools share and its `tail`
// lines (each list ends with a null). Returns the exit code, 1.
int ReportScanFailure(ScanResult result, const char* const* head, const char* const* tail);

struct LinkVariant;

// What a tool's command line differs in: its own option letter, its usage
// text around the shared option lines, and its link variant.
struct ToolCommandLine {
  char extraLetter;
  const char* const* usageHead;
  const char* const* usageTail;
  const LinkVariant* variant;
};

// Scans the command line; when it is fine, sets PortNumber, BaudRate and the
// link variant from it and returns 0, else reports the failure and returns
// the exit code, 1.
int TakeCommandLine(int argc, const char* const* argv, const ToolCommandLine& tool,
                    ToolOptions& options);

// The leading decimal digits of `text` as a number, saturating; 0 when there
// are none.
uint32_t LeadingNumber(const char* text);
