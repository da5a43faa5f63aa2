// The feature guides as a feature module of the run: its catalog rows and its commands.
#include "client/FunctionControler/FunctionControlerFeature.h"
#include "client/FunctionControler/FunctionControlerCommand.h"

#include "client/basic/FeatureModule.h"
#include "client/utils/ModuleDefined.h"

namespace FunctionControler {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the feature guides",
        {},
        {{D::FunctionControlerCommand, basic::commandOf<FunctionControlerCommand>()}},
        nullptr,
        {{4454, basic::MessageEntry::route}}};
    return module;
}

}  // namespace FunctionControler
