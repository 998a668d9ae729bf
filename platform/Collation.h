// Collation: the order in which the user's language sorts texts.
//
// Texts are Windows-1252 bytes and are compared as the user's locale orders
// words, with letter case ignored: "a" and "A" weigh alike and "\xE4" stands
// with "a", not after "z". Digits are characters like any other, so "100"
// comes before "20". The C (POSIX) locale has no collation of its own; there
// the neutral order serves instead of a comparison of character codes.
#pragma once

#include <string>
#include <vector>

// The indexes of texts in ascending order (the first text's index first).
// Texts that compare equal keep their order.
std::vector<size_t> CollationOrder(const std::vector<std::string>& texts);
