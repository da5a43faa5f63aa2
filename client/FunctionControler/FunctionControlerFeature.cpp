// The feature guides as a feature module of the run: its catalog rows, its
// commands, the port it takes (the tutorial's mask, which they share) and the
// port it provides (the recorded steps, which the bag reads).
#include "client/FunctionControler/FunctionControlerFeature.h"
#include "client/FunctionControler/FunctionControlerCommand.h"

#include "client/FunctionControler/FeatureGuideProgress.h"
#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace FunctionControler {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the feature guides",
        {},
        {{D::FunctionControlerCommand, basic::commandOf<FunctionControlerCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::TutorialPort>();
            run.provide<client::FeatureGuidePort>(std::make_shared<FeatureGuideProgress>());
        },
        {basic::routes<NoviceGuid::NoviceGuidInfoResponseProtocol>(FunctionControlerMediator::GuideInfoResponse)}};
    return module;
}

}  // namespace FunctionControler
