// The team invitation inbox as a feature module of the run: its catalog row,
// its command, the inbox's list and refusal answers its proxy reads, and the
// join answer its mediator follows while a join waits.
#include "client/teamInvite/TeamInviteFeature.h"

#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/teamInvite/TeamInviteCommand.h"
#include "client/teamInvite/net/TeamInviteMessages.h"
#include "client/utils/ModuleDefined.h"

namespace teamInvite {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the team invitations",
        {D::TeamInviteModule},
        {{D::TeamInviteCommand, basic::commandOf<TeamInviteCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "teamInvite", .module = D::TeamInviteModule, .place = client::TownPlace::opensItself});
        },
        {basic::reads<InvitatedJoinTeamDuplicateSrvPtl>(), basic::reads<UpdateRefuseTeamDuplicateInvitateSrvPtl>(),
         basic::reads<shareDataModule::JoinDuplicateTeamAckSrvPtl>()}};
    return module;
}

}  // namespace teamInvite
