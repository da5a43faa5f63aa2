#pragma once
// TeamRaidMap: a dungeon's section map over "teamraid_map", a popup over the
// entrance screen: the title and background clips on frame (dungeon mod 100)
// + 1, "chapterTf" (the dungeon's number and its furthest section reached),
// five sections paired by position with the dungeon's first five table rows,
// the three drops and three boss drops of the dungeon's drop row, the
// invitation inbox button (shown only while an invitation waits) and the close
// button, which hides the map and tells the module ("map").
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/teamRaid/view/TeamRaidPoint.h"
#include "client/teamRaid/vo/TeamRaidRecords.h"

namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace teamRaid {

class TeamRaidMap : public GameLogic::PopupView {
public:
    static constexpr int POINTS = 5;
    static constexpr int DROPS = 3;

    struct Actions {
        TeamRaidPoint::Actions point;
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;  // an item's tip
        std::function<void()> invite;                                      // the invitation inbox
        std::function<void()> closed;                                      // CLOSE_TEAMRAID_UI "map"
    };

    TeamRaidMap(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~TeamRaidMap() override;

    void updateData(const std::vector<TeamDuplicateSectionInfo>& sections, std::int32_t dungeon);
    void resetDupSeaction(std::int32_t dungeon, std::int32_t section);
    void updateTeamInviteState(bool noInvitation);
    void setBg(std::int32_t dungeon);
    void onClickClose(platform::Event& e) override;
    void release() override;

    std::int32_t dungeon() const { return dungeon_; }
    std::string chapterText() const;
    TeamRaidPoint* point(int i) const { return points_[static_cast<std::size_t>(i)].get(); }
    GameLogic::CardSlot* drop(int i) const { return drops_[static_cast<std::size_t>(i)].get(); }
    GameLogic::CardSlot* bossDrop(int i) const { return bossDrops_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& inviteBtn() const { return invite_; }

private:
    std::unique_ptr<GameLogic::CardSlot> makeSlot(const std::string& name, bool boss, int index);
    void showDrop(GameLogic::CardSlot* slot, int id, int num);
    void onSlot(bool boss, int index);

    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> invite_;
    std::array<std::unique_ptr<TeamRaidPoint>, POINTS> points_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, DROPS> drops_, bossDrops_;
    std::vector<std::pair<std::shared_ptr<platform::DisplayObjectContainer>, platform::ListenerId>> slotClicks_;
    std::int32_t dungeon_ = 0;
};

}  // namespace teamRaid
