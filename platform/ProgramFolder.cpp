/*
 * Keeps a folder set by SetProgramFolder in a function-local static, slash already added, which
 * ProgramFolder returns instead of the program file's folder while it is non-empty.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

}  // namespace

QString ProgramFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void SetProgramFolder(const QString& folderWithSlash) {
  QString folder = folderWithSlash;
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  FolderOverride() = folder;
}
