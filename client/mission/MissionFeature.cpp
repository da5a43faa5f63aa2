// The task screen as a feature module of the run: its catalog row and its
// command. It hears no message itself: the shared data store keeps the three
// task lists (4423 to 4427) and announces each change.
#include "client/mission/MissionFeature.h"

#include "client/mission/MissionCommand.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace mission {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the task screen",
                                             {D::MissionModule},
                                             {{D::MissionCommand, basic::commandOf<MissionCommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::TutorialPort>(); },
                                             {}};
    return module;
}

}  // namespace mission
