#pragma once
// Message classes of the registry style that the shared data store reads.
#include <cstdint>
#include <string>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/ProtocolConst.h"

namespace shareDataModule {

// 4500: string baseTime (server clock, ms), string absTime (Unix seconds).
class BaseTimeReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::ServerBaseTime;
    using ClientProtocol::ClientProtocol;
    std::string baseTime;
    std::string absTime;
    void getData() override;
    std::string className() const override { return "BaseTimeReqProtocol"; }
};

// 4572: int32 result, the battle kind whose entry failed.
class AreanChallengeFailedRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::AreanChallengeFaild_RESP;
    using ClientProtocol::ClientProtocol;
    std::int32_t result = 0;
    void getData() override;
    std::string className() const override { return "AreanChallengeFailedRespProtocol"; }
};

// 5061: int32 lastgettime, seconds until the ramen shop serves again.
class ENGNotifyRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::ENGNotifyResp;
    using ClientProtocol::ClientProtocol;
    std::int32_t lastgettime = 0;
    void getData() override;
    std::string className() const override { return "ENGNotifyRespProtocol"; }
};

// Registers the classes above with the message registry.
void registerShareDataProtocols();

}  // namespace shareDataModule
