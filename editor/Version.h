// Version: the program's version line, "Quorvandel" and the version number
// the build takes from the CMake project, so the start screen, the about box
// and the help pages never disagree.
#pragma once

#ifndef QUORVANDEL_VERSION
#error "QUORVANDEL_VERSION comes from the build (editor/CMakeLists.txt)"
#endif

// "Quorvandel 1.2" for version 1.2 (Windows-1252 bytes, as every text).
inline constexpr char kVersionLine[] = "Quorvandel " QUORVANDEL_VERSION;
