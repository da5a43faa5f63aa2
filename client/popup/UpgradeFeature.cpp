// The level-up popup as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/basic/FeatureModule.h"
#include "client/popup/UpgradeCommand.h"
#include "client/ports/BattleFlowPort.h"
#include "client/utils/ModuleDefined.h"

namespace popup {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the level-up popup",
                                             {D::UpgradeModule},
                                             {{D::UpgradeCommand, basic::commandOf<UpgradeCommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::BattleFlowPort>(); }};
    return module;
}

}  // namespace popup
