#include "programlist/TextLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "programlist/Errors.h"
#include "programlist/SpareBuffers.h"

namespace programlist {

int OpenRegularFile(const std::string& path, int* reason) {
  int fd;
  do {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *reason = errno;
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    *reason = errno;
  } else if (S_ISDIR(info.st_mode)) {
    *reason = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    *reason = kNotARegularFile;
  } else {
    return fd;
  }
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
  const uint64_t size = fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  // Kept for the next read when done (SpareBuffers).
  std::unique_ptr<ReadBlock> buffer;
  try {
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
    if (buffer) SpareBuffers<ReadBlock, 1>::GiveBack(std::move(buffer), kReadBlockBytes);
    throw;
  }
  close(fd);
  SpareBuffers<ReadBlock, 1>::GiveBack(std::move(buffer), kReadBlockBytes);
  return reason;
}

void LineSplitter::Carry(std::string_view part) {
  pending_ = true;
  if (overlong_) return;
  for (const char c : part) {
    if (c == ' ' && !carry_.empty() && carry_.back() == ' ') continue;
    carry_ += c;
  }
  if (carry_.size() > maxLineBytes_) {
    overlong_ = true;
    carry_.clear();
    carry_.shrink_to_fit();
  }
}

int CheckFileReadable(const std::string& path) {
  int reason = 0;
  const int fd = OpenRegularFile(path, &reason);
  if (fd >= 0) close(fd);
  return reason;
}

std::vector<std::string> SplitLines(const std::string& text) {
  const size_t end = std::min(text.find('\0'), text.size());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < end) {
    size_t stop = start;
    while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
    lines.emplace_back(text, start, stop - start);
    if (stop == end) break;
    const bool crlf = text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n';
    start = stop + (crlf ? 2 : 1);
  }
  return lines;
}

}  // namespace programlist
