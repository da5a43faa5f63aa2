#include "client/Login/ConstData.h"

#include "platform/core/Ascii.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"

namespace Login {

namespace {

bool printableSeed(const std::string& seed) {
    if (seed.size() != 8) return false;
    for (char c : seed)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

}  // namespace

ConstData ConstData::fromSettings(const platform::Settings& settings) {
    ConstData d;
    d.baseAddress = settings.getString("web.accountApiBaseUrl");
    while (!d.baseAddress.empty() && d.baseAddress.back() == '/') d.baseAddress.pop_back();
    d.APKID = settings.getString("accountApi.apkId");
    d.GAME_KEY = settings.getString("accountApi.keySeed");
    d.GAME_IV = settings.getString("accountApi.ivSeed");
    const std::int64_t cap = settings.getInt("accountApi.maxReplyBytes", static_cast<std::int64_t>(d.maxReplyBytes));
    if (cap > 0)
        d.maxReplyBytes = static_cast<std::size_t>(cap);
    else
        platform::logWarning("setting accountApi.maxReplyBytes must be above 0; keeping " +
                             std::to_string(d.maxReplyBytes));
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
    const std::string host = platform::hostOfUrl(url);
    if (host.empty()) return false;
    return platform::startsWithNoCase(url, "https://") || platform::isLoopbackHost(host);
}

}  // namespace Login
