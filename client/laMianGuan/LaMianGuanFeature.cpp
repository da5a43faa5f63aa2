// The ramen shop as a feature module of the run: its catalog row and its
// command. The ramen state (4941) and the countdown to the next bowl are the
// shared data store's.
#include "client/laMianGuan/LaMianGuanFeature.h"

#include "client/laMianGuan/LaMianGuanCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace laMianGuan {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the ramen shop",
                                             {D::LaMianGuanModule},
                                             {{D::LaMianGuanCommand, basic::commandOf<LaMianGuanCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 client::declareTownEntry(run, {.control = "lamianguanMc",
                                                                                .module = D::LaMianGuanModule,
                                                                                .place = client::TownPlace::building,
                                                                                .open = client::TownOpen::toggle});
                                             },
                                             {}};
    return module;
}

}  // namespace laMianGuan
