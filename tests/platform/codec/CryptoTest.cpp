/*
 * Checks digests, AES in CBC and GCM mode, base64, Ed25519 signatures and random bytes, first
 * against published vectors where they exist, then by round trips and damaged input. The expected
 * errors follow a pattern: a key, IV or signature of the wrong size throws RangeError, data that
 * cannot be decrypted or decoded throws FormatError, and a well-sized signature that does not
 * match makes verify return false. Callers therefore have to handle both the exceptions and the
 * boolean.
 */
#include "platform/codec/Crypto.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

// Turns two hex digits at a time into one byte; an odd last digit is dropped.
Bytes hex(std::string_view h) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Crypto, DigestsMatchKnownVectors) {
    EXPECT_EQ(Crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::md5(Crypto::bytesOf("abc")), hex("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Crypto::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::sha256(Crypto::bytesOf("")),
              hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // UTF-8 text goes in as its bytes.
    EXPECT_EQ(Crypto::md5Hex("金币"), Crypto::toHex(Crypto::md5(Bytes{0xE9, 0x87, 0x91, 0xE5, 0xB8, 0x81})));
}

// NIST SP 800-38A CBC vectors; with PKCS#5 padding a full block of padding follows.
TEST(Crypto, AesCbcMatchesNistVectorsAndPads) {
    const Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = hex("6bc1bee22e409f96e93d7e117393172a");
    struct Case {
        const char* key;
        const char* firstBlock;
    };
    // The key length selects the cipher: 16 bytes for AES-128 and 32 for AES-256.
    for (const Case& c : {Case{"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
                          Case{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                               "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}}) {
        SCOPED_TRACE(c.key);
        const Bytes key = hex(c.key);
        const Bytes cipher = Crypto::aesCbcEncrypt(key, iv, plain);
        // The plaintext is exactly one block, so padding adds a second. The published vector has
        // no padding, which is why it is compared with the first 16 bytes alone.
        ASSERT_EQ(cipher.size(), 32u);
        EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), hex(c.firstBlock));
        EXPECT_EQ(Crypto::aesCbcDecrypt(key, iv, cipher), plain);
    }
    // n bytes give 16 * (n / 16 + 1) cipher bytes.
    const Bytes key(32, 7);
    // Sizes on both sides of a block boundary: 15 bytes fit into 16, while 16 already need 32,
    // because at least one byte of padding is added. 59 bytes give 64.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 59u}) {
        const Bytes text(n, 'x');
        const Bytes cipher = Crypto::aesCbcEncrypt(key, iv, text);
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(Crypto::aesCbcDecrypt(key, iv, cipher), text);
    }
}

TEST(Crypto, AesCbcRejectsBadSizesAndPadding) {
    const Bytes iv(16, 0);
    // AES has no 20-byte key, and the CBC IV must be one 16-byte block, so the 8-byte one in the
    // next call fails as well.
    EXPECT_THROW(Crypto::aesCbcEncrypt(Bytes(20, 0), iv, Bytes{1}), RangeError);
    EXPECT_THROW(Crypto::aesCbcEncrypt(Bytes(32, 0), Bytes(8, 0), Bytes{1}), RangeError);
    // Decrypting with another key is noticed through the padding alone, so the outcome depends on
    // the bytes involved. Key, IV and text are fixed to give the same result on each run.
    Bytes cipher = Crypto::aesCbcEncrypt(Bytes(32, 1), iv, Crypto::bytesOf("secret"));
    EXPECT_THROW(Crypto::aesCbcDecrypt(Bytes(32, 2), iv, cipher), FormatError);        // wrong key: padding breaks
    EXPECT_THROW(Crypto::aesCbcDecrypt(Bytes(32, 1), iv, Bytes(15, 0)), FormatError);  // not whole blocks
}

// NIST GCM test cases 13 and 14 (zero key and nonce), then tampering.
TEST(Crypto, AesGcmMatchesVectorsAndDetectsTampering) {
    const Bytes key(32, 0);
    const Bytes nonce(12, 0);
    // Output is the ciphertext followed by a 16-byte tag, so an empty message yields the tag alone
    // and 16 bytes yield 32.
    EXPECT_EQ(Crypto::aesGcmEncrypt(key, nonce, {}), hex("530f8afbc74536b9a963b4f1c4cb738b"));
    EXPECT_EQ(Crypto::aesGcmEncrypt(key, nonce, Bytes(16, 0)),
              hex("cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"));

    // The additional data is authenticated but not included in the sealed bytes, so the same value
    // must be supplied again to open them.
    const Bytes aad = text("qz_userpw.txt");
    Bytes sealed = Crypto::aesGcmEncrypt(key, nonce, Crypto::bytesOf("pass"), aad);
    EXPECT_EQ(Crypto::aesGcmDecrypt(key, nonce, sealed, aad), text("pass"));
    EXPECT_THROW(Crypto::aesGcmDecrypt(key, nonce, sealed, Crypto::bytesOf("other")), FormatError);
    EXPECT_THROW(Crypto::aesGcmDecrypt(Bytes(32, 1), nonce, sealed, aad), FormatError);
    sealed[0] ^= 1;
    EXPECT_THROW(Crypto::aesGcmDecrypt(key, nonce, sealed, aad), FormatError);
    // Fifteen bytes are too short to hold even the tag.
    EXPECT_THROW(Crypto::aesGcmDecrypt(key, nonce, Bytes(15, 0)), FormatError);
    EXPECT_THROW(Crypto::aesGcmEncrypt(Bytes(16, 0), nonce, {}), RangeError);
}

TEST(Crypto, Base64RoundTripsAndIsStrict) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"foobar", "Zm9vYmFy"}, {"fooba", "Zm9vYmE="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::base64Encode(plain), encoded);
        const Bytes decoded = Crypto::base64Decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain);
    }
    // These two bytes produce both '+' and '/', which pins the standard alphabet; the URL variant
    // with '-' is refused below.
    EXPECT_EQ(Crypto::base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(Crypto::base64Decode("+/8="), (Bytes{0xFB, 0xFF}));
    // Refused in turn: missing padding, padding inside a group, a trailing newline, too much
    // padding, a character outside the alphabet, padding alone, and data after the padding.
    for (const char* bad : {"TWF", "TW=u", "TWFu\n", "T===", "TW-u", "====", "TQ==TWFu"}) {
        EXPECT_THROW(Crypto::base64Decode(bad), FormatError) << bad;
    }
}

// RFC 8032, section 7.1, test 1 (empty message).
TEST(Crypto, Ed25519MatchesRfc8032AndRejectsForgeries) {
    // The private key is the 32-byte seed of the RFC, from which the public key is derived.
    // Signing uses no randomness, so the signature can be compared byte for byte.
    const Bytes secret = hex("9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f");
    const Bytes pub = hex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const Bytes sig = hex(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
        "24655141438e7a100b");
    EXPECT_EQ(Crypto::ed25519PublicKey(secret), pub);
    EXPECT_EQ(Crypto::ed25519Sign(secret, {}), sig);
    EXPECT_TRUE(Crypto::ed25519Verify(pub, {}, sig));

    Bytes forged = sig;
    forged[10] ^= 0x40;
    EXPECT_FALSE(Crypto::ed25519Verify(pub, {}, forged));
    // The signature belongs to the empty message, so a message of a single zero byte must not
    // verify.
    EXPECT_FALSE(Crypto::ed25519Verify(pub, Bytes{0}, sig));
    EXPECT_THROW(Crypto::ed25519Verify(Bytes(31, 0), {}, sig), RangeError);
    EXPECT_THROW(Crypto::ed25519Verify(pub, {}, Bytes(63, 0)), RangeError);

    const Ed25519KeyPair pair = Crypto::ed25519Generate();
    const Bytes message = text("resource12.zip");
    const Bytes s = Crypto::ed25519Sign(pair.privateKey, message);
    EXPECT_TRUE(Crypto::ed25519Verify(pair.publicKey, message, s));
    // A signature made with the generated key must fail under the RFC public key.
    EXPECT_FALSE(Crypto::ed25519Verify(pub, message, s));
}

TEST(Crypto, RandomBytesHaveTheRequestedSizeAndDiffer) {
    EXPECT_TRUE(Crypto::randomBytes(0).empty());
    const Bytes a = Crypto::randomBytes(32);
    const Bytes b = Crypto::randomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two honest 32-byte draws are equal with a chance of 1 in 2^256, so this does not fail at
    // random.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace platform
