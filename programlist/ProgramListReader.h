// Temporary stand-in until the program list core lands: reads nothing.
#pragma once
#include "programlist/CellGrid.h"
#include <string>
namespace programlist {
inline void ReadProgramList(const std::string&, CellGrid&, CellGrid&) {}
}
