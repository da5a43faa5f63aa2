// The story as a feature module of the run: its catalog rows, its commands and
// the ports it takes and provides.
#include "client/mainStory/MainStoryFeature.h"

#include <memory>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/FeatureModule.h"
#include "client/mainStory/MainStoryCommand.h"
#include "client/mainStory/StoryProgress.h"
#include "client/mainStory/net/MainStoryMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/protocols/RegistryProtocols.h"
#include "client/utils/ModuleDefined.h"

namespace mainStory {

// The descriptor is a function-local static: built at the first call, the same object at every
// later one. The proxy and the mediator hand it over when they add their message listeners.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the story",
        {},
        {{D::MainStoryCommand, basic::commandOf<MainStoryCommand>()}},
        [](basic::FeatureWiring& run) {
            // The mediator looks both ports up at the moment it needs them and copes with a
            // missing one: no battle then counts as running, and the second tutorial battle is
            // entered as an ordinary stage.
            run.take<client::BattleFlowPort>();
            run.take<client::TutorialPort>();
            // StoryProgress is built on the raid manager, so the manager is fetched before the
            // port is provided.
            run.provide<client::StoryPort>(std::make_shared<StoryProgress>(run.need<GameLogic::NormalRaidManager>()));
        },
        {basic::reads<NotifyDramaActiveSrvPtl>(), basic::reads<NotifyAllCompleteDramaSrvPtl>(),
         basic::routes<shareDataModule::AreanChallengeFailedRespProtocol>(
             shareDataModule::ShareDataProxy::AreanChallengeFaild_RESP)}};
    return module;
}

}  // namespace mainStory
