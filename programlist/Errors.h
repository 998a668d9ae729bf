// Errors: the exception the core's conversions let out to their callers.
//
// It stands in for the platform's conversion exception class: the editor's
// exception handler shows what() with the application title as caption.
#pragma once

#include <stdexcept>
#include <string>

namespace programlist {

// A text that should be a whole number is none, e.g. "'abc' is not a valid
// integer value".
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace programlist
