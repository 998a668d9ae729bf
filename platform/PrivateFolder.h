// PrivateFolder: folders that only the user can put anything into, for the
// program's instance mark (its lock file and socket).
//
// A name in a folder that other users can write to may be taken by them
// first, so the mark lies in a folder that is the user's own (owned by the
// user, mode 0700): the user's runtime folder $XDG_RUNTIME_DIR where it is
// such a folder, else a folder of the program's own in the user's cache home
// ($XDG_CACHE_HOME, by default ~/.cache), which is made with mode 0700 and
// checked before use. That folder may be a symbolic link of the user's own
// (to a disk with more room, say) in a cache home that only the user can
// change, to a folder of the user's own with mode 0700. What is looked at is
// what was opened, never a path looked up a second time, so nobody can swap
// it in between. The environment is read at every call, so a test can point
// it at a folder of its own.
#pragma once

#include <QString>

// $XDG_RUNTIME_DIR when it is an absolute path of a folder of the user's own
// with mode 0700; else "".
QString UserRuntimeFolder();

// Why the program's folder in the cache home cannot be used.
enum class TPrivateFolderProblem {
  None,
  CannotMake,          // it is missing and cannot be made (Error says why)
  CannotOpen,          // it cannot be opened (Error says why)
  NotAFolder,          // a file, or anything else that is no folder
  OthersFolder,        // a folder of another user's
  OthersLink,          // a symbolic link that is not the user's own
  LinkInSharedFolder,  // a link in a cache home that is not the user's own or others can write to
  LinkToNoFolder,      // a link that leads nowhere or to no folder
  LinkToOthersFolder,  // a link to a folder of another user's
  LinkToOpenFolder,    // a link to a folder of the user's own whose mode is not 0700 (Mode)
};

// The program's folder in the cache home, and whether it can be used.
struct TPrivateFolder {
  QString Path;  // named also when it cannot be used
  TPrivateFolderProblem Problem = TPrivateFolderProblem::None;
  int Error = 0;      // the errno value, for CannotMake and CannotOpen
  unsigned Mode = 0;  // the permission bits of the link's folder, for LinkToOpenFolder

  bool Usable() const { return Problem == TPrivateFolderProblem::None && !Path.isEmpty(); }
};

// The folder `program` inside the user's cache home, made with mode 0700
// (with its missing parents) when missing, or the symbolic link of that name
// described above. A folder of the user's own (not a link) with a wider mode
// is narrowed to 0700 first, as nothing of the program's lies there before
// it checks; a link's folder is left as it is. Anything else, another user's
// included, is used for nothing and never changed: Problem says why.
TPrivateFolder UserPrivateCacheFolder(const QString& program);
