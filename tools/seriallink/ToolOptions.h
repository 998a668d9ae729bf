// Command-line scanning shared by both tools: options first, each "-" and
// one letter, -p and -b with a number after them, then the file name, which
// ends the scan. Anything malformed asks for the usage text.
#pragma once

#include <cstdint>
#include <string>

struct ToolOptions {
    uint32_t portNumber = 1;
    int32_t baudRate = 38400;
    bool rateForced = false;  // -f or -s seen: a later -b is skipped
    bool rateSwitch = false;  // -x
    bool ignoreStart = false; // -i
    bool extraOption = false; // the tool's own letter: -l (chandump) or -t (chanload)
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
ScanResult ScanToolOptions(int argc, const char* const* argv, char extraLetter, ToolOptions& options);

// The leading decimal digits of `text` as a number, saturating; 0 when there
// are none.
uint32_t LeadingNumber(const char* text);
