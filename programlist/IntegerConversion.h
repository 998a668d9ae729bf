// Temporary stand-in until the program list core lands.
#pragma once
#include <cstdint>
#include <string>
namespace programlist {
inline bool TryStrToInt(const std::string& s, int32_t& v) {
  try { size_t n = 0; long long x = std::stoll(s, &n, 10); if (n != s.size()) return false; v = static_cast<int32_t>(x); return true; } catch (...) { return false; }
}
}
