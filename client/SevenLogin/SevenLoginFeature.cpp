// The seven-day login as a feature module of the run: its catalog row and its
// command. The days (5237) are the shared data store's.
#include "client/SevenLogin/SevenLoginFeature.h"

#include "client/SevenLogin/SevenLoginCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace SevenLogin {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the seven-day login",
        {D::SevenLoginModule},
        {{D::SevenLoginCommand, basic::commandOf<SevenLoginCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "SevenBtn", .module = D::SevenLoginModule, .place = client::TownPlace::opensItself});
        },
        {}};
    return module;
}

}  // namespace SevenLogin
