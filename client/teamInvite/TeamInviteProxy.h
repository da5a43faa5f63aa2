#pragma once
// TeamInviteProxy: reads the inbox's list (5299) and a refusal's answer
// (5309) from its first opening on, and stays registered when the inbox
// closes, so later messages are read without a screen to hear them. It keeps
// nothing of a role.
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/teamInvite/net/TeamInviteMessages.h"

namespace teamInvite {

class TeamInviteProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "TeamInviteProxy";
    static constexpr std::string_view INVITED_JOIN_TEAMDUP = "invited_join_teamdup";
    static constexpr std::string_view UPDATE_REFUSE_INVITED = "update_refuse_invited";
    static constexpr std::string_view INVITE_TEAM_SUCCESS = "invite_team_success";

    TeamInviteProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~TeamInviteProxy() override;
    void onRegister() override;
    void onRemove() override;

    void onList(InvitatedJoinTeamDuplicateSrvPtl& msg);
    void onRefused(UpdateRefuseTeamDuplicateInvitateSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace teamInvite
