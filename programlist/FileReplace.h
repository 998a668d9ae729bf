// FileReplace: saving a file so that a failed save never costs the old one.
//
// The new content goes into a temporary file beside the target and is flushed
// to the disk; only then is it renamed over the target, which the file system
// does in one step. Until that step the old file stays as it was, so a full
// disk or an I/O error part way leaves the user's previous save intact.
#pragma once

#include <string>

namespace programlist {

// Makes the file at `path` hold exactly `bytes`, creating it if need be.
// An existing file keeps its permission bits; a symbolic link at `path` is
// followed, so its target is replaced. Throws EFileError naming `path` and the
// system's reason when the file cannot be created or written (a missing
// folder, no write permission on the file or its folder, a full disk); the
// file at `path` is then untouched and no temporary file is left behind.
void ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace programlist
