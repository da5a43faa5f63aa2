// The forge as a feature module of the run: its catalog row, its command and
// the replies its proxy hears.
#include "client/smithy/SmithyFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/smithy/SmithyCommand.h"
#include "client/utils/ModuleDefined.h"

namespace smithy {

// The module is a function-local static, built on the first call; later calls return the same
// object, so callers may keep the reference.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    namespace s = GameLogic::smithy;
    // The braces fill the members of FeatureModule by position, so an entry must keep its place.
    static const basic::FeatureModule module{
        "the forge",
        {D::SmithyModule},
        {{D::SmithyCommand, basic::commandOf<SmithyCommand>()}},
        [](basic::FeatureWiring& run) {
            // The designated initializers must follow the declaration order of the entry's
            // members. module and feature take two different constants: SmithyModule also stands
            // in the module list above, and SmithyModuleID is the id the mediator sends when the
            // forge opens.
            client::declareTownEntry(run, {.control = "tiejiangpuMc",
                                           .module = D::SmithyModule,
                                           .feature = D::SmithyModuleID,
                                           .box = 57,
                                           .place = client::TownPlace::building});
        },
        {basic::reads<s::ReturnStrengthPreviewInfoSrvPtl>(), basic::reads<s::ReturnStrengthEquipmentRstSrvPtl>(),
         basic::reads<s::ReturnBaptizeItemRstSrvPtl>(), basic::reads<s::ReturnSaveBaptizeItemRstSrvPtl>(),
         basic::reads<s::ReturnDecomposeRstSrvPrtl>(), basic::reads<s::ReturnPreViewSplitInfoSrvPtl>(),
         basic::reads<s::ReturnPunchingItemResultSrvPtl>(), basic::reads<s::ReturnBatchBaptizeInfo>(),
         basic::reads<s::ReturnLevelUpElemInfo>(), basic::reads<s::ReturnOneKeyStrengthNeedMoneySrvPtl>(),
         basic::reads<s::CastEquipmentResSrvPtl>(), basic::reads<s::ForgeEquipmentResSrvPtl>()}};
    return module;
}

}  // namespace smithy
