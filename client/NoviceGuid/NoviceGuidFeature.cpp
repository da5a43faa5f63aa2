// The tutorial as a feature module of the run: its catalog rows, its commands
// and the ports it takes and provides.
#include "client/NoviceGuid/NoviceGuidFeature.h"

#include <memory>

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NoviceGuid/NoviceGuidCommand.h"
#include "client/NoviceGuid/NoviceGuidMediator.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace NoviceGuid {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the tutorial",
        {},
        {{D::NoviceGuidCommand, basic::commandOf<NoviceGuidCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            // Over the run's step runner, which the tutorial makes first (and
            // which outlives the port).
            run.provide<client::TutorialPort>(std::make_shared<TutorialSteps>(run.needShared<guide::GuideManager>()));
        },
        {basic::routes<NoviceGuidInfoResponseProtocol>(NoviceGuidMediator::GuideInfoResponse),
         basic::routes<NoviceGuidUpdateResponseProtocol>(NoviceGuidMediator::GuideUpdateResponse)},
        // The step runner and guide mask of the run, which the screens and
        // the town use through the tutorial's port.
        [](basic::FeatureWiring& run) { run.serve(std::make_shared<guide::GuideManager>(run.art())); }};
    return module;
}

}  // namespace NoviceGuid
