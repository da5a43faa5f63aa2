// The life souls as a feature module of the run: its catalog row, its
// command and the replies its proxy hears.
#include "client/lifeSoul/LifeSoulFeature.h"

#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"
#include "client/lifeSoul/LifeSoulCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace lifeSoul {

// Describes the module through one descriptor, built on the first call and returned by reference
// from then on, so the proxy's listeners are added against the same object on every call. Its
// reply list names the nine reply types that LifeSoulProxy::onRegister listens for, so the two
// lists change together. The town button opens the module under the same feature id that the
// mediator registers with the guide.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    namespace ls = GameLogic::lifeSoul;
    static const basic::FeatureModule module{
        "the life souls",
        {D::LifeSoulModule},
        {{D::LifeSoulCommand, basic::commandOf<LifeSoulCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "lifeBtn",
                                           .module = D::LifeSoulModule,
                                           .feature = D::LifeSoulModuleID,
                                           .box = 68,
                                           .open = client::TownOpen::toggle});
        },
        {basic::reads<ls::ReturnLifeSoulPackage>(), basic::reads<ls::ReturnLifeSoulTempPkg>(),
         basic::reads<ls::ReturnCollectLifeSoulResule>(), basic::reads<ls::ReturnGetLifeSoulResult>(),
         basic::reads<ls::ReturnLevelUpLifeSoulRes>(), basic::reads<ls::ReturnLifeCellInfo>(),
         basic::reads<ls::ReturnPutLifeSoulResult>(), basic::reads<ls::ReturnOpenLifeSoulPkgMsg>(),
         basic::reads<ls::ReturnOpenLifeCell>()}};
    return module;
}

}  // namespace lifeSoul
