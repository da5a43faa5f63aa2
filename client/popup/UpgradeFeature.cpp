// The level-up popup's package as a feature module of the run: its catalog
// rows, its commands, the ports it takes and the rename panel it provides.
#include "client/popup/UpgradeFeature.h"

#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/popup/RenamePanels.h"
#include "client/popup/UpgradeCommand.h"
#include "client/popup/UpgradeMediator.h"
#include "client/popup/net/ChangeNameMessages.h"
#include "client/popup/net/LevelUpInfo.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/ChangeNamePort.h"
#include "client/utils/ModuleDefined.h"

namespace popup {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the level-up popup",
        {D::UpgradeModule},
        {{D::UpgradeCommand, basic::commandOf<UpgradeCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.provide<client::ChangeNamePort>(std::make_shared<RenamePanels>());
        },
        {basic::reads<ReciveChangeNamePtl>(), basic::routes<LevelUpMessage>(UpgradeMediator::LEVEL_UP),
         basic::routes<RealmPromotionMessage>(UpgradeMediator::ARENA_LEVEL_UP)}};
    return module;
}

}  // namespace popup
