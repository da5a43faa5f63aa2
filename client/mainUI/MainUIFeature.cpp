// The town as a feature module of the run: its catalog rows, its commands,
// the ports it takes and provides (the port of the town's entries before any
// feature is wired) and the proxy of its lasting state.
#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/mainUI/MainUICommand.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/RoleBars.h"
#include "client/mainUI/TownEntries.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace mainUI {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the town",
        {D::MainUIModule},
        {{D::MainUICommand, basic::commandOf<MainUICommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::CardRevealPort>();
            run.take<client::TutorialPort>();
            run.take<client::SoundPort>();
            run.provide<client::RoleBarPort>(std::make_shared<RoleBars>(run.ports(), run.art()));
        },
        {},
        // The entries of the town the features declare when they are wired,
        // provided before any is.
        [](basic::FeatureWiring& run) {
            run.provide<client::TownEntryPort>(std::make_shared<TownEntries>(MainUIMediator::ownControls()));
        },
        // The town's own state outlives every town screen.
        [](platform::Services&) { utils::Module::RegisterProxy(std::make_shared<MainUIProxy>()); }};
    return module;
}

}  // namespace mainUI
