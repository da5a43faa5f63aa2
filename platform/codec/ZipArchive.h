#pragma once
// Read-only ZIP archive over a buffer in memory (libzip underneath).
//
// Entries are listed in the order of the central directory. Names are returned
// exactly as stored (raw bytes, no re-encoding and no path clean-up): callers
// that turn names into paths must reject unsafe ones themselves. Stored and
// deflated entries can be read; an entry whose declared size is above the
// caller's cap throws RangeError before anything is inflated. A broken archive
// or entry throws FormatError.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace platform {

struct ZipEntry {
    std::string name;        // raw name as stored in the central directory
    std::uint64_t size = 0;  // declared uncompressed size
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    bool stored = false;  // true: stored, false: deflated
    bool directory() const { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }
};

class ZipArchive {
public:
    // Default cap on the uncompressed size of one entry.
    static constexpr std::uint64_t kDefaultEntryCap = 256u << 20;

    // Parses the central directory of `bytes`. Throws FormatError when the
    // buffer is not a readable ZIP archive or holds an entry that is
    // encrypted or uses a method other than store or deflate.
    explicit ZipArchive(ByteArray bytes);
    explicit ZipArchive(std::vector<std::uint8_t> bytes);
    ~ZipArchive();
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::size_t size() const { return entries_.size(); }
    const std::vector<ZipEntry>& entries() const { return entries_; }
    const ZipEntry& entry(std::size_t index) const;

    // Index of the entry whose raw name equals `name` byte for byte (the
    // first one when an archive repeats a name).
    std::optional<std::size_t> find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }

    // The uncompressed bytes of an entry, at position 0. Throws RangeError for
    // a bad index or an entry above `maxSize`, FormatError for a corrupt entry
    // (bad data, wrong CRC, size other than declared).
    ByteArray read(std::size_t index, std::uint64_t maxSize = kDefaultEntryCap) const;
    // The same by exact name; nothing when no entry has that name.
    std::optional<ByteArray> read(std::string_view name, std::uint64_t maxSize = kDefaultEntryCap) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<ZipEntry> entries_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName_;
};

}  // namespace platform
