#pragma once
// LostTowerProxy: the climbing tower's data for the run, from the tower's first
// opening on. It hears every tower reply (also while the screen is closed, in
// particular during a tower battle), keeps the floor of the last floor state,
// which the battle's head-up display shows, the flags that outlive the screen
// and the exchange shop's catalogue, and announces each reply by its
// notification name.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/lostTower/net/LostTowerMessages.h"

namespace GameLogic {
class GoodsVO;
class MallCategoryVO;
}  // namespace GameLogic

namespace lostTower {

class LostTowerProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "LostTowerProxy";

    static constexpr std::string_view PROTOCOL_UPDATECLIMBINFO = "protocol_updateclimbinfo";
    static constexpr std::string_view PROTOCOL_SWITCHUISTATE = "protocol_switchuistate";
    static constexpr std::string_view PROTOCOL_CLIMBTOWERRES = "protocol_climbtowerres";
    static constexpr std::string_view PROTOCOL_CLIMBAWARDINFO = "protocol_climbawardinfo";
    static constexpr std::string_view PROTOCOL_CLIMBTOWERRANK = "protocol_climbtowerrank";
    static constexpr std::string_view PROTOCOL_STOPQUICKTOWER = "protocol_stopquicktower";
    static constexpr std::string_view PROTOCOL_STOPAUTOCLIMBTOWER = "protocol_stopautoclimbtower";
    static constexpr std::string_view PROTOCOL_UPDATEAUTOINFO = "protocol_updateautoinfo";
    static constexpr std::string_view PROTOCOL_RANKINFO = "protocol_rankinfo";
    static constexpr std::string_view EVENT_RETURNTOWER = "event_returntower";
    static constexpr std::string_view EVENT_SHOWAUTOVIEW = "event_showautoview";
    static constexpr std::string_view EVENT_SHOWTOWERANI = "event_showtowerani";
    static constexpr std::string_view EVENT_PLAYTOWERANI = "event_playtowerani";
    static constexpr std::string_view EVENT_PLAYAUTOTOWERANI = "event_playautotowerani";
    static constexpr std::string_view EVENT_WAITQUICK_DATA = "event_wait_quick_data";

    LostTowerProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~LostTowerProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::int32_t currentTab = 0;
    std::vector<std::shared_ptr<GameLogic::MallCategoryVO>> categorys;
    std::vector<std::shared_ptr<GameLogic::GoodsVO>> items;
    bool isReset = false;
    bool isStopAni = false;
    std::int32_t curReachTowerLayer = 0;

    void onClimbInfo(ReturnCurClimbLevelStateSrvPtl& msg);
    void onSwitchState(ReturnSwitchClimbUIStateSrvPtl& msg);
    void onClimbResult(ReturnClimbNextTowerResultSrvPtl& msg);
    void onAwardInfo(ReturnClimbTowerAwardInfoSrvPtl& msg);
    void onRank(ReturnClimbTowerRankSrvPtl& msg);
    void onFightFailed(ReturnClimbNextTowerFailSrvPtl& msg);
    void onQuickStop(ReturnQuickClimbTowerStopSrvPtl& msg);
    void onAutoStop(ReturnAutoClimbTowerStopSrvPtl& msg);
    void onAutoState(ReturnAutoClimbTowerStateSrvPtl& msg);
    void onResetResult(ReturnResetClimbTowerResultSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace lostTower
