// chanload's flow: options, input file, port, connect, RX thread, one upload
// line per record text with its answer, the closing stop marker and totals.
#pragma once

#include <cstdint>

extern uint32_t TotalCount;    // records handled
extern uint32_t AddedCount;    // answered "added!"
extern uint32_t FailedCount;   // refused ten times
extern uint32_t UnknownCount;  // no answer in time

// Runs chanload with its command line; returns the exit code.
int RunChanload(int argc, char** argv);
