// The world boss as a feature module of the run: the catalog row, the
// command, and the three server messages its proxy reads.
#include "client/worldBoss/WorldBossFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/utils/ModuleDefined.h"
#include "client/worldBoss/WorldBossCommand.h"
#include "client/worldBoss/net/WorldBossMessages.h"

namespace worldBoss {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the world boss",
        {D::WorldBossModule},
        {{D::WorldBossCommand, basic::commandOf<WorldBossCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "bossBtn", .module = D::WorldBossModule, .place = client::TownPlace::named});
        },
        {basic::reads<ReturnWorldBossInfoSrvPtl>(), basic::reads<ReturnWorldBossHpSrvPtl>(),
         basic::reads<ReturnDamageFloatSrvPtl>()}};
    return module;
}

}  // namespace worldBoss
