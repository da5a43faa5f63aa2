#pragma once
// NormalRaidProxy: the campaign module's data proxy. It listens for the
// campaign replies that change what the campaign screen shows (the chapter
// list, a chapter's stage list, the star-prize notice, attempt resets and the
// answer to a vigour purchase made for a stage), keeps the player's VIP
// privilege record for the stage detail panel and names the notifications the
// parts of the campaign screen exchange.
//
// Once registered it stays for the rest of the run (the screen keeps its
// command and proxy when it closes), so replies that arrive while the screen
// is closed are still handled.
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/BasicProxy.h"

namespace GameLogic {
class NormalRaidManager;
}  // namespace GameLogic

namespace shareDataModule {
class ShareDataProxy;
class VIPLevelVO;
}  // namespace shareDataModule

namespace normalRaid {

class NormalRaidProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "NormalRaidProxy";

    static constexpr std::string_view SHOW_RAIDMAP = "show_raid_map";
    static constexpr std::string_view SHOW_CHAPTERMAP = "show_chapter_map";
    static constexpr std::string_view OPEN_DETAIL = "RAID_OPEN_DETAIL";
    static constexpr std::string_view CONST_RESET_FIGHTTIMES = "CONST_RESET_FIGHTTIMES";
    static constexpr std::string_view CLICK_MENU = "click_menu";
    static constexpr std::string_view CLOSE_CHAPTER_SELECT = "CLOSE_CHAPTER_SELECT";
    static constexpr std::string_view SHOW_ITEM = "show_item";

    // The run's campaign store, which must outlive the proxy.
    explicit NormalRaidProxy(GameLogic::NormalRaidManager& store);

    void onRegister() override;
    void onRemove() override;

    // Sets the attempts, resets and reset price of the first stage `id` of the
    // current chapter (`chapter` of the shared data); nothing else changes.
    void updateFightTime(std::int32_t id, std::int32_t time, std::int32_t rsttimes, std::int32_t rstcost);

    // The privilege record of the player's VIP level (null until the VIP
    // reply has arrived).
    std::shared_ptr<shareDataModule::VIPLevelVO> vip;

private:
    void onChapterList(GameLogic::MysticalCampaignInfoSrvPtl& msg);
    void onStageList(GameLogic::ReturnMysticalDupInfoPtl& msg);
    void onStarNotice(GameLogic::ReturnStarAwardSimpeInfoSrvPtl& msg);
    void onVigourBought(GameLogic::ReturnBuyVigourResSrvPtl& msg);
    void onResetTimes(GameLogic::ReturnResetFightTimesResultSrvPtl& msg);
    void listen(bool on);

    GameLogic::NormalRaidManager& store_;
};

// The shared player data of the running client (null when missing).
std::shared_ptr<shareDataModule::ShareDataProxy> sharedData();

}  // namespace normalRaid
