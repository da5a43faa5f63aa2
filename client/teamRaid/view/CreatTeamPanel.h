#pragma once
// CreatTeamPanel: a section's room list over "buildteam_ui", a popup over the
// map: one RaidTeamTile ("dupTeam_tile") per open room, top to bottom in a
// scrolled list over "teams_area", and the create button. Only the rows in
// the list's window are made (RowWindow): an update or a scroll puts the shown
// rows back into a pool and fills rows from its front before it makes new
// ones, so a refill costs what the window shows, however many rooms there
// are. While a join waits for the server's answer no other join can be
// pressed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/teamRaid/view/RowWindow.h"
#include "client/teamRaid/vo/TeamRaidRecords.h"

namespace zek {
class ScrollView;
}

namespace teamRaid {

class RaidTeamTile {
public:
    static constexpr int HEAD_KIND = 99000;
    RaidTeamTile(std::shared_ptr<platform::DisplayObjectContainer> ui,
                 std::function<void(const std::string& leader)> join);
    ~RaidTeamTile();
    void updateData(const TeamDuplicateTeamInfo& room);
    void setJoinEnabled(bool on);
    const std::string& leader() const { return leader_; }
    const std::shared_ptr<zek::TouchButton>& joinBtn() const { return join_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> join_;
    std::string leader_;
};

class CreatTeamPanel : public GameLogic::PopupView {
public:
    static constexpr double ROW_HEIGHT = 88;

    struct Actions {
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeRow;  // "dupTeam_tile"
        std::function<void(std::int32_t dungeon, std::int32_t section)> create;      // 5286
        std::function<void(std::int32_t dungeon, std::int32_t section, const std::string& leader)> join;  // 5288
    };

    CreatTeamPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~CreatTeamPanel() override;

    void updateData(const std::vector<TeamDuplicateTeamInfo>& rooms, std::int32_t dungeon, std::int32_t section);
    // Every join button while a join waits for the server's answer.
    void setJoinPending(bool pending);
    bool joinPending() const { return joinPending_; }
    void release() override;

    // The rows shown (the rooms from `firstShown()` on) and the spare ones.
    const std::vector<std::unique_ptr<RaidTeamTile>>& rows() const { return window_.rows(); }
    std::size_t pooled() const { return window_.pooled(); }
    std::size_t firstShown() const { return window_.first(); }
    zek::ScrollView* scroll() const { return scroll_.get(); }

private:
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<TeamDuplicateTeamInfo> rooms_;
    RowWindow<RaidTeamTile> window_;
    std::int32_t dungeon_ = 0, section_ = 0;
    bool joinPending_ = false;
};

}  // namespace teamRaid
