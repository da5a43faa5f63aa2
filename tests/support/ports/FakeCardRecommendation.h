#pragma once
// A card recommendation port for tests: counts how often the remembered
// appearance was forgotten; `provide()` offers it to the test's run and it
// withdraws itself when it goes.
#include "client/ports/CardRecommendationPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeCardRecommendation : public client::CardRecommendationPort {
public:
    ~FakeCardRecommendation() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::CardRecommendationPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::CardRecommendationPort>(*this); }

    void forgetAppearance() override { ++forgets; }

    int forgets = 0;
};

}  // namespace ports_test
