// The result screen as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/FightResult/FightResultCommand.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace FightResult {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the result screen",
                                             {D::FightResultModule},
                                             {{D::FightResultCommand, basic::commandOf<FightResultCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 run.take<client::BattleFlowPort>();
                                                 run.take<client::StoryPort>();
                                                 run.take<client::TutorialPort>();
                                                 run.take<client::PlayerPort>();
                                             },
                                             {}};
    return module;
}

}  // namespace FightResult
