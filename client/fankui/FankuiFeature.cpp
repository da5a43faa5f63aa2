// The feedback screen as a feature module of the run: its catalog rows and its commands.
#include "client/fankui/FankuiFeature.h"

#include "client/basic/FeatureModule.h"
#include "client/fankui/FankuiCommand.h"
#include "client/utils/ModuleDefined.h"

namespace fankui {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the feedback screen",
                                             {D::FankuiModule},
                                             {{D::FankuiCommand, basic::commandOf<FankuiCommand>()}},
                                             nullptr,
                                             {{4944, basic::MessageEntry::route}, {4943, basic::MessageEntry::route}}};
    return module;
}

}  // namespace fankui
