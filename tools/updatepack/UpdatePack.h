#pragma once
// Building blocks of the update packer: a small ZIP writer (stored or
// deflated entries, names written exactly as given), the entries of an update
// archive taken from a source folder, detached Ed25519 signatures, and the
// development key pair.
//
// An update archive for version v holds the files of its source folder under
// names relative to the storage mirror with "\" between components, followed
// by "resource\update.dat" carrying version v. It is published as
// "resource<v>.zip" with the signature "resource<v>.zip.sig" (64 raw bytes).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace updatepack {

using Bytes = std::vector<std::uint8_t>;

struct ArchiveEntry {
    std::string name;  // raw name as written to the archive
    Bytes data;
    bool deflate = true;
};

// A complete ZIP archive of the entries, in the given order.
Bytes writeZip(const std::vector<ArchiveEntry>& entries);

// The files below `folder` (sorted, recursively), named by their relative
// path with "\" between components. Throws std::runtime_error on I/O errors.
std::vector<ArchiveEntry> folderEntries(const std::filesystem::path& folder);

// The entries of the archive for `version`: the folder's files followed by
// the version file "resource\update.dat".
std::vector<ArchiveEntry> archiveEntries(const std::filesystem::path& folder, std::int32_t version,
                                         std::string_view date);

// The archive file name of a version ("resource12.zip").
std::string archiveName(std::int32_t version);

Bytes sign(const Bytes& privateSeed, const Bytes& message);

// The signed update statement of a published folder (see
// client/com/version/UpdateStatement.h): the digest and version of its
// "update.dat" and the size and digest of every "resource<v>.zip" in it,
// issued at `issued` (Unix seconds) and valid for `validSeconds`. Throws
// std::runtime_error when update.dat is missing or unreadable.
std::string makeStatement(const std::filesystem::path& folder, std::int64_t issued, std::int64_t validSeconds,
                          const Bytes& privateSeed);

// The development key pair in `dir`: "signing.key" (the private seed in
// Base64, readable by the owner only) and "signing.pub" (the public key in
// Base64). An existing pair is kept, so rebuilds sign with the same key; a
// key file is never overwritten: a missing public file is derived from the
// private key, and a public file without its private key is an error
// (std::runtime_error). Returns the private seed.
Bytes ensureKeyPair(const std::filesystem::path& dir);
Bytes readBase64File(const std::filesystem::path& file);

void writeFile(const std::filesystem::path& file, const Bytes& bytes);
// Creates a file that must not exist yet (0600 when `ownerOnly`, else 0644).
void writeNewFile(const std::filesystem::path& file, const Bytes& bytes, bool ownerOnly);

}  // namespace updatepack
