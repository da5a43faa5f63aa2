// The town as a feature module of the run: its catalog rows, its commands and
// the ports it takes.
#include "client/basic/FeatureModule.h"
#include "client/mainUI/MainUICommand.h"
#include "client/ports/CardRevealPort.h"
#include "client/utils/ModuleDefined.h"

namespace mainUI {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the town",
                                             {D::MainUIModule},
                                             {{D::MainUICommand, basic::commandOf<MainUICommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::CardRevealPort>(); }};
    return module;
}

}  // namespace mainUI
