#pragma once
// Brings the battle engine into the running client: the flow as the run's
// "battle flow" service and port and its record, award and preload-done
// messages, in the run it is given (which must outlive it). Undone by the
// destructor. The battle's descriptor (BattleFeature.cpp) makes it when the
// run's features are wired.
#include <memory>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/battle/BattleFlow.h"
#include "client/battle/BattleProgress.h"

namespace platform {
class Services;
}

namespace battle {

class BattleWiring {
public:
    // The presentation to draw battles with; nullptr: the headless one.
    explicit BattleWiring(platform::Services& run, std::shared_ptr<IBattlePresentation> presentation = nullptr,
                          BattleFlowConfig config = {});
    ~BattleWiring();
    BattleWiring(const BattleWiring&) = delete;
    BattleWiring& operator=(const BattleWiring&) = delete;

    BattleProgress& flow() { return *flow_; }

private:
    platform::Services& run_;
    std::unique_ptr<BattleOutbox> outbox_;
    std::shared_ptr<IBattlePresentation> presentation_;
    std::shared_ptr<BattleProgress> flow_;
    BattleFlow port_;
};

}  // namespace battle
