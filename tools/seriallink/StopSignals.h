// Ending a tool cleanly when the user or the system asks it to stop.
//
// SIGINT (Ctrl+C in the tool's console), SIGTERM and SIGHUP (the console
// closed) would end the process at once and leave the port marked for
// exclusive use, so the next run could not open it. Instead the handler only
// notes the signal and makes a pipe readable; the tool's main thread gives
// that pipe to the link layer as its cancel descriptor, so a read, a write or
// the pause before an opening stops at once, and the tool then releases and
// closes the port and ends the way it ends after a failure.
#pragma once

// Installs the handlers and makes the main thread's link operations give up
// when a signal came. Call once, on the main thread, before the port is
// opened. 0, or -1 with errno set.
int CatchStopSignals();

// Whether SIGINT, SIGTERM or SIGHUP came since CatchStopSignals.
bool StopRequested();

// Lets the main thread use the port again after a stop was requested, for
// the closing words a tool still owes the receiver; a further signal stops
// those too. StopRequested stays true.
void AllowClosingAfterStop();

// Prints on standard error that the transfer was interrupted. Returns the
// exit code, 1.
int ReportInterrupted();
