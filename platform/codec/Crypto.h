#pragma once
// Cryptographic helpers over OpenSSL 3: digests, AES, Base64, Ed25519 and
// secure random bytes. All functions are stateless; failures throw
// RangeError (wrong key, IV or signature sizes) or FormatError (bad padding,
// failed authentication, undecodable Base64).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

struct Ed25519KeyPair {
    Bytes publicKey;   // 32 bytes
    Bytes privateKey;  // the 32-byte seed
};

class Crypto {
public:
    // The bytes of a text, unchanged (for feeding UTF-8 text to the helpers).
    static ByteSpan bytesOf(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    // --- digests ---------------------------------------------------------------
    static Bytes md5(ByteSpan data);
    static std::string md5Hex(ByteSpan data);  // 32 lower-case hex digits
    static std::string md5Hex(std::string_view text) { return md5Hex(bytesOf(text)); }
    static Bytes sha256(ByteSpan data);
    static std::string sha256Hex(ByteSpan data);
    static std::string sha256Hex(std::string_view text) { return sha256Hex(bytesOf(text)); }
    static std::string toHex(ByteSpan data);

    // --- AES in CBC mode with PKCS#5 padding -----------------------------------
    // The key length selects the variant: 16, 24 or 32 bytes (AES-128/192/256).
    // The IV is 16 bytes. Encrypting always pads (a whole block when the input
    // is already a multiple of 16); decrypting checks and strips the padding.
    static Bytes aesCbcEncrypt(ByteSpan key, ByteSpan iv, ByteSpan plain);
    static Bytes aesCbcDecrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher);

    // --- AES-256-GCM -----------------------------------------------------------
    // Key 32 bytes, nonce 12 bytes. The result is the cipher text followed by
    // the 16-byte tag; decrypting throws FormatError when the tag does not
    // match (wrong key, altered data or associated data).
    static constexpr std::size_t kGcmNonceSize = 12;
    static constexpr std::size_t kGcmTagSize = 16;
    static Bytes aesGcmEncrypt(ByteSpan key, ByteSpan nonce, ByteSpan plain, ByteSpan associated = {});
    static Bytes aesGcmDecrypt(ByteSpan key, ByteSpan nonce, ByteSpan sealed, ByteSpan associated = {});

    // --- Base64 (standard alphabet, "=" padding, no line breaks) --------------
    static std::string base64Encode(ByteSpan data);
    static std::string base64Encode(std::string_view text) { return base64Encode(bytesOf(text)); }
    // Strict: the length must be a multiple of 4 and every character from the
    // alphabet, with at most two "=" at the end.
    static Bytes base64Decode(std::string_view text);

    // --- Ed25519 ---------------------------------------------------------------
    // Public key 32 bytes, signature 64 bytes. Returns false for a signature
    // that does not verify; throws RangeError for keys or signatures of the
    // wrong size.
    static bool ed25519Verify(ByteSpan publicKey, ByteSpan message, ByteSpan signature);
    // Signing and key generation, for build tools and tests.
    static Bytes ed25519Sign(ByteSpan privateKey, ByteSpan message);
    static Bytes ed25519PublicKey(ByteSpan privateKey);
    static Ed25519KeyPair ed25519Generate();

    // --- randomness ------------------------------------------------------------
    static Bytes randomBytes(std::size_t count);
};

}  // namespace platform
