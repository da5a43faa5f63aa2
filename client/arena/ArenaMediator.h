#pragma once
// ArenaMediator: the ladder screen. Opening asks for the arena state (4520),
// which the shared store routes back as "AreanBillboard_INFO_RESP"; it hears
// the reports, prizes, title and refresh replies as its notifications, the
// exchange shop's list from its proxy, the player's updates and the shared
// attack countdown, and hands each to its view. Closing keeps the command and
// the proxy.
#include <memory>
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace client {
class TutorialPort;
}

namespace arena {

class ArenaView;
class ArenaProxy;
class ArenaShopPanel;

class ArenaMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "ArenaMediator";
    static constexpr std::string_view AreanGetBillboardTop_RESP = "AreanGetBillboardTop_RESP";
    static constexpr std::string_view AreanFightReport_RESP = "AreanFightReport_RESP";
    static constexpr std::string_view AreanDayPrizeInfoResp = "AreanDayPrizeInfoResp";
    static constexpr std::string_view AreanTitleInfoResp = "AreanTitleInfoResp";
    static constexpr std::string_view AreanRankPrizeInfoResp = "AreanRankPrizeInfoResp";
    static constexpr std::string_view AreanRPPrizeInfoResp = "AreanRPPrizeInfoResp";
    static constexpr std::string_view RefreshBillboardRst = "onRefreshBillboardRst";
    static constexpr std::string_view onArenaGuidCloseBtnHandler = "onArenaGuidCloseBtnHandler";

    // `tutorial` (none in a run without it) shows the guide steps of the ladder.
    explicit ArenaMediator(com::RecordPtr body, client::TutorialPort* tutorial = nullptr);
    ~ArenaMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<ArenaView> screen() const;
    ArenaShopPanel* shopPanel() const { return shop_.get(); }

private:
    std::shared_ptr<ArenaProxy> arenaProxy() const;
    void listenCountdown(bool on);
    void releaseShop();
    std::unique_ptr<ArenaShopPanel> shop_;
    bool listening_ = false;
    client::TutorialPort* tutorial_;
};

}  // namespace arena
