// The recharge rebate screen as a feature module of the run: its catalog row
// and its command. The rebate state (5149) is the shared data store's.
#include "client/benefit/BenefitFeature.h"

#include "client/benefit/BenefitCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace benefit {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the recharge rebate",
        {D::BenefitModule},
        {{D::BenefitCommand, basic::commandOf<BenefitCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "benefitBtn", .module = D::BenefitModule, .open = client::TownOpen::toggle});
        },
        {}};
    return module;
}

}  // namespace benefit
