#pragma once
// The account API's encrypted "Data" parameter and the order signature "Key".
//
// Data: the account text (JSON, members Account, Password, PlatformID in this
// order, no white space) as UTF-8, AES-256-CBC with PKCS#5 padding under the
// SHA-256 of the key seed's UTF-16LE bytes and the MD5 of the IV seed's
// UTF-16LE bytes, Base64, then URI-component encoded.
// Key: upper-case hex MD5 of key seed + account + platform id + product id +
// game id + server index + package code + IV seed (UTF-8).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Login {

struct ConstData;

using Bytes = std::vector<std::uint8_t>;

// AES in CBC mode with PKCS#5 padding; the key length selects the variant.
class AES {
public:
    AES(Bytes key, Bytes iv) : key_(std::move(key)), iv_(std::move(iv)) {}
    // The cipher bytes of the text's UTF-8 bytes; nothing for an empty text.
    Bytes encryptString(std::string_view text) const;

private:
    Bytes key_;
    Bytes iv_;
};

class Byte2Hex {
public:
    // 32 lower-case hex digits of a 16-byte digest; the hex dump (16 bytes a
    // row) goes to the debug trace only while the debug setting is on.
    static std::string Trace(const Bytes& digest);
};

class EncodeData {
public:
    EncodeData(std::string_view keySeed, std::string_view ivSeed);

    // The plain account text.
    static std::string accountText(std::string_view account, std::string_view password, std::string_view platformId);
    // The "Data" value of a plain text (already URI-component encoded).
    std::string encodeDataInfo(std::string_view plain) const;
    // The "Data" value of an account.
    std::string encodeAccount(std::string_view account, std::string_view password, std::string_view platformId) const {
        return encodeDataInfo(accountText(account, password, platformId));
    }

    // The "Key" of an order.
    static std::string encodeMD5Key(const ConstData& api, std::string_view account, std::string_view platformId,
                                    std::string_view productId, std::string_view serverIndex);

    // The seeds' key and IV bytes (for tests and the stand-in's decryption).
    static Bytes keyOf(std::string_view keySeed);
    static Bytes ivOf(std::string_view ivSeed);

private:
    AES aes_;
};

}  // namespace Login
