// The guild raid as a feature module of the run: its catalog row, its
// command and the replies its proxy reads.
#include "client/guildRaid/GuildRaidFeature.h"

#include "client/guildRaid/GuildRaidCommand.h"
#include "client/guildRaid/GuildRaidMediator.h"
#include "client/guildRaid/net/GuildRaidMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"

namespace guildRaid {

const basic::FeatureModule& feature() {
    static const basic::FeatureModule module{
        "the guild raid",
        {"GuildRaidModule"},
        {{"GuildRaidCommand", basic::commandOf<GuildRaidCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.take<client::RoleBarPort>();
        },
        {basic::reads<GuildTeamChapterInfo>(), basic::reads<GuildTeamFightInfoSrvPtl>(),
         basic::reads<GuildTeamFightFailedSrvPtl>()}};
    return module;
}

}  // namespace guildRaid
