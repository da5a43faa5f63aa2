/*
 * Wraps OpenSSL for hashing, AES, Ed25519 and random bytes, and carries its own hex and Base64
 * code. The cipher and signature methods check key and nonce or signature sizes first, then run
 * OpenSSL on a context that lives for that one call. The digests and the CBC pair each funnel into
 * one file-local worker. Nothing carries over between calls except the Base64 reverse table, which
 * is built once and then only read.
 */
#include "platform/codec/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/core/Error.h"

namespace platform {
namespace {

// These deleters let unique_ptr own the OpenSSL handles, so a throw cannot leak them. Freeing a
// cipher context also wipes its key material.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// The EVP update calls and RAND_bytes take lengths as int, so larger sizes are refused, not
// narrowed. The margin leaves room for cipher overhead: the largest accepted input, 2147483583
// bytes, plus a 16-byte block still fits in an int.
int intSize(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max() - 64)) throw RangeError("crypto: input too large");
    return static_cast<int>(n);
}

Bytes digest(const EVP_MD* md, ByteSpan data) {
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1)
        throw FormatError("crypto: digest failed");
    out.resize(len);
    return out;
}

const EVP_CIPHER* cbcCipher(std::size_t keySize) {
    switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw RangeError("crypto: AES key must be 16, 24 or 32 bytes, not " + std::to_string(keySize));
    }
}

// Runs both directions. The size checks must precede the init, because OpenSSL gets bare pointers
// to key and IV and reads as many bytes as the cipher needs.
Bytes cbc(ByteSpan key, ByteSpan iv, ByteSpan input, bool encrypt) {
    const EVP_CIPHER* cipher = cbcCipher(key.size());
    if (iv.size() != 16) throw RangeError("crypto: AES-CBC IV must be 16 bytes");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw FormatError("crypto: AES init failed");
    // Padding is PKCS#7 on 16-byte blocks, which is what PKCS#5 means for AES.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // The spare block holds the padding when encrypting: 16 bytes in give 32 out, and so do 20.
    // Decryption updates need the same headroom.
    Bytes out(input.size() + 16);
    int len = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, input.data(), intSize(input.size())) != 1)
        throw FormatError("crypto: AES failed");
    int tail = 0;
    // Update holds back a partial block and, when decrypting, the last full one, so the output is
    // complete only after this call. It appends right behind the first len bytes.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1)
        throw FormatError(encrypt ? "crypto: AES failed" : "crypto: bad AES-CBC padding or length");
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

// 12 bytes is OpenSSL's default GCM nonce length, so neither direction sets one. Accepting another
// size here would need that extra call.
void checkGcm(ByteSpan key, ByteSpan nonce) {
    if (key.size() != 32) throw RangeError("crypto: AES-256-GCM key must be 32 bytes");
    if (nonce.size() != Crypto::kGcmNonceSize) throw RangeError("crypto: AES-GCM nonce must be 12 bytes");
}

Pkey ed25519Private(ByteSpan privateKey) {
    if (privateKey.size() != 32) throw RangeError("crypto: Ed25519 private key must be 32 bytes");
    Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
    if (!key) throw FormatError("crypto: bad Ed25519 private key");
    return key;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

Bytes Crypto::md5(ByteSpan data) { return digest(EVP_md5(), data); }
Bytes Crypto::sha256(ByteSpan data) { return digest(EVP_sha256(), data); }
std::string Crypto::md5Hex(ByteSpan data) { return toHex(md5(data)); }
std::string Crypto::sha256Hex(ByteSpan data) { return toHex(sha256(data)); }

std::string Crypto::toHex(ByteSpan data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

Bytes Crypto::aesCbcEncrypt(ByteSpan key, ByteSpan iv, ByteSpan plain) { return cbc(key, iv, plain, true); }
Bytes Crypto::aesCbcDecrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher) { return cbc(key, iv, cipher, false); }

// The caller picks the nonce, and it must never repeat under one key, or GCM loses both its
// secrecy and its authentication.
Bytes Crypto::aesGcmEncrypt(ByteSpan key, ByteSpan nonce, ByteSpan plain, ByteSpan associated) {
    checkGcm(key, nonce);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1)
        throw FormatError("crypto: AES-GCM init failed");
    int len = 0;
    // A null output buffer marks the data as associated: authenticated but not encrypted. It must
    // go in before the plain text, and aesGcmDecrypt needs the same bytes.
    if (!associated.empty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, associated.data(), intSize(associated.size())) != 1)
        throw FormatError("crypto: AES-GCM failed");
    Bytes out(plain.size() + kGcmTagSize);
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &len, plain.data(), intSize(plain.size())) != 1)
        throw FormatError("crypto: AES-GCM failed");
    int tail = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1) throw FormatError("crypto: AES-GCM failed");
    const auto written = static_cast<std::size_t>(len + tail);
    // The tag exists only once Final has run. GCM adds no padding, so 5 plain bytes give 5 cipher
    // bytes with the tag at offset 5, 21 bytes in all.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize), out.data() + written) != 1)
        throw FormatError("crypto: AES-GCM tag failed");
    out.resize(written + kGcmTagSize);
    return out;
}

Bytes Crypto::aesGcmDecrypt(ByteSpan key, ByteSpan nonce, ByteSpan sealed, ByteSpan associated) {
    checkGcm(key, nonce);
    if (sealed.size() < kGcmTagSize) throw FormatError("crypto: AES-GCM data shorter than its tag");
    const ByteSpan cipher = sealed.first(sealed.size() - kGcmTagSize);
    Bytes tag(sealed.end() - static_cast<std::ptrdiff_t>(kGcmTagSize), sealed.end());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1)
        throw FormatError("crypto: AES-GCM init failed");
    int len = 0;
    if (!associated.empty() &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, associated.data(), intSize(associated.size())) != 1)
        throw FormatError("crypto: AES-GCM failed");
    Bytes out(cipher.size() + 16);
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &len, cipher.data(), intSize(cipher.size())) != 1)
        throw FormatError("crypto: AES-GCM failed");
    // The expected tag has to be in place before Final, which does the comparison.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) != 1)
        throw FormatError("crypto: AES-GCM tag failed");
    int tail = 0;
    // Until this succeeds the bytes in out are unauthenticated. Throwing drops them, so the caller
    // never sees plain text whose tag failed.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1)
        throw FormatError("crypto: AES-GCM authentication failed");
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

std::string Crypto::base64Encode(ByteSpan data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes form one 24-bit number, cut into four 6-bit indexes from the top: 4D 61 6E
        // gives 19, 22, 5, 46, which is TWFu.
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = data.size() - i;
    if (rest != 0) {
        // One or two left-over bytes are filled up with zero bits: 4D gives TQ== and 4D 61 gives
        // TWE=.
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

Bytes Crypto::base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("base64: length is not a multiple of 4");
    // Maps a character to its 6-bit value, or -1 outside the alphabet, '=' included. Without the
    // unsigned char casts, a byte above 7F could index before the array where char is signed.
    static const auto table = [] {
        std::array<std::int8_t, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
        return t;
    }();
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // An '=' passes only in the padded places of the final group. Elsewhere it reaches the
            // table and is refused, so ==== fails at its first character and AB=C at its third.
            if (c == '=' && last && j >= 4 - padding) {
                v <<= 6;
                continue;
            }
            const std::int8_t d = table[static_cast<unsigned char>(c)];
            if (d < 0) throw FormatError("base64: invalid character");
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // Padding tells how many of the last group's three bytes are filler: TQ== yields only 4D,
        // TWE= yields 4D 61.
        if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

bool Crypto::ed25519Verify(ByteSpan publicKey, ByteSpan message, ByteSpan signature) {
    if (publicKey.size() != 32) throw RangeError("crypto: Ed25519 public key must be 32 bytes");
    if (signature.size() != 64) throw RangeError("crypto: Ed25519 signature must be 64 bytes");
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    if (!key) return false;  // not a point on the curve: nothing verifies against it
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx) throw std::bad_alloc();
    // No digest is named because Ed25519 hashes internally; the message goes in whole through the
    // one-shot call, where only a result of 1 means verified.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

Bytes Crypto::ed25519Sign(ByteSpan privateKey, ByteSpan message) {
    Pkey key = ed25519Private(privateKey);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx) throw std::bad_alloc();
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        throw FormatError("crypto: Ed25519 sign init failed");
    Bytes sig(64);
    std::size_t len = sig.size();
    if (EVP_DigestSign(ctx.get(), sig.data(), &len, message.data(), message.size()) != 1)
        throw FormatError("crypto: Ed25519 sign failed");
    sig.resize(len);
    return sig;
}

Bytes Crypto::ed25519PublicKey(ByteSpan privateKey) {
    Pkey key = ed25519Private(privateKey);
    Bytes pub(32);
    std::size_t len = pub.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), pub.data(), &len) != 1 || len != 32)
        throw FormatError("crypto: cannot derive Ed25519 public key");
    return pub;
}

Ed25519KeyPair Crypto::ed25519Generate() {
    Ed25519KeyPair pair;
    // Any 32 bytes form a valid Ed25519 seed, so random bytes serve without a check or retry.
    pair.privateKey = randomBytes(32);
    pair.publicKey = ed25519PublicKey(pair.privateKey);
    return pair;
}

Bytes Crypto::randomBytes(std::size_t count) {
    Bytes out(count);
    // A count of 0 returns an empty buffer without asking OpenSSL. A failing generator throws, so
    // unfilled bytes never pass for random ones.
    if (count != 0 && RAND_bytes(out.data(), intSize(count)) != 1) throw IoError("crypto: no secure random source");
    return out;
}

}  // namespace platform
