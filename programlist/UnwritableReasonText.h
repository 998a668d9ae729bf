// UnwritableReasonText: says in the user's language what in a cell keeps a
// list from being saved, so the user knows which fix to make (two blanks in
// a row are invisible on screen).
#pragma once

#include <string>

#include "programlist/ProgramListWriter.h"

namespace programlist {

// The sentence for where.reason (messages 54 to 62) in `language` (1 German,
// 2 English), with the bounds or the allowed texts of where.column filled
// in; the empty text for any other language.
std::string UnwritableReasonText(int language, const UnwritableCell& where);

}  // namespace programlist
