// The card workshop as a feature module of the run: its catalog row, its
// command and the deflation and resolve results its proxy reads.
#include "client/cardUpgrade/CardUpgradeFeature.h"

#include "client/cardUpgrade/CardUpgradeCommand.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/utils/ModuleDefined.h"

namespace cardUpgrade {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the card workshop",
        {D::CardUpgradeModule},
        {{D::CardUpgradeCommand, basic::commandOf<CardUpgradeCommand>()}},
        nullptr,
        {basic::reads<ReturnDeflationFightCardResultSrvPtl>(), basic::reads<ReturnResolveFightCardResultSrvPtl>()}};
    return module;
}

}  // namespace cardUpgrade
