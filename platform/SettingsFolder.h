// SettingsFolder: where a Linux desktop program keeps its per-user settings.
//
// The XDG base directory rule: $XDG_CONFIG_HOME when it holds an absolute
// path, else ~/.config, with a folder of the program's own inside. The
// program folder may be read-only (an installed program), so nothing that is
// written goes there. The environment is read at every call, so a test can
// point it at a private folder.
#pragma once

#include <QString>

// The folder for `program`'s settings, with a trailing '/'; it need not exist.
QString UserSettingsFolder(const QString& program);
