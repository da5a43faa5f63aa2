// The feedback screen as a feature module of the run: its catalog rows and its commands.
#include "client/fankui/FankuiFeature.h"

#include "client/basic/FeatureModule.h"
#include "client/fankui/FankuiCommand.h"
#include "client/fankui/FankuiMediator.h"
#include "client/fankui/net/FankuiProtocols.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace fankui {

// The two routes tie the reply classes to notification names that FankuiMediator listens for; a
// reply added here needs its name among the mediator's interests too.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid and later calls give the same descriptor.
    static const basic::FeatureModule module{
        "the feedback screen",
        {D::FankuiModule},
        {{D::FankuiCommand, basic::commandOf<FankuiCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "fenxiangBtn", .module = D::FankuiModule, .place = client::TownPlace::menu});
        },
        {basic::routes<SuggestHistorySrv>(FankuiMediator::HISTORY_INFOS),
         basic::routes<SuggestInfo>(FankuiMediator::SUGGEST_INFO)}};
    return module;
}

}  // namespace fankui
