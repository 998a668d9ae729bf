// TIniFile: a settings file of sections and key=value lines, as the Windows
// profile functions read and write it.
//
// The object only remembers the path: every read opens the file afresh and
// every write changes it on disk at once, so two objects on the same path
// always agree. The file keeps CR LF lines, "[Section]" headers and key=value
// lines, so Windows programs can read it too (the parsing rules are in
// IniText.h). Sections, keys and values are Windows-1252 bytes.
#pragma once

#include <QString>

#include <string>

class TIniFile {
 public:
  explicit TIniFile(const QString& path);

  // The value of key in section; def when the file, the section or the key is
  // missing (an empty value gives the empty text).
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const;

  // Sets key in section to value and writes the file; creates the file when
  // it does not exist. Throws std::runtime_error "Unable to write to <path>"
  // when the file cannot be written; the file then stays as it was.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // The value of key in section read as a decimal or 0x-hexadecimal integer;
  // def when it is missing or no such number.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;

  // Writes value in decimal, as WriteString does.
  void WriteInteger(const std::string& section, const std::string& key, int value);

  const QString& FileName() const { return path_; }

 private:
  QString path_;
};
