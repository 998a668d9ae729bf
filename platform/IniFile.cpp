#include "platform/IniFile.h"

#include "platform/IniText.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QSaveFile>

#include <optional>
#include <stdexcept>

namespace {

// The whole file as bytes; the empty text when it is missing, nullopt when it
// exists but cannot be read.
std::optional<std::string> ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (file.exists()) return std::nullopt;
    return std::string();
  }
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The file's text for reading values: an unreadable file reads as empty.
std::string ReadAll(const QString& path) {
  return ReadFile(path).value_or(std::string());
}

// Replaces the file's contents in one step, so a failed write leaves the old
// file whole; falls back to writing in place where the folder is read-only
// but the file is not.
bool WriteAll(const QString& path, const std::string& text) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

TIniFile::TIniFile(const QString& path) : path_(path) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  return ini::FindValue(ReadAll(path_), section, key).value_or(def);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  // A file that exists but cannot be read is not replaced by one holding a single key.
  const auto text = ReadFile(path_);
  if (!text || !WriteAll(path_, ini::SetValue(*text, section, key, value))) {
    throw std::runtime_error("Unable to write to " + QStringToAnsi(path_));
  }
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const auto value = ini::FindValue(ReadAll(path_), section, key);
  if (!value) return def;
  return ini::ParseInteger(*value).value_or(def);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}
