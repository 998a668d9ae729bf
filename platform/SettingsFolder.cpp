#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>

QString UserSettingsFolder(const QString& program) {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the rule says.
  QString base = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QLatin1Char('/') + program + QLatin1Char('/');
}
