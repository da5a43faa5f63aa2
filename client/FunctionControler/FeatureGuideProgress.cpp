/*
 * Answers from the proxy's systemGuideMap. Nullopt stands for both a missing proxy and a feature
 * without an entry, while step 0 is a real record, so callers must test for a value and not for
 * zero.
 */
#include "client/FunctionControler/FeatureGuideProgress.h"

#include <memory>

#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/basic/Module.h"

namespace FunctionControler {

std::optional<std::int32_t> FeatureGuideProgress::recordedStep(std::int32_t feature) const {
    auto proxy =
        std::dynamic_pointer_cast<FunctionControlerProxy>(utils::Module::RetrieveProxy(FunctionControlerProxy::NAME));
    if (!proxy) return std::nullopt;
    const auto it = proxy->systemGuideMap.find(feature);
    if (it == proxy->systemGuideMap.end()) return std::nullopt;
    return it->second;
}

}  // namespace FunctionControler
