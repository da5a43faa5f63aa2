#pragma once
// TeamInviteTile: one invitation of the inbox over "teaminvite_tile": the
// inviting player's name "nameTf" and head "avatar_mc", the section's name
// "numTf" (from the team dungeon table's rows of the invitation's dungeon),
// and the join and refuse buttons.
#include <functional>
#include <memory>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/teamInvite/vo/TeamInviteRecords.h"

namespace teamInvite {

class TeamInviteTile {
public:
    static constexpr int HEAD_KIND = 99000;
    struct Actions {
        std::function<void(const InvitatedJoinTeamDuplicateInfo&)> join;    // 5300 agree
        std::function<void(const InvitatedJoinTeamDuplicateInfo&)> refuse;  // 5300 refuse
    };
    TeamInviteTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~TeamInviteTile();
    void updateData(const InvitatedJoinTeamDuplicateInfo& invitation);
    // Whether a join may be pressed (not while another join waits for its answer).
    void setJoinEnabled(bool on);
    const InvitatedJoinTeamDuplicateInfo& vo() const { return vo_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& joinBtn() const { return join_; }
    // The section's name of the team dungeon table, "" without its row.
    static std::string sectionName(std::int32_t duplicate, std::int32_t section);
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> join_;
    InvitatedJoinTeamDuplicateInfo vo_;
};

}  // namespace teamInvite
