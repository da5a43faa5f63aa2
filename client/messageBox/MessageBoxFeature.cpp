// The message boxes as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/messageBox/MessageBoxFeature.h"

#include "client/basic/FeatureModule.h"
#include "client/messageBox/MessageBoxCommand.h"
#include "client/messageBox/net/ToCntMessageWarning.h"
#include "client/ports/BattleFlowPort.h"
#include "client/utils/ModuleDefined.h"

namespace messageBox {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the message boxes",
                                             {},
                                             {{D::MessageBoxCommand, basic::commandOf<MessageBoxCommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::BattleFlowPort>(); },
                                             {basic::reads<ToCntMessageWarning>()}};
    return module;
}

}  // namespace messageBox
