// Checks an input file before anything of it goes to the receiver: chanload
// run by hand with the wrong file (a binary, a text, a damaged list) must not
// fill the receiver with records it cannot use.
#pragma once

#include <cstddef>
#include <string>

// The number (from 1) of the first line of `bytes` that is neither empty nor
// a channel line the program list reader accepts; 0 when there is none.
// Lines are cut as the upload cuts them: LF ends a line and CR bytes are
// dropped wherever they stand, so the check sees what would be sent. A line
// holding a NUL byte is never a channel line.
std::size_t FirstBadLine(const std::string& bytes);
