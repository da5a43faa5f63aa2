// The card-draw hall as a feature module of the run: its catalog row, its
// command and the draw result it hears (the prices and the rotating shop's
// replies reach it through the shared data).
#include "client/clawCard/ClawCardFeature.h"

#include "client/clawCard/ClawCardCommand.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace clawCard {

// The descriptor is built on the first call and lives until the program ends, so callers may keep
// the reference; later calls return the same object.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    // The values are positional: name, modules, commands, wiring function, messages read. The
    // wiring function is only stored here; the entries are declared when it is called with a run.
    static const basic::FeatureModule module{"the card-draw hall",
                                             {D::ClawCardModule},
                                             {{D::ClawCardCommand, basic::commandOf<ClawCardCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 // Both entries open the same module under the same
                                                 // feature id and differ in control, place and way of
                                                 // opening. The named fields must keep the order of
                                                 // their declaration, or the code does not compile.
                                                 client::declareTownEntry(run, {.control = "IzakayaMc",
                                                                                .module = D::ClawCardModule,
                                                                                .feature = D::ClawCardModuleID,
                                                                                .box = 55,
                                                                                .place = client::TownPlace::building,
                                                                                .open = client::TownOpen::toggle});
                                                 // open is left out here, so this entry takes the
                                                 // default of that field and not the toggle of the
                                                 // one above.
                                                 client::declareTownEntry(run, {.control = "clawBtn",
                                                                                .module = D::ClawCardModule,
                                                                                .feature = D::ClawCardModuleID,
                                                                                .box = 55,
                                                                                .place = client::TownPlace::named});
                                             },
                                             {basic::reads<ReturnClawCardResSrvPtl>()}};
    return module;
}

}  // namespace clawCard
