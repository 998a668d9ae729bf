// ProgramFolder: the folder the editor keeps its own files in.
//
// The settings file, the help files and the two transfer tools lie beside the
// program file, so everything that looks for them asks here. Tests point the
// folder at a private temporary directory, so that parallel test programs
// never share a settings file.
#pragma once

#include <QString>

// The folder of the running program file with a trailing '/', or the folder
// set by SetProgramFolder. Needs a QCoreApplication unless a folder was set.
QString ProgramFolder();

// Makes ProgramFolder return folderWithSlash from now on (a '/' is added when
// it lacks one); an empty text returns to the program file's folder.
void SetProgramFolder(const QString& folderWithSlash);
