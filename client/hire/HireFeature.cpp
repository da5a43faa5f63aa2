// The formation screen as a feature module of the run: its catalog row, its
// command and the ports it takes, the mail writer (client::MailWriterPort)
// and the tutorial, which its command hands the mediator when it makes it.
#include "client/hire/HireFeature.h"

#include "client/hire/HireCommand.h"
#include "client/ports/MailWriterPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace hire {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the formation screen",
        {D::HireModule},
        {{D::HireCommand, basic::commandOf<HireCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "zuduifuben1Mc", .module = D::HireModule, .place = client::TownPlace::named});

            run.take<client::MailWriterPort>();
            run.take<client::TutorialPort>();
        },
        {}};
    return module;
}

}  // namespace hire
