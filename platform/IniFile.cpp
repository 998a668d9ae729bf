#include "platform/IniFile.h"

#include "platform/IniText.h"
#include "platform/Win1252.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileReplace.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace {

// Why the node st describes is not read as a settings file; 0 when it is.
int NodeProblem(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return files::kNotARegularFile;
  if (st.st_size > kMaxIniFileBytes) return EFBIG;
  return 0;
}

// Reads the whole file into *text (empty when it does not exist). 0, or why
// the file is not read (see TIniFile::ReadProblem).
int ReadFile(const QString& path, std::string* text) {
  text->clear();
  const QByteArray name = QFile::encodeName(path);
  // Looked at before it is opened, so that no device is ever opened; opened
  // without blocking, in case a FIFO was put there in between.
  struct stat st {};
  if (stat(name.constData(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (const int problem = NodeProblem(st)) return problem;
  int fd = -1;
  do {
    fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == ENOENT ? 0 : errno;
  int problem = fstat(fd, &st) != 0 ? errno : NodeProblem(st);
  // A file that grows while it is read is still only read up to the bound.
  char buffer[16384];
  while (problem == 0) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) problem = errno;
    if (got <= 0) break;
    text->append(buffer, static_cast<size_t>(got));
    if (static_cast<qint64>(text->size()) > kMaxIniFileBytes) problem = EFBIG;
  }
  close(fd);
  if (problem != 0) text->clear();
  return problem;
}

// The file's text for reading values: a file that is not read reads as empty.
std::string ReadAll(const QString& path) {
  std::string text;
  ReadFile(path, &text);
  return text;
}

}  // namespace

TIniFile::TIniFile(const QString& path) : path_(path) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  return ini::FindValue(ReadAll(path_), section, key).value_or(def);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  WriteEntries({{section, key, value}});
}

void TIniFile::WriteEntries(const std::vector<TIniEntry>& entries) {
  // A file that exists but is not read is not replaced by one holding only
  // these keys.
  std::string text;
  const std::string error = "Unable to write to " + QStringToAnsi(path_);
  if (const int problem = ReadFile(path_, &text)) {
    throw EIniWriteError(error, EIniWriteError::TCause::FileNotRead, problem);
  }
  for (const TIniEntry& entry : entries) {
    text = ini::SetValue(text, entry.Section, entry.Key, entry.Value);
  }
  // Written with CR LF, a file read with LF lines grows: it must still be
  // one that the next start reads.
  if (static_cast<qint64>(text.size()) > kMaxIniFileBytes) {
    throw EIniWriteError(error, EIniWriteError::TCause::TooLarge);
  }
  try {
    files::ReplaceFileContents(QFile::encodeName(path_).toStdString(), text);
  } catch (const files::EFileError&) {
    throw EIniWriteError(error, EIniWriteError::TCause::NotReplaced);
  }
}

int TIniFile::ReadProblem() const {
  std::string text;
  return ReadFile(path_, &text);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const auto value = ini::FindValue(ReadAll(path_), section, key);
  if (!value) return def;
  return ini::ParseInteger(*value).value_or(def);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}
