// chandump's flow: options, output file, port, connect, the download loop and
// the closing rate reset. Every failure prints one line on standard error (a
// refused output file a second one saying why) and ends with exit code 1.
#pragma once

// Runs chandump with its command line; returns the exit code.
int RunChandump(int argc, char** argv);
