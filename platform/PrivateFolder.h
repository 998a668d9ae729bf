// PrivateFolder: folders that only the user can put anything into, for the
// program's instance mark (its lock file and socket).
//
// A name in a folder that other users can write to may be taken by them
// first, so the mark lies in a folder that is the user's own (not a link,
// owned by the user, mode 0700): the user's runtime folder $XDG_RUNTIME_DIR
// where it is such a folder, else a folder of the program's own in the
// user's cache home ($XDG_CACHE_HOME, by default ~/.cache), which is made
// with mode 0700 and checked before use. The environment is read at every
// call, so a test can point it at a folder of its own.
#pragma once

#include <QString>

// $XDG_RUNTIME_DIR when it is an absolute path of a folder of the user's own
// with mode 0700; else "".
QString UserRuntimeFolder();

// The folder `program` inside the user's cache home, made with mode 0700
// (with its missing parents) when missing; "" when what lies there is not a
// folder of the user's own (a link, another user's folder, a file) or
// cannot be made. A folder of the user's own with a wider mode is narrowed
// to 0700 first, as nothing of the program's lies there before it checks.
QString UserPrivateCacheFolder(const QString& program);
