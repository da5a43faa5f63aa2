// The activity hub as a feature module of the run: its catalog row and its
// command. It hears no message itself: the shared data store keeps the
// activity state, the experience pool and the open functions and announces
// each change.
#include "client/activity/ActivityFeature.h"

#include "client/activity/ActivityCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace activity {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the activity hub",
        {D::ActivityModule},
        {{D::ActivityCommand, basic::commandOf<ActivityCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "sarvekdatingMc", .module = D::ActivityModule, .place = client::TownPlace::building});
        },
        {}};
    return module;
}

}  // namespace activity
