// The gift-pack window as a feature module of the run: its catalog row and
// its command. It hears no message itself: the shared data store keeps the
// sign-in, online and level-prize states and announces each change.
#include "client/libao/LibaoFeature.h"

#include "client/com/utils/Record.h"
#include "client/libao/LiBaoCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace libao {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the gift packs",
        {D::LiBaoModule},
        {{D::LiBaoCommand, basic::commandOf<LiBaoCommand>()}},
        [](basic::FeatureWiring& run) {
            // On its sign-in page.
            client::declareTownEntry(
                run,
                {.control = "loginBtn", .module = D::LiBaoModule, .place = client::TownPlace::opensItself, .body = [] {
                     return com::makeRecord({{"ui", std::string("login")}});
                 }});
        },
        {}};
    return module;
}

}  // namespace libao
