// The big wheel as a feature module of the run: its catalog row, its command,
// the wheel's records and the spin results.
#include "client/bigWheel/BigWheelFeature.h"

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/bigWheel/BigWheelCommand.h"
#include "client/bigWheel/net/BigWheelMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace bigWheel {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the big wheel",
        {D::BigWheelModule},
        {{D::BigWheelCommand, basic::commandOf<BigWheelCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "zhuanPanBtn", .module = D::BigWheelModule, .place = client::TownPlace::opensItself});
        },
        {basic::reads<opActivity::ReturnOpActivityInfoSrvPtl>(), basic::reads<ReturnTurnTableResult>()}};
    return module;
}

}  // namespace bigWheel
