// The gift-pack window as a feature module of the run: its catalog row and
// its command. It hears no message itself: the shared data store keeps the
// sign-in, online and level-prize states and announces each change.
#include "client/libao/LibaoFeature.h"

#include "client/libao/LiBaoCommand.h"
#include "client/utils/ModuleDefined.h"

namespace libao {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the gift packs",
                                             {D::LiBaoModule},
                                             {{D::LiBaoCommand, basic::commandOf<LiBaoCommand>()}},
                                             [](basic::FeatureWiring&) {},
                                             {}};
    return module;
}

}  // namespace libao
