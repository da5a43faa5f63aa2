// The result screen as a feature module of the run: its catalog rows, its
// commands, the ports it takes and the defeat tips' icons it keeps.
#include <memory>

#include "client/FightResult/FightResultCommand.h"
#include "client/FightResult/FightResultServices.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace FightResult {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the result screen",
        {D::FightResultModule},
        {{D::FightResultCommand, basic::commandOf<FightResultCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.take<client::StoryPort>();
            run.take<client::TutorialPort>();
            run.take<client::PlayerPort>();
        },
        {},
        [](basic::FeatureWiring& run) { run.serve<FailTipItem>(std::make_shared<FailTipItem>()); }};
    return module;
}

}  // namespace FightResult
