// The help screen as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/help/HelpCommand.h"
#include "client/utils/ModuleDefined.h"

namespace help {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the help screen", {D::HelpModule}, {{D::HelpCommand, basic::commandOf<HelpCommand>()}}, nullptr, {}};
    return module;
}

}  // namespace help
