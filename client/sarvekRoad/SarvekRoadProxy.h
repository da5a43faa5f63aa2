#pragma once
// SarvekRoadProxy: the expedition road's state for the run, from its first
// opening on: the own cards with their hit points, the fifteen stations, the
// current station, whether its box waits, the revives and resets left, and the
// supply depot's countdown ("sr_refresh_shop" of its timer). It hears the
// road's replies and pushes also while the screen is closed (through a road
// battle) and announces the ones the screen draws by their names.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/sarvekRoad/net/SarvekRoadMessages.h"

namespace GameLogic {
class CooldownTimer;
}

namespace sarvekRoad {

class SarvekRoadProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "SarvekRoadProxy";

    static constexpr std::string_view CONST_SHOW_CHECKSTATION = "show_checklevel";
    static constexpr std::string_view CONST_SHOW_AWARDBOX = "show_awardbox";
    static constexpr std::string_view PROTOCOL_EXPED_INFO = "protocol_expedinfo";
    static constexpr std::string_view PROTOCOL_UPDATE_EXPED = "protocol_UpdateExped";
    static constexpr std::string_view PROTOCOL_GetExpedAward = "protocol_GetExpedAward";
    static constexpr std::string_view PROTOCOL_SHOW_AWARD = "protocol_showsr_award";
    // A claim the server refused: the screen only takes its spinner down.
    static constexpr std::string_view PROTOCOL_EXPED_AWARD_REFUSED = "protocol_ExpedAwardRefused";
    static constexpr std::string_view SR_REFRESH_SHOP = "sr_refresh_shop";
    static constexpr std::int32_t LAST_STATION = 15;

    SarvekRoadProxy();
    ~SarvekRoadProxy() override;
    void onRegister() override;
    void onRemove() override;

    ExpeditionCardsInfo myInfo;
    std::vector<ExpeditionGuarder> guarders;
    std::int32_t currentID = 0;
    std::int32_t canReceive = 0;
    std::int32_t rebornTime = 0;
    std::int32_t resetTime = 0;

    // The proxy's timer; made when the proxy is registered.
    GameLogic::CooldownTimer* cdTimer() const { return cdTimer_.get(); }
    // The first station of that id, in list order; nullptr when none has it.
    ExpeditionGuarder* getGuarderById(std::int32_t id);

    void onInfo(ReturnExpeditionInfoSrvPtl& msg);
    void onNextGuarder(ReturnNextGuarderInfoSrvPtl& msg);
    void onAward(ReturnGetExpeditionAwardSrvPtl& msg);
    void onMyInfo(ReturnUpdateExpeditionMyInfoSrvPtl& msg);
    void onHp(ReturnUpdateExpeditionHpInfoSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
    std::unique_ptr<GameLogic::CooldownTimer> cdTimer_;
};

}  // namespace sarvekRoad
