// The guild as a feature module of the run: its catalog row, its command and
// the replies its proxy reads (the membership and sign-in pushes are the
// shared store's).
#include "client/guild/GuildFeature.h"

#include "client/guild/GuildCommand.h"
#include "client/guild/net/GuildMessages.h"
#include "client/guild/net/GuildWarMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace guild {

// Describes the guild to the run in one record: name, module, command, wiring and readable
// replies. The entries are positional, so their order must be kept.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. Later calls do not build it again.
    static const basic::FeatureModule module{"the guild",
                                             {D::GuildModule},
                                             {{D::GuildCommand, basic::commandOf<GuildCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 // This lambda is only stored here; it takes effect
                                                 // when it is called with a run's wiring. The entry
                                                 // carries two separate ids, GuildModule as the
                                                 // module and GuildModuleID as the feature, which
                                                 // must not be swapped. Designated initialisers have
                                                 // to follow the order in which the struct declares
                                                 // its members, or the code does not compile.
                                                 client::declareTownEntry(run, {.control = "jiazuMc",
                                                                                .module = D::GuildModule,
                                                                                .feature = D::GuildModuleID,
                                                                                .box = 66,
                                                                                .place = client::TownPlace::building});
                                                 // Nothing is kept from this call. The mediator gets
                                                 // its pointer to the port later, when
                                                 // GuildCommand::createMediator() looks it up in the
                                                 // run's ports.
                                                 run.take<client::BattleFlowPort>();
                                             },
                                             {basic::reads<ReturnGuildInfoSrvPtl>(),
                                              basic::reads<ReturnAddSoldierSrvPtl>(),
                                              basic::reads<GuildListSrvPtl>(),
                                              basic::reads<ReturnGuildApplyListSrvPtl>(),
                                              basic::reads<PermitApplyResSrvPtl>(),
                                              basic::reads<RefuseApplySrvPtl>(),
                                              basic::reads<ApplyGuildSrvPtl>(),
                                              basic::reads<CancelApplyGuildResSrvPtl>(),
                                              basic::reads<ReturnChangeGuildMasterSrvPtl>(),
                                              basic::reads<PromoteOfficerResSrvPtl>(),
                                              basic::reads<RemoveOfficerResSrvPtl>(),
                                              basic::reads<RemoveMemberSrvPtl>(),
                                              basic::reads<NoticeChangedResSrvPtl>(),
                                              basic::reads<ExitGuildAckSrvPtl>(),
                                              basic::reads<GuildSkillInfoSrvPtl>(),
                                              basic::reads<GuildBeWorshipInfoSrvPtl>(),
                                              basic::reads<ReturnUpdateExpeditionMyInfoSrvPtl>(),
                                              basic::reads<GuildSignUpInfoSrvPtl>(),
                                              basic::reads<GuildBattlePastReportInfoSrvPtl>(),
                                              basic::reads<GuildGroupMemberRankInfoSrvPtl>()}};
    // The list above names each reply by its type, so a misspelt or removed message fails at
    // compile time. A reply newly handled by the proxy needs its own row there.
    return module;
}

}  // namespace guild
