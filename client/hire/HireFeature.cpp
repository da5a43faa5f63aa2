// The formation screen as a feature module of the run: its catalog row and
// its command. It takes no port at start: the mail writer, when a feature
// provides it, is asked for at each write-mail request.
#include "client/hire/HireFeature.h"

#include "client/hire/HireCommand.h"
#include "client/utils/ModuleDefined.h"

namespace hire {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the formation screen", {D::HireModule}, {{D::HireCommand, basic::commandOf<HireCommand>()}}, nullptr, {}};
    return module;
}

}  // namespace hire
