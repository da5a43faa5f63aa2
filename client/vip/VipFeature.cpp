// The VIP screen as a feature module of the run: its catalog row, its command
// and the VIP state it hears.
#include "client/vip/VipFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/vip/VIPCommand.h"
#include "client/vip/VIPMediator.h"

namespace vip {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the VIP screen",
        {D::VIPModule},
        {{D::VIPCommand, basic::commandOf<VIPCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "chargeBtn", .module = D::VIPModule, .place = client::TownPlace::named});
        },
        {basic::routes<shareDataModule::VIPInfoRespProtocol>(VIPMediator::VIP_STATE)}};
    return module;
}

}  // namespace vip
