// The team dungeons as a feature module of the run: the catalog row, the
// command, and the team dungeon replies and pushes its proxy reads.
#include "client/teamRaid/TeamRaidFeature.h"

#include "client/teamRaid/TeamRaidCommand.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "client/utils/ModuleDefined.h"

namespace teamRaid {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the team dungeons",
        {D::TeamRaidModule},
        {{"TeamRaidCommand", basic::commandOf<TeamRaidCommand>()}},
        nullptr,
        {basic::reads<OpenTeamDuplicateAckSrvPtl>(), basic::reads<ChooseTeamDuplicateAckSrvPtl>(),
         basic::reads<QuerySectionAckSrvPtl>(), basic::reads<CreateDuplicateTeamAckSrvPtl>(),
         basic::reads<ResetTeamDuplicateSectionAckSrvPtl>(), basic::reads<LeaveDuplicateTeamSrvPtl>(),
         basic::reads<StartFightTeamDuplicateSrvPtl>(), basic::reads<OutDuplicateTeamMemberAckSrvPtl>(),
         basic::reads<UpdateTeamDuplicatePlayerInfoSrvPtl>()}};
    return module;
}

}  // namespace teamRaid
