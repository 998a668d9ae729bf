// Win1252: the one converter between the core's byte strings and Qt's text.
//
// Every text of the program (cells, messages, captions, paths in the settings
// file) is kept as Windows-1252 bytes; Qt wants Unicode. The conversion happens
// only where a text crosses into or out of a Qt widget or file name, here.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control characters of the same value, as Windows does,
// so that any byte string survives the round trip unchanged.
#pragma once

#include <QString>

#include <string>

// Converts Windows-1252 bytes to Unicode; never fails, every byte has a character.
QString AnsiToQString(const std::string& bytes);

// Converts Unicode to Windows-1252 bytes; a character the code page cannot hold
// (a surrogate pair counts as one character) becomes '?'.
std::string QStringToAnsi(const QString& text);
