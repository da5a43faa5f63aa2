#pragma once
// A feature-guides port for tests: the recorded step of each feature's guide
// is a plain map to set (a feature it lacks has none); `provide()` offers it
// to the test's run and it withdraws itself when it goes.
#include <cstdint>
#include <map>
#include <optional>

#include "client/ports/FeatureGuidePort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeFeatureGuides : public client::FeatureGuidePort {
public:
    ~FakeFeatureGuides() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::FeatureGuidePort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::FeatureGuidePort>(*this); }

    std::optional<std::int32_t> recordedStep(std::int32_t feature) const override {
        const auto it = steps.find(feature);
        if (it == steps.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::int32_t, std::int32_t> steps;
};

}  // namespace ports_test
