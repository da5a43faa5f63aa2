// The card workshop as a feature module of the run: its catalog row, its
// command, the sound it plays and the deflation and resolve results its
// proxy reads.
#include "client/cardUpgrade/CardUpgradeFeature.h"

#include "client/cardUpgrade/CardUpgradeCommand.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace cardUpgrade {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the card workshop",
        {D::CardUpgradeModule},
        {{D::CardUpgradeCommand, basic::commandOf<CardUpgradeCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "renzhewuMc",
                                           .module = D::CardUpgradeModule,
                                           .feature = D::CardBookModuleID,
                                           .box = 51,
                                           .place = client::TownPlace::building});
            run.take<client::SoundPort>();
        },
        {basic::reads<ReturnDeflationFightCardResultSrvPtl>(), basic::reads<ReturnResolveFightCardResultSrvPtl>()}};
    return module;
}

}  // namespace cardUpgrade
