/*
 * Finds the update signing key in the settings and checks Ed25519 signatures with it. Every
 * failure to get a key ends in an empty vector, which verify then refuses by its size, so a
 * missing or malformed key makes each check fail rather than be skipped.
 */
#include "client/com/version/UpdateSigning.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/codec/Crypto.h"
#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace com {
namespace {

std::string trim(std::string text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    return text.substr(start);
}

std::vector<std::uint8_t> decodeKey(const std::string& base64, std::string_view origin) {
    try {
        // Whitespace around the text is cut first, as a key file commonly ends in a newline.
        auto key = platform::Crypto::base64Decode(trim(base64));
        if (key.size() == UpdateSigning::KEY_SIZE) return key;
        platform::logWarning("update: the signing key from " + std::string(origin) + " is not 32 bytes");
    } catch (const std::exception&) {
        platform::logWarning("update: the signing key from " + std::string(origin) + " is not Base64");
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> UpdateSigning::keyFromSettings(const platform::Settings& settings,
                                                         const std::filesystem::path& resourceDir) {
    std::string inline64 = settings.getString("update.signingPublicKey");
    // An inline key that is set but malformed gives an empty key; the key file is not tried as a
    // fallback. Only a blank inline value leads on to the file.
    if (!trim(inline64).empty()) return decodeKey(inline64, "update.signingPublicKey");
    std::string file = settings.getString("update.signingPublicKeyFile");
    if (file.empty()) return {};
    std::filesystem::path path =
        std::filesystem::path(file).is_absolute() ? std::filesystem::path(file) : resourceDir / file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::logWarning("update: no signing key file at " + path.string());
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeKey(text, path.string());
}

bool UpdateSigning::verify(std::span<const std::uint8_t> archive, std::span<const std::uint8_t> signature,
                           std::span<const std::uint8_t> key) {
    // Sizes are checked before the library call, and an exception from it counts as a failed
    // check, so callers need only look at the result.
    if (key.size() != KEY_SIZE || signature.size() != SIGNATURE_SIZE) return false;
    try {
        return platform::Crypto::ed25519Verify(key, archive, signature);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace com
