#pragma once
// The signed update statement "update.dat.sig": what the publisher vouches for
// and until when. The version file "update.dat" keeps its own format; the
// statement beside it names the exact bytes of that file (their SHA-256), the
// version it carries, when the statement was issued, the time after which it
// must no longer be believed, and the size and SHA-256 of every archive the
// client may fetch. It is a short UTF-8 text, one field per line:
//
//   velmora-update-statement 1
//   version-file-sha256 <64 lower-case hex digits>
//   version <n>
//   issued <Unix seconds>
//   not-after <Unix seconds>
//   archive <version> <size in bytes> <64 lower-case hex digits>   (one per archive)
//   signature <Ed25519 signature in Base64>
//
// The signature covers every byte before the "signature" line, newlines
// included, and is made with the update signing key. Lines end in "\n"; no
// field may repeat (archives: no version twice), and nothing follows the
// signature line but its newline. The older form of the file, a detached
// 64-byte signature without a statement, is recognised and refused.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace com {

struct UpdateStatement {
    static constexpr std::string_view FIRST_LINE = "velmora-update-statement 1";
    // A statement is a few hundred bytes; anything larger is refused.
    static constexpr std::size_t MAX_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_ARCHIVES = 512;

    struct Archive {
        std::int32_t version = 0;
        std::uint64_t size = 0;
        std::string sha256{};  // 64 lower-case hex digits
        bool operator==(const Archive&) const = default;
    };

    std::string versionFileSha256{};
    std::int32_t version = 0;
    std::int64_t issued = 0;
    std::int64_t notAfter = 0;
    std::vector<Archive> archives{};

    // The entry of an archive version, or nullptr.
    const Archive* archive(std::int32_t v) const;

    // The signed text without its signature line.
    std::string body() const;
    // The whole file: the body and the signature line made by `sign` over it.
    std::string encode(const std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>& sign) const;

    // Reads a statement file and checks its signature with `publicKey`.
    // Throws platform::FormatError naming what is wrong: not a statement (the
    // older detached signature is named as such), a malformed or repeated
    // field, a bad signature.
    static UpdateStatement open(std::span<const std::uint8_t> file, std::span<const std::uint8_t> publicKey);
    // Reads the fields without checking the signature (tools and fuzzing);
    // `signedPart` and `signature` receive what the signature covers and the
    // signature bytes.
    static UpdateStatement parse(std::span<const std::uint8_t> file, std::string* signedPart = nullptr,
                                 std::vector<std::uint8_t>* signature = nullptr);
};

}  // namespace com
