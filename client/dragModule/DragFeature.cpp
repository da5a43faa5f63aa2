// The drag layer as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/dragModule/DragCommand.h"
#include "client/utils/ModuleDefined.h"

namespace dragModule {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the drag layer", {}, {{D::DragCommand, basic::commandOf<DragCommand>()}}, nullptr, {}};
    return module;
}

}  // namespace dragModule
