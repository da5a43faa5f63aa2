// The leaderboards as a feature module of the run: the catalog row, the
// command and the board reply its mediator reads.
#include "client/billboard/BillboardFeature.h"

#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/billboard/BillboardCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace billboard {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the leaderboards",
        {D::BillboardModule},
        {{D::BillboardCommand, basic::commandOf<BillboardCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "bangMc", .module = D::BillboardModule, .place = client::TownPlace::building});
        },
        {basic::reads<arena::ReturnRankInfoSrvPtl>()}};
    return module;
}

}  // namespace billboard
