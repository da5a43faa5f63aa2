#pragma once
// TeamRaidProxy: what the team dungeon keeps for the run, from its first
// opening on (it stays registered, with its listeners, when the screen
// closes): the resets left and the price of one more. It turns the server's
// team dungeon messages into the module's notifications, and follows the
// room leader into the fight (5296) while the screen is closed too. On
// "game_logout" it forgets the last role's values. It also ends a leader's
// start that never led to a fight.
#include <cstdint>
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace teamRaid {

class TeamRaidProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "TeamRaidProxy";

    static constexpr std::string_view OPEN_TEAMDUP = "open_teamdup";
    static constexpr std::string_view OPEN_RAIDMAP = "open_raidmap";
    static constexpr std::string_view QUERY_SECTION = "query_section";
    static constexpr std::string_view CREAT_TEAMRAID = "creat_teamraid";
    // The store's, on a joined room (5289) and on the room's members (5293).
    static constexpr std::string_view JOIN_TEAMRAID = shareDataModule::ArenaGuildTeamState::JOIN_TEAMRAID;
    static constexpr std::string_view UPDATE_TEAMDUP = shareDataModule::ArenaGuildTeamState::UPDATE_TEAMDUP;
    static constexpr std::string_view RESET_TEAMDUP = "reset_teamdup";
    static constexpr std::string_view CLOSE_TEAMRAID_UI = "close_teamraid_ui";
    static constexpr std::string_view UPDATE_TEAMRAID_RESET = "update_teamraid_reset";

    // Battle kind of a member who follows the leader into the fight.
    static constexpr int BATTLE_IN_TEAMRAID_FOLLOR = 28;
    // "You left the room."
    static constexpr int WARNING_LEFT_ROOM = 7508;

    // Its start wait runs on the run's loop and reports to the run's battle flow.
    explicit TeamRaidProxy(platform::Services& run) : basic::BasicProxy(std::string(NAME)), run_(run) {}
    ~TeamRaidProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::int32_t resetNum = 0;   // section resets left
    std::int32_t resetCost = 0;  // the price of buying one more reset

    void onOpen(OpenTeamDuplicateAckSrvPtl& msg);
    void onMap(ChooseTeamDuplicateAckSrvPtl& msg);
    void onRooms(QuerySectionAckSrvPtl& msg);
    void onCreated(CreateDuplicateTeamAckSrvPtl& msg);
    void onReset(ResetTeamDuplicateSectionAckSrvPtl& msg);
    void onLeft(LeaveDuplicateTeamSrvPtl& msg);
    void onFight(StartFightTeamDuplicateSrvPtl& msg);
    void onRemoved(OutDuplicateTeamMemberAckSrvPtl& msg);
    void onResetState(UpdateTeamDuplicatePlayerInfoSrvPtl& msg);

    // The leader's start closed the screen and waits for its fight: when no
    // battle has begun after START_WAIT_MS, the wait ends as a refused start
    // does (the spinner goes) and the team dungeon opens again on its map.
    static constexpr double START_WAIT_MS = 15000;
    void armStartWait();
    // Ends the wait: a battle began, the screen opened again, the role left.
    void cancelStartWait();
    bool startWaiting() const { return startWait_ != 0; }

private:
    void listen(bool on);
    platform::Services& run_;
    bool listening_ = false;
    platform::TimerId startWait_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace teamRaid
