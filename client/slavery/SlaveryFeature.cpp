// The slavery block as a feature of the run: no screen, no command; it
// registers the classes of its two replies with the run's message registry,
// which builds them only for an id some module asks to hear (none does).
#include "client/slavery/SlaveryFeature.h"

#include "client/slavery/net/SlaveryProtocols.h"

namespace slavery {

const basic::FeatureModule& feature() {
    static const basic::FeatureModule module{
        "the slavery layouts", {}, {}, nullptr, {}, {}, [](platform::Services&) { registerSlaveryProtocols(); }};
    return module;
}

}  // namespace slavery
