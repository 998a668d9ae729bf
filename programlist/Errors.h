// Temporary stand-in until the program list core lands.
#pragma once
#include <stdexcept>
namespace programlist {
struct EConvertError : std::runtime_error { using std::runtime_error::runtime_error; };
struct EFileError : std::runtime_error { using std::runtime_error::runtime_error; };
}
