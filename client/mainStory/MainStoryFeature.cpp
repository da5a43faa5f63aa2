// The story as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/basic/FeatureModule.h"
#include "client/mainStory/MainStoryCommand.h"
#include "client/ports/BattleFlowPort.h"
#include "client/utils/ModuleDefined.h"

namespace mainStory {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the story", {}, {{D::MainStoryCommand, basic::commandOf<MainStoryCommand>()}}, [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
        }};
    return module;
}

}  // namespace mainStory
