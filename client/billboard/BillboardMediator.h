#pragma once
// BillboardMediator: the leaderboards. Opened with {tab: "ArenaModule"} it
// preselects the arena's board (tab 1), else the first; every tab change asks
// for its board (4876) and each reply (4875) redraws the rows. The look-up
// button of a player's row asks for that player's team (4438); the store's
// answer comes back as "friend_protocolCheckPerson" and shows in the other
// player's popup, built once per opening. Closing keeps the command.
#include <memory>
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace arena {
struct ReturnRankInfoSrvPtl;
}
namespace GameLogic {
class FriendTipsPopupWindow;
}

namespace billboard {

class BillboardView;

class BillboardMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "BillboardMediator";
    explicit BillboardMediator(com::RecordPtr body);
    ~BillboardMediator() override;

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<BillboardView> screen() const;
    // The first tab of an opening body: 1 for the arena, else 0.
    static int firstTab(const com::RecordPtr& body);

private:
    void onRank(arena::ReturnRankInfoSrvPtl& msg);
    void showPerson(platform::Notification& n);
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> friendTips_;
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace billboard
