// The notice board as a feature module of the run: its catalog rows, its
// commands and the text limits of the run's notices, read from the settings.
#include "client/basic/FeatureModule.h"
#include "client/gonggao/GonggaoCommand.h"
#include "client/gonggao/view/GonggaoText.h"
#include "client/utils/ModuleDefined.h"

namespace gonggao {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the notice board",
                                             {D::GonggaoModule},
                                             {{D::GonggaoCommand, basic::commandOf<GonggaoCommand>()}},
                                             nullptr,
                                             {},
                                             [](basic::FeatureWiring& run) {
                                                 if (run.settings()) TextLimits::loadSettings(*run.settings());
                                             }};
    return module;
}

}  // namespace gonggao
