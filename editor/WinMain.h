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

#include "platform/PrivateFolder.h"

#include <QString>

#include <string>

// Runs the editor; the arguments reach the forms through the application's
// argument list, not through here. Always returns 0.
int WinMain(int argc, char** argv);

// Everything of WinMain after the Qt application object exists, with the
// single-instance mark instanceName. When that is "" because the program's
// folder for the mark cannot be used, markFolder says which and why, and a
// start that runs tells the user. Uses Application when it is set (a test
// sets it), else an application object of its own. Always returns 0.
int RunQuorvandel(const QString& instanceName, const TPrivateFolder& markFolder = {});

// What a second start tells the user: the German text without a settings
// file (in the user's settings folder, as the running instance keeps it), else
// the text of its Sprache/Sprache value (default 1): German for 1, English
// for 2, the empty text (nothing shown) for any other value.
std::string AlreadyRunningText();

// Creates the six long-lived forms in their order: main window, search,
// transfer, about, sort and properties dialog; the dialogs belong to the main
// window, so they stay with it and leave the program's end to it alone.
void CreateStartupForms();

// Frees the six forms (and with the main window every list window) and clears
// their global pointers.
void DestroyStartupForms();

// Brings the main window to the front, out of the task bar if minimised.
void RaiseMainWindow();
