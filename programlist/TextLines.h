// TextLines: loading a text file and splitting it into lines, as the program
// list reader takes its input.
//
// Bytes are kept exactly as they stand (Windows-1252, no conversion). Lines
// end at CR LF, a lone CR or a lone LF; a last line without a line end counts
// too, but a line end at the very end adds no empty line. A NUL byte ends the
// text: nothing after it is looked at.
#pragma once

#include <string>
#include <vector>

namespace programlist {

// Reads the whole file at `path` into *bytes and returns true; returns false
// (and leaves *bytes unspecified) when the file cannot be opened or read.
bool LoadFileBytes(const std::string& path, std::string& bytes);

// Splits `text` into its lines as described above, line ends removed.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace programlist
