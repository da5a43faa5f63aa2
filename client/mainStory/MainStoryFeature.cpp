// The story as a feature module of the run: its catalog rows, its commands and
// the ports it takes and provides.
#include "client/mainStory/MainStoryFeature.h"

#include <memory>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/FeatureModule.h"
#include "client/mainStory/MainStoryCommand.h"
#include "client/mainStory/StoryProgress.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace mainStory {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the story",
        {},
        {{D::MainStoryCommand, basic::commandOf<MainStoryCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.take<client::TutorialPort>();
            run.provide<client::StoryPort>(std::make_shared<StoryProgress>(run.need<GameLogic::NormalRaidManager>()));
        },
        {{4450, basic::MessageEntry::reader}, {4452, basic::MessageEntry::reader}, {4572, basic::MessageEntry::route}}};
    return module;
}

}  // namespace mainStory
