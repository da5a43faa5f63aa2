// The expedition road as a feature module of the run: its catalog row, its
// command and the road's replies and pushes its proxy reads.
#include "client/sarvekRoad/SarvekRoadFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/sarvekRoad/SarvekRoadCommand.h"
#include "client/sarvekRoad/net/SarvekRoadMessages.h"
#include "client/utils/ModuleDefined.h"

namespace sarvekRoad {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the expedition road",
        {D::SarvekRoadModule},
        {{D::SarvekRoadCommand, basic::commandOf<SarvekRoadCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "gateMc",
                                           .module = D::SarvekRoadModule,
                                           .feature = D::SarvekRoadModuleID,
                                           .box = 65,
                                           .place = client::TownPlace::building});
        },
        {basic::reads<ReturnExpeditionInfoSrvPtl>(), basic::reads<ReturnNextGuarderInfoSrvPtl>(),
         basic::reads<ReturnGetExpeditionAwardSrvPtl>(), basic::reads<ReturnUpdateExpeditionMyInfoSrvPtl>(),
         basic::reads<ReturnUpdateExpeditionHpInfoSrvPtl>()}};
    return module;
}

}  // namespace sarvekRoad
