// The gem workshop as a feature module of the run: its catalog row, its
// command and the replies its proxy hears (the set, removal, combine and
// enchant results; the forge hears none of them).
#include "client/goldFang/GoldFangFeature.h"

#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/goldFang/GoldFangCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace goldFang {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    namespace s = GameLogic::smithy;
    static const basic::FeatureModule module{
        "the gem workshop",
        {D::GoldFangModule},
        {{D::GoldFangCommand, basic::commandOf<GoldFangCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "lianjinfangMc",
                                           .module = D::GoldFangModule,
                                           .place = client::TownPlace::building,
                                           .open = client::TownOpen::toggle});
        },
        {basic::reads<s::ReturnEchantCntPtl>(), basic::reads<s::ReturnRemoveGemResultSrvPtl>(),
         basic::reads<s::ReturnLevelUpGemResultSrvPtl>(), basic::reads<s::ReturnSetGemToEquipResultSrvPtl>()}};
    return module;
}

}  // namespace goldFang
