// The helper screen as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/helper/HelperCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace helper {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the helper screen",
        {D::HelperModule},
        {{D::HelperCommand, basic::commandOf<HelperCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "helperMc", .module = D::HelperModule, .place = client::TownPlace::menu});
        },
        {}};
    return module;
}

}  // namespace helper
