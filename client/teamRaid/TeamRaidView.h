#pragma once
// TeamRaidView: the team dungeon's entrance screen over "teamRaid_ui": five
// dungeon entrances ("entrance_0-4", each with its description "contentTf"
// and lock "unlock_mc"), the resets left "resetNumTf" with the buy button
// "addBtn", the rules popup "teamraid_rule" (taken out of the screen and shown
// on demand), the team shop's "exchangeBtn" and the formation's
// "gotoBattleBtn". What it sends and opens goes through TeamRaidActions, which
// the mediator fills.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/teamRaid/vo/TeamRaidRecords.h"

namespace GameLogic {
class PopupView;
}

namespace teamRaid {

struct TeamRaidActions {
    std::function<void(std::int32_t dungeon)> chooseDungeon;  // 5282
    std::function<void()> openFormation;                      // the formation screen
    std::function<void()> askShop;                            // the random-shop list of type 5
    std::function<void()> buyReset;                           // 5305
    std::function<std::int32_t()> buyAllowance;               // the VIP row's teamDuplicateRefreshCount
    std::function<std::int32_t()> resetPrice;                 // the proxy's resetCost
};

class TeamRaidView : public basic::BasicView {
public:
    static constexpr int ENTRANCES = 5;
    static constexpr int BOX_BUY = 5100;
    static constexpr int WARNING_NO_MORE_BUYS = 7511;

    TeamRaidView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                 TeamRaidActions actions);
    ~TeamRaidView() override;

    void initialize() override;
    void updateData(std::vector<TeamDuplicateInfo> dungeons, std::int32_t resets, std::int32_t buyNum);
    void updateRsetNum(std::int32_t count);
    void release();

    std::int32_t buyNum() const { return buyNum_; }
    const std::vector<TeamDuplicateInfo>& dungeons() const { return dungeons_; }
    const std::shared_ptr<zek::TouchButton>& entrance(int i) const { return entrances_[static_cast<std::size_t>(i)]; }
    GameLogic::PopupView* rules() const { return rule_.get(); }

private:
    void onEntrance(int index);
    void onBuy();
    void onRules();

    TeamRaidActions actions_;
    GameLogic::art::Buttons buttons_;
    std::array<std::shared_ptr<zek::TouchButton>, ENTRANCES> entrances_;
    std::unique_ptr<GameLogic::PopupView> rule_;
    std::vector<TeamDuplicateInfo> dungeons_;
    std::int32_t buyNum_ = 0;
    bool released_ = false;
};

}  // namespace teamRaid
