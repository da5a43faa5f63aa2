#pragma once
// The player messages: the property push (4352), and of the registry family
// the buy-vigour request (4448) and the player-upgrade reply (4397, which no
// module routes, so a received one has no effect).
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/utils/records/CommonAward.h"

namespace shareDataModule {

// 4352: the whole body, from its first byte, is one player base record; an
// empty body carries none (info stays empty).
struct PlayerPropertySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4352;
    static PlayerPropertySrvPtl parse(platform::ByteArray& bytes) {
        PlayerPropertySrvPtl msg;
        if (bytes.length() == 0) return msg;
        msg.info = std::make_shared<GameLogic::PlayerBaseInfo>();
        msg.info->paresBinary(bytes);
        return msg;
    }
    std::shared_ptr<GameLogic::PlayerBaseInfo> info;
};

// 4448: int32 type; 0 when built without a value, else the value's "type"
// (a record: the campaign stage panel sends its stage id).
class ToSrvBuyVigour : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4448;
    ToSrvBuyVigour();
    void setData(std::any value) override;
    std::string className() const override { return "ToSrvBuyVigour"; }
};

// 4397: int32 curlv, nextlv, exp, maxexp, then a reward list cost.
class UpgradePlayerInfoRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4397;
    using ClientProtocol::ClientProtocol;
    std::int32_t curlv = 0, nextlv = 0, exp = 0, maxexp = 0;
    std::shared_ptr<utils::CommonAward> cost;
    void getData() override;
    std::string className() const override { return "UpgradePlayerInfoRespProtocol"; }
};

void registerPlayerProtocols();

}  // namespace shareDataModule
