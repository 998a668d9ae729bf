/*
 * Opens a path only when it names a regular file, and reads it whole or in blocks. Every reader
 * goes through OpenRegularFile, which opens without blocking and then checks the type of the
 * opened descriptor, so the node checked is the node read. Failures come back as an errno value or
 * kNotARegularFile. An exception from the block loop is passed on after the descriptor is closed.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/files/FileErrors.h"
#include "platform/files/SpareBuffers.h"

namespace files {

int OpenRegularFile(const std::string& path, int* reason) {
  int fd;
  do {
    // O_NONBLOCK keeps a FIFO with no writer from holding up the open. An open interrupted by a
    // signal is retried.
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *reason = errno;
    return -1;
  }
  struct stat info {};
  // fstat runs on the open descriptor, not on the path, so a file swapped in after the open cannot
  // slip past the type check.
  if (fstat(fd, &info) != 0) {
    *reason = errno;
  } else if (S_ISDIR(info.st_mode)) {
    *reason = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    *reason = kNotARegularFile;
  } else {
    return fd;
  }
  // Each refusal after a successful open closes the descriptor, so the caller gets -1 and has
  // nothing to close.
  close(fd);
  return -1;
}

int LoadFileBytes(const std::string& path, std::string& bytes) {
  int reason = 0;
  const int fd = OpenRegularFile(path, &reason);
  if (fd < 0) return reason;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    // An EINTR read is retried. Any other error stops the loop, and what was already appended
    // stays in bytes.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      reason = errno;
      break;
    }
  }
  close(fd);
  return reason;
}

namespace {

// One block as ReadFileBlocks reads it; not zeroed first: read() fills what
// is used, and zeroing a block per call would cost as much as a sizeable part
// of reading a list.
struct ReadBlock {
  ReadBlock() : bytes(new char[kReadBlockBytes]) {}
  char* get() const { return bytes.get(); }
  std::unique_ptr<char[]> bytes;
};

}  // namespace

int ReadFileBlocks(const std::string& path,
                   const std::function<bool(std::string_view block, uint64_t fileSize)>& onBlock) {
  int reason = 0;
  const int fd = OpenRegularFile(path, &reason);
  if (fd < 0) return reason;
  struct stat info {};
  // This size is taken at open and passed unchanged with every block. It is 0 when fstat fails.
  const uint64_t size = fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  // Kept for the next read when done (SpareBuffers).
  std::unique_ptr<ReadBlock> buffer;
  try {
    // Take runs inside the try so that the catch still closes fd if it throws; buffer is null
    // then, and nothing is given back.
    buffer = SpareBuffers<ReadBlock, 1>::Take();
    for (;;) {
      const ssize_t got = read(fd, buffer->get(), kReadBlockBytes);
      if (got > 0) {
        if (!onBlock(std::string_view(buffer->get(), static_cast<size_t>(got)), size)) break;
      } else if (got == 0) {
        break;
      } else if (errno != EINTR) {
        reason = errno;
        break;
      }
    }
  } catch (...) {
    close(fd);
    // The buffer is returned before rethrowing, so an exception from onBlock does not cost the
    // next read its spare buffer.
    if (buffer) SpareBuffers<ReadBlock, 1>::GiveBack(std::move(buffer), kReadBlockBytes);
    throw;
  }
  close(fd);
  SpareBuffers<ReadBlock, 1>::GiveBack(std::move(buffer), kReadBlockBytes);
  return reason;
}

int CheckFileReadable(const std::string& path) {
  int reason = 0;
  const int fd = OpenRegularFile(path, &reason);
  if (fd >= 0) close(fd);
  return reason;
}

}  // namespace files
