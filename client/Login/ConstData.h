#pragma once
// The account web API's fixed values and the settings the operator shares with
// the build (base address, package code, key and IV seeds).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace Login {

struct ConstData {
    static constexpr std::string_view API_PATH = "/Vd_Api/VdApi/";
    static constexpr std::string_view GAME_ID = "3";
    static constexpr std::string_view PLATFORM_ID = "1";
    static constexpr std::string_view PLATFORM_ID_FB = "2";
    static constexpr std::string_view SERVER_NO = "ZZZZ";
    static constexpr std::string_view PAY_TYPE = "1";

    // Settings: web.accountApiBaseUrl, accountApi.apkId, accountApi.keySeed,
    // accountApi.ivSeed, accountApi.maxReplyBytes (a reply larger than this
    // fails unread; the API's answers are a few hundred bytes).
    std::string baseAddress;
    std::string APKID;
    std::string GAME_KEY;
    std::string GAME_IV;
    std::size_t maxReplyBytes = std::size_t{64} << 10;

    static ConstData fromSettings(const platform::Settings& settings);

    std::string url(std::string_view call) const;
    std::string URL_LOGIN() const { return url("Login"); }
    std::string URL_CREATE_MEMBER() const { return url("CreateMember"); }
    std::string URL_PAY_LOGIN() const { return url("PayLogin"); }
    std::string URL_CREATE_ORDER() const { return url("CreateOrder"); }
    std::string GOTO_PAY() const { return url("GoToPay"); }

    // Why these values cannot be used, or "" when they can: the base address
    // must be https (plain http only to a loopback host), the seeds 8
    // printable ASCII characters each.
    std::string problem() const;

    // The platform id of the current login (the social-login flag).
    static std::string_view platformId(bool isFB) { return isFB ? PLATFORM_ID_FB : PLATFORM_ID; }
};

// Whether a web address may carry account data: https, or http to a loopback
// host (127.0.0.0/8, ::1, localhost).
bool isSafeAccountAddress(std::string_view url);

}  // namespace Login
