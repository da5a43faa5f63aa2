// The mountain cultivation as a feature module of the run: its catalog row,
// its command and the replies its mediator routes to its screen.
#include "client/asgard/AsgardFeature.h"

#include "client/asgard/AsgardCommand.h"
#include "client/asgard/AsgardMediator.h"
#include "client/asgard/net/AsgardProtocols.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace asgard {

// The descriptor is built on the first call and the same object is returned from then on.
// AsgardMediator passes it along when it binds its replies.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    using M = AsgardMediator;
    // Each route pairs a reply class with the notification name that AsgardMediator listens for. A
    // new reply therefore needs a route here, a matching binding in onRegister, its name in
    // listNotificationInterests and a branch in handleNotification. OpenPetTips has no route
    // because the screen raises it itself, not the server.
    static const basic::FeatureModule module{
        "the mountain cultivation",
        {D::AsgardModule},
        {{D::AsgardCommand, basic::commandOf<AsgardCommand>()}},
        [](basic::FeatureWiring& run) {
            // This runs when the wiring calls the lambda, not while the descriptor is being built.
            client::declareTownEntry(run, {.control = "miaokiyamaMc",
                                           .module = D::AsgardModule,
                                           .feature = D::AsgardModuleID,
                                           .box = 51,
                                           .place = client::TownPlace::building,
                                           .open = client::TownOpen::toggleThenCloseTown});
        },
        {basic::routes<AsgardReturnCultivationInfo>(M::CultivationInfo),
         basic::routes<AsgardReturnCultivationReportInfo>(M::CultivationReportInfo),
         basic::routes<AsgardUpdateCultivationInfo>(M::UpdateCultivationReportInfo),
         basic::routes<AsgardReturnBigBlessWaiter>(M::BigBlessUpdate),
         basic::routes<ReturnRubResSrvPtl>(M::RubResult)}};
    return module;
}

}  // namespace asgard
