// The town as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/mainUI/MainUICommand.h"
#include "client/utils/ModuleDefined.h"

namespace mainUI {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the town", {D::MainUIModule}, {{D::MainUICommand, basic::commandOf<MainUICommand>()}}, nullptr};
    return module;
}

}  // namespace mainUI
