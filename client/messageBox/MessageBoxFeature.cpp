// The message boxes as a feature module of the run: its catalog rows, its
// commands, the ports it takes and the marquee port it provides.
#include "client/messageBox/MessageBoxFeature.h"

#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/messageBox/Marquee.h"
#include "client/messageBox/MessageBoxCommand.h"
#include "client/messageBox/net/ToCntMessageWarning.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/LuckyDrawPort.h"
#include "client/ports/MarqueePort.h"
#include "client/utils/ModuleDefined.h"

namespace messageBox {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the message boxes",
        {},
        {{D::MessageBoxCommand, basic::commandOf<MessageBoxCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.take<client::LuckyDrawPort>();
        },
        {basic::reads<ToCntMessageWarning>()},
        [](basic::FeatureWiring& run) { run.provide<client::MarqueePort>(std::make_shared<Marquee>(run.art())); }};
    return module;
}

}  // namespace messageBox
