// The item tips as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/tip/TipCommand.h"
#include "client/utils/ModuleDefined.h"

namespace tip {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the item tips", {}, {{D::TipCommand, basic::commandOf<TipCommand>()}}, nullptr};
    return module;
}

}  // namespace tip
