// The campaign screen as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/basic/FeatureModule.h"
#include "client/normalRaid/NormalRaidCommand.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/StoryPort.h"
#include "client/utils/ModuleDefined.h"

namespace normalRaid {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the campaign screen",
                                             {D::NormalRaidModule},
                                             {{D::NormalRaidCommand, basic::commandOf<NormalRaidCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 run.take<client::BattleFlowPort>();
                                                 run.take<client::StoryPort>();
                                             }};
    return module;
}

}  // namespace normalRaid
