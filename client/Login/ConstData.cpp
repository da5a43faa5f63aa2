#include "client/Login/ConstData.h"

#include "platform/core/Ascii.h"
#include "platform/settings/Settings.h"

namespace Login {

namespace {

bool printableSeed(const std::string& seed) {
    if (seed.size() != 8) return false;
    for (char c : seed)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// The host of an address without its scheme: up to the first '/', ':' (or
// the closing bracket of an IPv6 literal); "" when malformed.
std::string hostOf(std::string_view rest) {
    if (rest.empty()) return {};
    if (rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string() : std::string(rest.substr(1, close - 1));
    }
    const auto end = rest.find_first_of("/:?#@");
    if (end != std::string_view::npos && rest[end] == '@') return {};  // no user info
    return std::string(rest.substr(0, end));
}

}  // namespace

ConstData ConstData::fromSettings(const platform::Settings& settings) {
    ConstData d;
    d.baseAddress = settings.getString("web.accountApiBaseUrl");
    while (!d.baseAddress.empty() && d.baseAddress.back() == '/') d.baseAddress.pop_back();
    d.APKID = settings.getString("accountApi.apkId");
    d.GAME_KEY = settings.getString("accountApi.keySeed");
    d.GAME_IV = settings.getString("accountApi.ivSeed");
    return d;
}

std::string ConstData::url(std::string_view call) const {
    return baseAddress + std::string(API_PATH) + std::string(call);
}

std::string ConstData::problem() const {
    if (baseAddress.empty()) return "no account API address (web.accountApiBaseUrl)";
    if (!isSafeAccountAddress(baseAddress))
        return "the account API address must be https (plain http only to this machine)";
    if (!printableSeed(GAME_KEY) || !printableSeed(GAME_IV))
        return "the account API seeds must be 8 printable ASCII characters (accountApi.keySeed, accountApi.ivSeed)";
    return {};
}

bool isSafeAccountAddress(std::string_view url) {
    if (platform::startsWithNoCase(url, "https://")) return !hostOf(url.substr(8)).empty();
    if (!platform::startsWithNoCase(url, "http://")) return false;
    const std::string host = platform::asciiLower(hostOf(url.substr(7)));
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace Login
