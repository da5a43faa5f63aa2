#pragma once
// The client package report (5349 package id, 5348 version; one string each)
// and its answers: 5346 int32 isDisplayAPK, 5347 string apkLinkUrl.
#include <cstdint>
#include <string>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace shareDataModule {

class ReqAPKIDCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5349;
    explicit ReqAPKIDCntPtl(std::string_view id) : BinRequest(COMMAND_ID) { writeStr(id); }
};

class ReqAPKVerCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5348;
    explicit ReqAPKVerCntPtl(std::string_view version) : BinRequest(COMMAND_ID) { writeStr(version); }
};

struct ReturnAPKDisplayInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5346;
    std::int32_t isDisplayAPK = 0;
    explicit ReturnAPKDisplayInfoSrvPtl(platform::ByteArray& body) : isDisplayAPK(body.readInt()) {}
};

struct ReturnAPKUrlSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5347;
    std::string apkLinkUrl;
    explicit ReturnAPKUrlSrvPtl(platform::ByteArray& body) : apkLinkUrl(body.readString()) {}
};

}  // namespace shareDataModule
