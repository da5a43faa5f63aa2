#pragma once
// TeamRaidMediator: the team dungeon's frame. Opened, it lays the entrance
// screen (hidden) on its layer and asks for the dungeons (5280); the open
// reply shows it, or, for a player who joined a room from an invitation or a
// chat link, keeps the room's dungeon and section, or, for a leader back from
// a team fight, asks for the map of the dungeon fought. It makes the section
// map on first use, keeps the current dungeon and section, and follows the
// resets' replies, and shows another member's team on a slot's check.
// Closing the screen keeps the proxy.
#include <cstdint>
#include <memory>

#include "client/basic/TypedMediator.h"

namespace GameLogic {
class FriendTipsPopupWindow;
class PopupView;
}  // namespace GameLogic

namespace shareDataModule {
class TeamJoinWait;
struct JoinDuplicateTeamAckSrvPtl;
}  // namespace shareDataModule

namespace teamRaid {

class BuildTeamPanel;
class CreatTeamPanel;
class TeamFriendPanel;
class TeamRaidMap;
class TeamShopPanel;
class TeamRaidProxy;
class TeamRaidView;

class TeamRaidMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "TeamRaidMediator";
    // The random shop of the team dungeon.
    static constexpr std::int32_t SHOP_TYPE = 5;
    // A drop's tip opened from the map.
    static constexpr int TIP_FROM_MAP = 11;

    explicit TeamRaidMediator(com::RecordPtr body);
    ~TeamRaidMediator() override;

    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<TeamRaidView> screen() const;
    std::shared_ptr<TeamRaidProxy> raidProxy() const;
    TeamRaidMap* map() const { return map_.get(); }
    CreatTeamPanel* roomList() const { return roomList_.get(); }
    BuildTeamPanel* room() const { return room_.get(); }
    TeamFriendPanel* friends() const { return friends_.get(); }
    TeamShopPanel* shop() const { return shop_.get(); }
    GameLogic::FriendTipsPopupWindow* personTips() const { return personTips_.get(); }
    std::int32_t currentDungeon() const { return dungeon_; }
    std::int32_t currentSection() const { return section_; }
    // The answer to a join (the store's message, read once for both).
    void onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg);

private:
    void addHandlers();
    void onOpenReply(const com::Record& body);
    void onMap(const com::Record& body);
    void onClose(const std::string& what);
    void showScreen(bool on);
    void releaseMap();
    void onRooms(const com::Record& body);
    // The room made on first use (nullptr without its art), given the current ids.
    BuildTeamPanel* ensureRoom();
    // The room shown over the others; the room list goes.
    void showRoom();
    void releaseRoom();
    void releaseRoomList();
    void onFriends(const com::Record& body);
    // Adds a popup (its mask just below it) when it is not shown; raises it.
    void attach(GameLogic::PopupView& panel, bool toTop);
    void updateInviteButton();
    // The room list's joins while one waits for the server (ended by its
    // answer or by LoadingBar::TIME_OUT).
    void setJoinPending(bool on);
    void listen(bool on);
    // Another member's team (the answer to a slot's check), over the screen's layer.
    void popupPersonInfoTips(platform::Notification& n);
    // The team shop's list (shop type 5), a purchase reply, a score change.
    void onShop(platform::Notification& n);
    void onBought(platform::Notification& n);

    std::unique_ptr<TeamRaidMap> map_;
    std::unique_ptr<CreatTeamPanel> roomList_;
    std::unique_ptr<BuildTeamPanel> room_;
    std::unique_ptr<TeamFriendPanel> friends_;
    std::unique_ptr<TeamShopPanel> shop_;
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> personTips_;
    std::int32_t dungeon_ = 0, section_ = 0;
    // The open body counts once: when the module opens anew.
    com::RecordPtr openBody_;
    std::unique_ptr<shareDataModule::TeamJoinWait> joinWait_;
    bool listening_ = false;
};

}  // namespace teamRaid
