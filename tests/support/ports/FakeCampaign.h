#pragma once
// A campaign port for tests: the stage positions a test sets; `provide()`
// offers it to the test's run and it withdraws itself when it goes.
#include <map>
#include <optional>
#include <utility>

#include "client/ports/CampaignPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeCampaign : public client::CampaignPort {
public:
    ~FakeCampaign() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::CampaignPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::CampaignPort>(*this); }

    std::optional<std::pair<int, int>> stagePosition(int stageId) const override {
        const auto it = positions.find(stageId);
        return it == positions.end() ? std::nullopt : std::optional<std::pair<int, int>>(it->second);
    }

    std::map<int, std::pair<int, int>> positions;
};

}  // namespace ports_test
