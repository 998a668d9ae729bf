// TIniFile: a settings file of sections and key=value lines, as the Windows
// profile functions read and write it.
//
// The object only remembers the path: every read opens the file afresh and
// every write changes it on disk at once, so two objects on the same path
// always agree. The file keeps CR LF lines, "[Section]" headers and key=value
// lines, so Windows programs can read it too (the parsing rules are in
// IniText.h). Sections, keys and values are Windows-1252 bytes.
//
// A settings file is small: only a regular file of at most kMaxIniFileBytes
// is read, opened so that it cannot block, and anything else (a folder, a
// FIFO, a device, a link to one, a file grown huge) reads as empty and is
// never replaced by a write. ReadProblem says why a file is not read.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

// The most a settings file may hold.
constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// The write error of TIniFile: "Unable to write to <path>". Cause() says why
// the file was not written: it exists but is not read (Reason() then says
// why, as TIniFile::ReadProblem does), it would have held more than
// kMaxIniFileBytes, which a later read would refuse, or its replacement
// failed. Reason() is 0 for the last two.
class EIniWriteError : public std::runtime_error {
 public:
  enum class TCause { FileNotRead, TooLarge, NotReplaced };

  EIniWriteError(const std::string& message, TCause cause, int reason = 0)
      : std::runtime_error(message), cause_(cause), reason_(reason) {}
  TCause Cause() const { return cause_; }
  int Reason() const { return reason_; }

 private:
  TCause cause_;
  int reason_;
};

// One value to write: key in section.
struct TIniEntry {
  std::string Section;
  std::string Key;
  std::string Value;
};

class TIniFile {
 public:
  explicit TIniFile(const QString& path);

  // The value of key in section; def when the file, the section or the key is
  // missing (an empty value gives the empty text).
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const;

  // Sets key in section to value and writes the file; creates the file when
  // it does not exist. Throws EIniWriteError when the file cannot be written,
  // exists but is not read (ReadProblem) or would grow beyond
  // kMaxIniFileBytes; the file then stays as it was.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Sets every entry, in order, and writes the file once: the file is
  // replaced in one step (programlist/FileReplace), so a reader or another
  // writer finds it as it was before or after, never half written. Throws as
  // WriteString.
  void WriteEntries(const std::vector<TIniEntry>& entries);

  // Why the file is not read: 0 when it is read or does not exist (it then
  // reads as empty); else an errno value (EACCES, EISDIR, ...),
  // files::kNotARegularFile for a device, a FIFO or a socket, or EFBIG
  // for a file of more than kMaxIniFileBytes.
  int ReadProblem() const;

  // The value of key in section read as a decimal or 0x-hexadecimal integer;
  // def when it is missing or no such number.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;

  // Writes value in decimal, as WriteString does.
  void WriteInteger(const std::string& section, const std::string& key, int value);

  const QString& FileName() const { return path_; }

 private:
  QString path_;
};
