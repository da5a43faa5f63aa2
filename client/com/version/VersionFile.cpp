/*
 * Reads and writes the version file; the two directions mirror each other field by field, so a
 * change to one needs the same change in the other.
 */
#include "client/com/version/VersionFile.h"

#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"

namespace com {

VersionFile VersionFile::decode(const platform::ByteArray& file) {
    platform::ByteArray plain(platform::Zlib::inflate(file.span(), kMaxInflated));
    plain.setEndian(platform::Endian::Big);
    VersionFile out;
    out.version = plain.readInt();
    std::int32_t n = plain.readInt();
    // Checked before the cast below, where -1 would become a huge unsigned count.
    if (n < 0) throw platform::FormatError("update.dat: negative date length");
    out.date = plain.readUTFBytes(static_cast<std::size_t>(n));
    return out;
}

platform::ByteArray VersionFile::encode(std::int32_t version, std::string_view date) {
    platform::ByteArray plain;
    plain.setEndian(platform::Endian::Big);
    plain.writeInt(version);
    // The count is in bytes, not characters.
    plain.writeInt(static_cast<std::int32_t>(date.size()));
    plain.writeUTFBytes(date);
    return platform::ByteArray(platform::Zlib::deflate(plain.span()));
}

}  // namespace com
