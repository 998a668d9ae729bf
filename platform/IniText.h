// IniText: the text of an ini file, read and changed the way the Windows
// profile functions do it, without touching a file.
//
// An ini file is a list of lines: "[Section]" opens a section, "key=value"
// sets a key, anything else (comments, blank lines, junk) is kept as it is and
// otherwise ignored. Section and key names are compared without regard to
// case; the first of several equal sections or keys wins. A value read back
// loses the blanks around it and one pair of matching quotes around it, as on
// Windows. Lines end in CR LF when written; LF alone is accepted when read.
// Texts are Windows-1252 bytes throughout. TIniFile wraps these functions
// around the file; tests feed them strings directly.
#pragma once

#include <optional>
#include <string>

namespace ini {

// The value of key in section, or nullopt when the section or the key is missing.
std::optional<std::string> FindValue(const std::string& text, const std::string& section,
                                     const std::string& key);

// The text with key in section set to value: an existing key's line is
// replaced, a new key follows the last key line of its section, and a new
// section is appended at the end. Line breaks inside section, key or value
// would split the line and forge other entries, so each becomes '?'.
std::string SetValue(const std::string& text, const std::string& section, const std::string& key,
                     const std::string& value);

// Reads an integer the way the settings are read: optional sign and decimal
// digits, or "0x"/"0X" and hexadecimal digits, with nothing else around it;
// anything else, and a number outside 32 bits, gives nullopt.
std::optional<int> ParseInteger(const std::string& value);

}  // namespace ini
