#pragma once
// The feature guides as the other parts of the run see them: the step of a
// feature's guide that the server recorded as finished. The feature-guide
// module implements it over its proxy (client/FunctionControler/
// FeatureGuideProgress) and provides it for the run; the bag takes it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class FeatureGuidePort {
public:
    static constexpr std::string_view PORT_NAME = "feature guides";
    virtual ~FeatureGuidePort() = default;

    // The last finished step of the guide of `feature` (none: the server has
    // recorded none, or the guide information has not come yet).
    virtual std::optional<std::int32_t> recordedStep(std::int32_t feature) const = 0;
};

}  // namespace client
