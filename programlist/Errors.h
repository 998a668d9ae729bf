// Errors: the exception classes the core lets out to its callers.
//
// They stand in for the platform's exception classes: the editor's exception
// handler shows what() with the application title as caption.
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

// A file could not be created or written; what() names the file and the
// operating system's reason, e.g. "Cannot create file \"/x/y.txt\". No such
// file or directory".
class EFileError : public std::runtime_error {
 public:
  explicit EFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace programlist
