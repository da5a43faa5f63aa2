// The bag as a feature module of the run: its catalog row, its command and
// the item-moved reply its proxy hears.
#include "client/roleBag/RoleBagFeature.h"

#include "client/roleBag/RoleBagCommand.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/utils/ModuleDefined.h"

namespace roleBag {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the bag",
                                             {D::RoleBagModule},
                                             {{D::RoleBagCommand, basic::commandOf<RoleBagCommand>()}},
                                             nullptr,
                                             {basic::reads<ToCntBagItemMove>()}};
    return module;
}

}  // namespace roleBag
