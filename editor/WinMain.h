// WinMain: the editor's start-up, from the single-instance test to the end of
// the message loop.
//
// A second start finds the running instance, asks it to come to the front,
// tells the user in the stored language that the program already runs and
// ends. The first start marks itself as the running instance, sets the
// application's title and help file, creates the six long-lived forms in their
// fixed order and runs the message loop until the main window has closed. An
// exception that leaves any of this is shown once and ends the program.
#pragma once

// Runs the editor; the arguments reach the forms through the application's
// argument list, not through here. Always returns 0.
int WinMain(int argc, char** argv);
