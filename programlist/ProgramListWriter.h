// Temporary stand-in until the program list core lands: writes an empty file.
#pragma once
#include "programlist/CellGrid.h"
#include "programlist/Errors.h"
#include <fstream>
#include <string>
namespace programlist {
enum class WriteResult { Written, NoData, TooManyFavourites };
inline WriteResult WriteProgramList(const std::string& path, const CellGrid&, const CellGrid&) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw EFileError("Cannot create file " + path);
  return WriteResult::Written;
}
}
