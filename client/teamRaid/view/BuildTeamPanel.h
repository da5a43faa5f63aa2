#pragma once
// BuildTeamPanel: the player's room over "teamroom_ui", a popup over the
// dungeon's screens: three member slots (TeamMateTile over "teamTile_0-2")
// and the start (the leader's only), lineup, invite, recruit and leave
// buttons. Its close button leaves the room when its leader is known; the
// leave button hides the room at once and leaves. The room names the dungeon
// and section its mediator gives it in every request.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace GameLogic {
class CDControler;
}

namespace teamRaid {

class TeamMateTile {
public:
    struct Actions {
        std::function<void(const std::string& leader, std::int32_t from, std::int32_t to)> up;  // 5304
        std::function<void(const std::string& guid)> kick;                                      // 5306 after box 5000
        std::function<void(const std::string& guid)> check;                                     // 4438
    };
    static constexpr int BOX_KICK = 5000;
    static constexpr int HEAD_KIND = 99000;

    TeamMateTile(std::shared_ptr<platform::DisplayObjectContainer> ui, int index, Actions actions);
    ~TeamMateTile();
    void updateData(const TeamDuplicateTeamMemberInfo& member, const std::string& ownGuid);
    void setVisible(bool on);
    bool visible() const;
    const TeamDuplicateTeamMemberInfo& member() const { return member_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    int index_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> up_, kick_, check_;
    TeamDuplicateTeamMemberInfo member_;
};

class BuildTeamPanel : public GameLogic::PopupView {
public:
    static constexpr int SLOTS = 3;
    static constexpr int BATTLE_IN_TEAMRAID = 27;

    struct Actions {
        TeamMateTile::Actions slot;
        std::function<void(std::int32_t dungeon, std::int32_t section, const std::string& leader)> leave;  // 5294
        std::function<void(std::int32_t dungeon, std::int32_t section)> start;                             // kind 27
        std::function<void()> openFormation;
        std::function<void()> invite;  // the friend list (6927)
        std::function<std::string()> ownGuid;
        std::function<void(const std::string& line)> recruit;  // the team channel's line (6913)
    };
    // How long the recruit button stays disabled after a line.
    static constexpr int RECRUIT_COOLDOWN_MS = 8000;

    BuildTeamPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~BuildTeamPanel() override;

    void setDupID(std::int32_t dungeon, std::int32_t section);
    // The creator's record after a create: it takes the first slot.
    void updateData(const TeamDuplicateTeamMemberInfo& leader);
    // A member list: slot i shows member i; an empty list changes nothing.
    void updateTiles(const std::vector<TeamDuplicateTeamMemberInfo>& members);
    void onClickClose(platform::Event& e) override;
    void release() override;

    std::int32_t dungeon() const { return dungeon_; }
    std::int32_t section() const { return section_; }
    const std::string& leader() const { return leader_; }
    TeamMateTile* slot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& startBtn() const { return start_; }
    const std::shared_ptr<zek::TouchButton>& recruitBtn() const { return recruit_; }
    // "dungeon|section|leader|section name", the name from the dungeon's table rows.
    std::string recruitLine() const;

private:
    void leave();
    void onRecruit();

    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> start_, recruit_;
    std::unique_ptr<GameLogic::CDControler> cooldown_;
    std::array<std::unique_ptr<TeamMateTile>, SLOTS> slots_;
    std::int32_t dungeon_ = 0, section_ = 0;
    std::string leader_;
};

}  // namespace teamRaid
