#pragma once
// The card recommendation port of the run (client/ports/CardRecommendationPort.h)
// over the run's recommendation panel (CardTuijianTip); a panel not made yet
// has nothing to forget and is not made for it.
#include "client/ports/CardRecommendationPort.h"
#include "client/tip/view/CardTuijianTip.h"
#include "platform/loop/Services.h"

namespace tip {

class CardRecommendation final : public client::CardRecommendationPort {
public:
    explicit CardRecommendation(platform::Services& run) : run_(run) {}
    void forgetAppearance() override {
        if (auto* panel = run_.lookup<CardTuijianTip>()) panel->setAppr(0);
    }

private:
    platform::Services& run_;
};

}  // namespace tip
