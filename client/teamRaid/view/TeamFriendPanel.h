#pragma once
// TeamFriendPanel: the room's friend invitation list over "friendteam_mc", a
// popup over the dungeon's screens: one InviteFriendRaidTile ("dupTeam_tile",
// its join button hidden) per online friend of the last friend list, top to
// bottom in a scrolled list over "tiles_area". An invite disables its button
// until the next fill. Its close button hides it and tells the module
// ("teamfriend"), which shows the room again. Only the rows in the list's
// window are made and filled as it scrolls, as the room list's are; a friend
// invited since the last fill keeps his button disabled on whichever row
// shows him.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/teamRaid/view/RowWindow.h"

namespace utils {
class PersonVO;
}
namespace zek {
class ScrollView;
}

namespace teamRaid {

class InviteFriendRaidTile {
public:
    static constexpr int HEAD_KIND = 99000;
    InviteFriendRaidTile(std::shared_ptr<platform::DisplayObjectContainer> ui,
                         std::function<void(const std::string& guid)> invite);
    ~InviteFriendRaidTile();
    // Shows the friend, his invite button enabled unless `invited`.
    void updateData(const utils::PersonVO& friendVo, bool invited = false);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& inviteBtn() const { return invite_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> invite_;
    std::string guid_;
};

class TeamFriendPanel : public GameLogic::PopupView {
public:
    static constexpr double ROW_HEIGHT = 88;

    struct Actions {
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeRow;  // "dupTeam_tile"
        std::function<void(const std::string& guid, std::int32_t dungeon, std::int32_t section)> invite;  // 5297
        std::function<void()> closed;  // CLOSE_TEAMRAID_UI "teamfriend"
    };

    TeamFriendPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~TeamFriendPanel() override;

    void setDupID(std::int32_t dungeon, std::int32_t section);
    void updateData(const std::vector<std::shared_ptr<utils::PersonVO>>& friends);
    void onClickClose(platform::Event& e) override;
    void release() override;

    // The rows shown (the online friends from `firstShown()` on).
    const std::vector<std::unique_ptr<InviteFriendRaidTile>>& rows() const { return window_.rows(); }
    std::size_t firstShown() const { return window_.first(); }
    zek::ScrollView* scroll() const { return scroll_.get(); }

private:
    Actions actions_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::shared_ptr<utils::PersonVO>> online_;
    std::set<std::string> invited_;  // since the last fill
    RowWindow<InviteFriendRaidTile> window_;
    std::int32_t dungeon_ = 0, section_ = 0;
};

}  // namespace teamRaid
