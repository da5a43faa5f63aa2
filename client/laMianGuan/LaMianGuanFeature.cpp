// The ramen shop as a feature module of the run: its catalog row and its
// command. The ramen state (4941) and the countdown to the next bowl are the
// shared data store's.
#include "client/laMianGuan/LaMianGuanFeature.h"

#include "client/laMianGuan/LaMianGuanCommand.h"
#include "client/utils/ModuleDefined.h"

namespace laMianGuan {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the ramen shop",
                                             {D::LaMianGuanModule},
                                             {{D::LaMianGuanCommand, basic::commandOf<LaMianGuanCommand>()}},
                                             [](basic::FeatureWiring&) {},
                                             {}};
    return module;
}

}  // namespace laMianGuan
