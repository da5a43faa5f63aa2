#pragma once
// The feature guides' recorded steps for the other parts of the run, read
// from the feature-guide proxy at each call (none until it is registered).
#include "client/ports/FeatureGuidePort.h"

namespace FunctionControler {

class FeatureGuideProgress final : public client::FeatureGuidePort {
public:
    std::optional<std::int32_t> recordedStep(std::int32_t feature) const override;
};

}  // namespace FunctionControler
