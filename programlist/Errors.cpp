/*
 * Turns a file failure's reason into text, errno values through strerror.
 */
#include "programlist/Errors.h"

#include <cstring>

namespace programlist {

std::string FileReasonText(int reason) {
  if (reason == kNotARegularFile) return "Not a regular file";
  return std::strerror(reason);
}

}  // namespace programlist
