#include "client/Login/EncodeData.h"

#include <nlohmann/json.hpp>

#include "client/Const.h"
#include "client/Login/ConstData.h"
#include "platform/codec/Crypto.h"
#include "platform/http/HttpClient.h"
#include "platform/text/Utf8.h"

namespace Login {

namespace {

Bytes utf16le(std::string_view text) {
    Bytes out;
    for (char16_t unit : platform::utf8::toUtf16(text)) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xff));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

}  // namespace

Bytes AES::encryptString(std::string_view text) const {
    if (text.empty()) return {};
    return platform::Crypto::aesCbcEncrypt(key_, iv_, platform::Crypto::bytesOf(text));
}

std::string Byte2Hex::Trace(const Bytes& digest) {
    const std::string hex = platform::Crypto::toHex(digest);
    if (client::Const::isDebug) {
        for (std::size_t row = 0; row < hex.size(); row += 32) {
            std::string line;
            for (std::size_t i = row; i < row + 32 && i < hex.size(); i += 2) line += hex.substr(i, 2) + " ";
            client::Const::TRACE(line);
        }
    }
    return hex;
}

EncodeData::EncodeData(std::string_view keySeed, std::string_view ivSeed) : aes_(keyOf(keySeed), ivOf(ivSeed)) {}

Bytes EncodeData::keyOf(std::string_view keySeed) { return platform::Crypto::sha256(utf16le(keySeed)); }
Bytes EncodeData::ivOf(std::string_view ivSeed) { return platform::Crypto::md5(utf16le(ivSeed)); }

std::string EncodeData::accountText(std::string_view account, std::string_view password, std::string_view platformId) {
    // Each value as a JSON string; invalid UTF-8 becomes U+FFFD rather than
    // failing the login.
    auto str = [](std::string_view v) {
        return nlohmann::json(std::string(v)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    return "{\"Account\":" + str(account) + ",\"Password\":" + str(password) + ",\"PlatformID\":" + str(platformId) +
           "}";
}

std::string EncodeData::encodeDataInfo(std::string_view plain) const {
    return platform::encodeUriComponent(platform::Crypto::base64Encode(aes_.encryptString(plain)));
}

std::string EncodeData::encodeMD5Key(const ConstData& api, std::string_view account, std::string_view platformId,
                                     std::string_view productId, std::string_view serverIndex) {
    std::string joined = api.GAME_KEY;
    joined.append(account).append(platformId).append(productId).append(ConstData::GAME_ID).append(serverIndex);
    joined += api.APKID;
    joined += api.GAME_IV;
    std::string hex = platform::Crypto::md5Hex(joined);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

}  // namespace Login
