/*
 * Packs a resource folder into a byte-for-byte reproducible zip archive, and writes a signed
 * statement that lists a folder of such archives by version, size and SHA-256. folderEntries
 * gathers the files, archiveEntries swaps in a freshly encoded version file, and writeZip turns
 * the list into bytes that writeFile can store. makeStatement works later on the finished output:
 * it expects update.dat and the numbered archives on disk already, and signs with the seed that
 * ensureKeyPair returns. Failed reads and writes are reported by throwing std::runtime_error.
 */
#include "tools/updatepack/UpdatePack.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "client/com/version/UpdateStatement.h"
#include "client/com/version/VersionFile.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Zlib.h"

namespace updatepack {
namespace {

// Little-endian, as zip requires; bits above the low 16 are dropped.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// The low half goes first, so 0x04034b50 comes out as the bytes 50 4b 03 04, the "PK" mark of a
// local header.
void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// 1980-01-01 00:00, so archives are byte for byte reproducible.
constexpr std::uint32_t kDosTime = 0;
// Packed as years since 1980 from bit 9, month from bit 5 and day from bit 0; 0, 1 and 1 give 33.
// Month and day count from 1, so an all-zero date would not be valid.
constexpr std::uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;

}  // namespace

// Builds the archive in one pass: each entry's local header and data go to `out` while its
// directory record collects in `central`, which is appended at the end. Sizes and offsets are held
// in 32 bits, name lengths and the entry count in 16. An empty list gives just the 22-byte end
// record.
Bytes writeZip(const std::vector<ArchiveEntry>& entries) {
    Bytes out;
    Bytes central;
    for (const auto& e : entries) {
        std::uint32_t crc = static_cast<std::uint32_t>(crc32(0L, e.data.data(), static_cast<uInt>(e.data.size())));
        // Zip wants the bare deflate stream without zlib's header and trailer; the checksum above
        // is of the unpacked bytes in either case.
        Bytes packed = e.deflate ? platform::Zlib::deflate(e.data, platform::ZlibFormat::Raw) : e.data;
        std::uint32_t method = e.deflate ? 8 : 0;
        // Taken before the header is written, because the directory record must point at the
        // header's first byte.
        std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        // Local file header.
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, method);
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, crc);
        put32(out, static_cast<std::uint32_t>(packed.size()));
        put32(out, static_cast<std::uint32_t>(e.data.size()));
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        putText(out, e.name);
        out.insert(out.end(), packed.begin(), packed.end());
        // Central directory record.
        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, method);
        put16(central, kDosTime);
        put16(central, kDosDate);
        put32(central, crc);
        put32(central, static_cast<std::uint32_t>(packed.size()));
        put32(central, static_cast<std::uint32_t>(e.data.size()));
        put16(central, static_cast<std::uint32_t>(e.name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        putText(central, e.name);
    }
    // Must be read before the directory is appended, since the end record stores where the
    // directory starts.
    std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count appears twice: entries on this disk and entries in total, equal in a single-part
    // archive.
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

std::vector<ArchiveEntry> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (item.is_regular_file()) files.push_back(item.path());
    // Directory iteration has no specified order; sorting keeps the archive the same for the same
    // files.
    std::sort(files.begin(), files.end());
    std::vector<ArchiveEntry> entries;
    for (const auto& file : files) {
        std::string name;
        // Joins the path parts below the folder with backslashes on every platform:
        // resource/a/b.png becomes resource\a\b.png.
        for (const auto& part : std::filesystem::relative(file, folder)) {
            if (!name.empty()) name += '\\';
            name += part.string();
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entries.push_back({name, std::move(data), true});
    }
    return entries;
}

std::vector<ArchiveEntry> archiveEntries(const std::filesystem::path& folder, std::int32_t version,
                                         std::string_view date) {
    std::vector<ArchiveEntry> entries = folderEntries(folder);
    // An update.dat already in the folder is dropped, so the archive holds only the one encoded
    // below for this version.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const ArchiveEntry& e) { return e.name == "resource\\update.dat"; }),
                  entries.end());
    entries.push_back({"resource\\update.dat", com::VersionFile::encode(version, date).release(), false});
    return entries;
}

std::string archiveName(std::int32_t version) { return "resource" + std::to_string(version) + ".zip"; }

Bytes sign(const Bytes& privateSeed, const Bytes& message) {
    return platform::Crypto::ed25519Sign(privateSeed, message);
}

std::string makeStatement(const std::filesystem::path& folder, std::int64_t issued, std::int64_t validSeconds,
                          const Bytes& privateSeed) {
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The hash and the version number are both taken from this one read, so they describe the same
    // bytes.
    const Bytes versionFile = read(folder / "update.dat");
    com::UpdateStatement s;
    s.versionFileSha256 = platform::Crypto::sha256Hex(versionFile);
    s.version = com::VersionFile::decode(platform::ByteArray(versionFile)).version;
    s.issued = issued;
    s.notAfter = issued + validSeconds;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || !name.starts_with("resource") || !name.ends_with(".zip")) continue;
        // Cuts the 8 characters of "resource" and the 4 of ".zip": resource12.zip has 14, leaving
        // 2, "12". The two affixes cannot overlap, so the length is at least 12 here and the
        // subtraction cannot wrap; plain resource.zip leaves nothing and is skipped.
        const std::string digits = name.substr(8, name.size() - 12);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const Bytes zip = read(e.path());
        s.archives.push_back({std::stoi(digits), zip.size(), platform::Crypto::sha256Hex(zip)});
    }
    // Ordered by number, so 9 comes before 10, whatever order the directory was listed in.
    std::sort(s.archives.begin(), s.archives.end(), [](const auto& a, const auto& b) { return a.version < b.version; });
    return s.encode(
        [&](std::span<const std::uint8_t> body) { return sign(privateSeed, Bytes(body.begin(), body.end())); });
}

void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

Bytes readBase64File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return platform::Crypto::base64Decode(text);
}

// Returns the existing private key when there is one, and makes a new pair only when both files
// are absent.
Bytes ensureKeyPair(const std::filesystem::path& dir) {
    auto keyFile = dir / "signing.key";
    auto pubFile = dir / "signing.pub";
    const bool haveKey = std::filesystem::exists(keyFile);
    const bool havePub = std::filesystem::exists(pubFile);
    if (haveKey) {
        Bytes seed = readBase64File(keyFile);
        if (!havePub) {
            // The public half follows from the private one; the key stays.
            std::string pub = platform::Crypto::base64Encode(platform::Crypto::ed25519PublicKey(seed)) + "\n";
            writeNewFile(pubFile, Bytes(pub.begin(), pub.end()), false);
        }
        return seed;
    }
    // A new pair would not match the public key already present, so this stops instead of
    // generating one.
    if (havePub)
        throw std::runtime_error(pubFile.string() + " exists without its private key " + keyFile.string() +
                                 "; restore the key or remove both");
    std::filesystem::create_directories(dir);
    auto pair = platform::Crypto::ed25519Generate();
    std::string priv = platform::Crypto::base64Encode(pair.privateKey) + "\n";
    std::string pub = platform::Crypto::base64Encode(pair.publicKey) + "\n";
    // The private key goes first: if the second write fails, the next run finds the key and
    // derives the public half from it.
    writeNewFile(keyFile, Bytes(priv.begin(), priv.end()), true);
    writeNewFile(pubFile, Bytes(pub.begin(), pub.end()), false);
    return pair.privateKey;
}

void writeNewFile(const std::filesystem::path& file, const Bytes& bytes, bool ownerOnly) {
    // O_EXCL: an existing file (or a link in its place) is never replaced.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + file.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so the loop continues from `done`; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            throw std::runtime_error("cannot write " + file.string() + ": " + reason);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
}

}  // namespace updatepack
