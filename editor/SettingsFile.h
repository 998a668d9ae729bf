// SettingsFile: the settings the editor keeps between runs, in the ini file
// "Quorvandel.ini" beside the program.
//
// Four things are kept: the four recent list files, the receiver type and the
// port of the transfer dialog, and the language. Each routine opens the file,
// does its work and lets go of it; the forms are reached through their global
// pointers, which must be set. Integers are written in decimal and read in
// decimal or 0x-hex; a missing key or a value that is no number reads as its
// default (recent files "", receiver type and port 0, language 1).
#pragma once

#include <QString>

// The settings file's path: the program folder followed by "Quorvandel.ini".
QString SettingsFilePath();

// Writes all seven values in the order D1..D4, Receiver/Typ, COM-Port/Typ,
// Sprache/Sprache, creating the file if needed. Needs FrameForm and
// GetChanload. Throws std::runtime_error "Unable to write to <path>" at the
// first value that cannot be written; the values before it are written.
void SaveSettings();

// Reads the recent files and the language into FrameForm; without the file
// they become "" and 1. Receiver type and port are not read here.
void LoadSettings();

// Selects the stored receiver type and port in GetChanload's two lists
// (index 0 without the file); an index outside a list leaves it without a
// selection.
void LoadTransferSettings();
