// The strategy screen as a feature module of the run: its catalog rows and its commands.
#include "client/Strategy/StrategyFeature.h"
#include "client/Strategy/StrategyCommand.h"
#include "client/Strategy/net/StrategyMessages.h"

#include "client/basic/FeatureModule.h"
#include "client/utils/ModuleDefined.h"

namespace Strategy {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the strategy screen",
                                             {D::StrategyModule},
                                             {{D::StrategyCommand, basic::commandOf<StrategyCommand>()}},
                                             nullptr,
                                             {basic::reads<ReturnBossStrategySrvPtl>()}};
    return module;
}

}  // namespace Strategy
