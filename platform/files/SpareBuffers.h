// SpareBuffers: working memory that a read leaves to the next read on the
// same thread.
//
// Reading list after list would otherwise take fresh memory from the system
// for every read, fault its pages in and hand it back, which costs as much as
// a good part of the read itself. A read takes a spare buffer (a new one when
// none is kept, as for a read that runs while another one holds the spares)
// and gives it back when done. A buffer that grew past kMaxSpareBytes is
// freed instead, so that what an unusual file needed does not stay.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace files {

constexpr size_t kMaxSpareBytes = 4 * 1024 * 1024;

// Up to Count buffers of type Buffer (default-constructible) kept per thread.
template <class Buffer, size_t Count>
class SpareBuffers {
 public:
  // A kept buffer, as the last read left it, or a new one.
  static std::unique_ptr<Buffer> Take() {
    for (std::unique_ptr<Buffer>& kept : Kept()) {
      if (kept) return std::move(kept);
    }
    return std::make_unique<Buffer>();
  }

  // Keeps buffer, which holds `bytes` bytes of memory, for the next read
  // unless that is more than kMaxSpareBytes or Count buffers are kept.
  static void GiveBack(std::unique_ptr<Buffer> buffer, size_t bytes) {
    if (bytes > kMaxSpareBytes) return;
    for (std::unique_ptr<Buffer>& kept : Kept()) {
      if (!kept) {
        kept = std::move(buffer);
        return;
      }
    }
  }

 private:
  static std::array<std::unique_ptr<Buffer>, Count>& Kept() {
    thread_local std::array<std::unique_ptr<Buffer>, Count> kept;
    return kept;
  }
};

}  // namespace files
