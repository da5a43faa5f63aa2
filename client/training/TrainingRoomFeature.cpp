// The hot-spring pool as a feature module of the run: its catalog row and its
// command. The pool state (5044) is the shared store's, which announces it.
#include "client/training/TrainingRoomFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/training/TrainingRoomCommand.h"
#include "client/utils/ModuleDefined.h"

namespace training {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the hot-spring pool",
                                             {D::TrainingRoomModule},
                                             {{D::TrainingRoomCommand, basic::commandOf<TrainingRoomCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 client::declareTownEntry(run, {.control = "spaBtn",
                                                                                .module = D::TrainingRoomModule,
                                                                                .feature = D::TrainingRoomModuleID,
                                                                                .box = 54,
                                                                                .place = client::TownPlace::building,
                                                                                .spinner = true});
                                             },
                                             {}};
    return module;
}

}  // namespace training
