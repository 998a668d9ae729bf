/*
 * Turns a reason code into text: strerror, or a fixed text for kNotARegularFile.
 */
#include "platform/files/FileErrors.h"

#include <cstring>

namespace files {

std::string FileReasonText(int reason) {
  if (reason == kNotARegularFile) return "Not a regular file";
  return std::strerror(reason);
}

}  // namespace files
