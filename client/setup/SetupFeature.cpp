// The settings screen as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/ports/TownEntryPort.h"
#include "client/setup/SetupCommand.h"
#include "client/utils/ModuleDefined.h"

namespace setup {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the settings screen",
                                             {D::SetupModule},
                                             {{D::SetupCommand, basic::commandOf<SetupCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 client::declareTownEntry(
                                                     run, {.control = "shezhiBtn", .module = D::SetupModule});
                                             },
                                             {}};
    return module;
}

}  // namespace setup
