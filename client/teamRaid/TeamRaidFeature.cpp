// The team dungeons as a feature module of the run: the catalog row, the
// command, the team dungeon replies and pushes its proxy reads, and the
// join's answer its mediator follows while a join of the room list waits.
#include "client/teamRaid/TeamRaidFeature.h"

#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/teamRaid/TeamRaidCommand.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "client/utils/ModuleDefined.h"

namespace teamRaid {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the team dungeons",
        {D::TeamRaidModule},
        {{D::TeamRaidCommand, basic::commandOf<TeamRaidCommand>()}},
        [](basic::FeatureWiring& run) { run.take<client::BattleFlowPort>(); },
        {basic::reads<OpenTeamDuplicateAckSrvPtl>(), basic::reads<ChooseTeamDuplicateAckSrvPtl>(),
         basic::reads<QuerySectionAckSrvPtl>(), basic::reads<CreateDuplicateTeamAckSrvPtl>(),
         basic::reads<ResetTeamDuplicateSectionAckSrvPtl>(), basic::reads<LeaveDuplicateTeamSrvPtl>(),
         basic::reads<StartFightTeamDuplicateSrvPtl>(), basic::reads<OutDuplicateTeamMemberAckSrvPtl>(),
         basic::reads<UpdateTeamDuplicatePlayerInfoSrvPtl>(),
         basic::reads<shareDataModule::JoinDuplicateTeamAckSrvPtl>()}};
    return module;
}

}  // namespace teamRaid
