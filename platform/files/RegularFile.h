// RegularFile: reading a regular file, whole or block by block.
//
// Only a regular file is read: a FIFO would keep the reader waiting for a
// writer, a device like /dev/zero would never end, and neither holds a
// document. Bytes are kept exactly as they stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace files {

// Reads the whole file at `path` into *bytes and returns 0; returns why it
// could not (an errno value, EISDIR for a folder, kNotARegularFile of
// FileErrors.h for anything else that is no regular file) and leaves *bytes
// unspecified. Never waits for a writer and never reads past a regular
// file's end.
int LoadFileBytes(const std::string& path, std::string& bytes);

// Opens the file at `path` for reading, without waiting for a writer, if it
// is a regular file: the descriptor, or -1 with *reason set as LoadFileBytes
// gives it.
int OpenRegularFile(const std::string& path, int* reason);

// Whether the file at `path` could be loaded: 0, or the reason LoadFileBytes
// would give, found without reading the content.
int CheckFileReadable(const std::string& path);

// Bytes handed over at a time by ReadFileBlocks.
constexpr size_t kReadBlockBytes = 256 * 1024;

// Reads the regular file at `path` from its start in blocks of at most
// kReadBlockBytes and hands each to onBlock with the file's size as it was
// when opened, until the end or until onBlock returns false. Returns 0, or
// why the file could not be opened or read to that point (as LoadFileBytes).
int ReadFileBlocks(const std::string& path,
                   const std::function<bool(std::string_view block, uint64_t fileSize)>& onBlock);

}  // namespace files
