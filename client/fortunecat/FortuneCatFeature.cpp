// The fortune cat as a feature module of the run: its catalog row, its
// command and the two replies its mediator routes.
#include "client/fortunecat/FortuneCatFeature.h"

#include "client/fortunecat/FortuneCatCommand.h"
#include "client/fortunecat/FortuneCatMediator.h"
#include "client/fortunecat/net/FortuneCatMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace fortunecat {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the fortune cat",
        {D::FortuneCatModule},
        {{D::FortuneCatCommand, basic::commandOf<FortuneCatCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "FortuneCat", .module = D::FortuneCatModule, .open = client::TownOpen::toggle});
        },
        {basic::routes<FortuneCatInfoRespProtocol>(FortuneCatMediator::INFO_RESP),
         basic::routes<FortuneCatGainRespProtocol>(FortuneCatMediator::GAIN_RESP)}};
    return module;
}

}  // namespace fortunecat
