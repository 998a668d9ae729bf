// SettingsFile: the settings the editor keeps between runs, in the ini file
// "Quorvandel.ini" in the user's settings folder ($XDG_CONFIG_HOME/Quorvandel/,
// by default ~/.config/Quorvandel/), created by the first write.
//
// Four things are kept: the four recent list files, the receiver type and the
// port of the transfer dialog, and the language. Each routine opens the file,
// does its work and lets go of it; the forms are reached through their global
// pointers, which must be set. Integers are written in decimal and read in
// decimal or 0x-hex; a missing key or a value that is no number reads as its
// default (recent files "", receiver type and port 0, language 1). Recent
// files are kept as the file system names them, so that a name no code page
// can spell comes back as it was.
#pragma once

#include <QString>

class TIniFile;

// The settings file's path.
QString SettingsFilePath();

// The language the settings file holds: 2 for English, and 1 (German) for
// 1 and for every other value, a missing or non-numeric one included, so
// that a hand-edited number never leaves the program without texts.
int StoredLanguage(const TIniFile& ini);

// Writes all seven values in the order D1..D4, Receiver/Typ, COM-Port/Typ,
// Sprache/Sprache, in one replacement of the file, creating the folder and
// the file if needed. Needs FrameForm
// and GetChanload. Never throws: a file that cannot be written is reported in
// a message box, the first time only while the writes keep failing, and the
// caller goes on (a settings file must never keep the user from saving a
// list, closing a window or leaving the program). A file that is not read
// (see LoadSettings) is left as it is, and a file that would grow beyond the
// bound the next start reads is not written; the message says why. Returns
// whether the file was written.
bool SaveSettings();

// Reads the recent files and the language into FrameForm; without the file
// they become "" and 1. Receiver type and port are not read here. A settings
// file that is not read (no regular file, more than 1 MB, unreadable: see
// TIniFile) gives the same defaults, and the user is told so and why, in
// German, the language then in effect.
void LoadSettings();

// Selects the stored receiver type and port in GetChanload's two lists
// (index 0 without the file or with one that is not read); an index outside a
// list leaves it without a selection.
void LoadTransferSettings();
