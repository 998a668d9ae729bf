// TextLines: loading a text file and splitting it into lines, as the program
// list reader takes its input.
//
// Only a regular file is loaded: a FIFO would keep the reader waiting for a
// writer, a device like /dev/zero would never end, and neither is a list.
// Bytes are kept exactly as they stand (Windows-1252, no conversion). Lines
// end at CR LF, a lone CR or a lone LF; a last line without a line end counts
// too, but a line end at the very end adds no empty line. A NUL byte ends the
// text: nothing after it is looked at.
#pragma once

#include <string>
#include <vector>

namespace programlist {

// Reads the whole file at `path` into *bytes and returns 0; returns why it
// could not (an errno value, EISDIR for a folder, kNotARegularFile of
// Errors.h for anything else that is no regular file) and leaves *bytes
// unspecified. Never waits for a writer and never reads past a regular
// file's end.
int LoadFileBytes(const std::string& path, std::string& bytes);

// Opens the file at `path` for reading, without waiting for a writer, if it
// is a regular file: the descriptor, or -1 with *reason set as LoadFileBytes
// gives it.
int OpenRegularFile(const std::string& path, int* reason);

// Whether the file at `path` could be loaded: 0, or the reason LoadFileBytes
// would give, found without reading the content.
int CheckFileReadable(const std::string& path);

// Splits `text` into its lines as described above, line ends removed.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace programlist
