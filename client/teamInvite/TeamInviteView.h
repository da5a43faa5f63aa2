#pragma once
// TeamInviteView: the team invitation inbox over "teaminvite_ui": one
// TeamInviteTile ("teaminvite_tile") per invitation of the last list, top to
// bottom in a scrolled list over "tiles_area"; rows go back to a pool on each
// fill and are taken from its front before new ones are made. Its close
// button closes the module.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/teamInvite/view/TeamInviteTile.h"

namespace zek {
class ScrollView;
}

namespace teamInvite {

class TeamInviteView : public basic::BasicView {
public:
    static constexpr double ROW_HEIGHT = 88;
    struct Actions {
        TeamInviteTile::Actions tile;
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeRow;  // "teaminvite_tile"
    };

    TeamInviteView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~TeamInviteView() override;

    void initialize() override;
    void updateData(std::vector<InvitatedJoinTeamDuplicateInfo> invitations);
    // Takes the first invitation of that guid off the list; nothing before a list came.
    void delTeamTile(const std::string& guid);
    // The join buttons while a join waits for the server's answer.
    void setJoinPending(bool pending);
    bool joinPending() const { return joinPending_; }
    void release();

    const std::vector<std::unique_ptr<TeamInviteTile>>& rows() const { return rows_; }
    std::size_t pooled() const { return pool_.size(); }

private:
    Actions actions_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<TeamInviteTile>> rows_;
    std::deque<std::unique_ptr<TeamInviteTile>> pool_;
    std::vector<InvitatedJoinTeamDuplicateInfo> list_;
    bool hasList_ = false;
    bool joinPending_ = false;
    bool released_ = false;
};

}  // namespace teamInvite
