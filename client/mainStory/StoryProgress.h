#pragma once
// The story port of the run (client/ports/StoryPort.h) over the story proxy of
// the run's facade, looked up at each call (the proxy registers after the
// start: until then no story is seen and no first battle runs), and the
// run's campaign store (which must outlive it) for the story that ends a
// stage.
#include "client/ports/StoryPort.h"

namespace GameLogic {
class NormalRaidManager;
}

namespace mainStory {

class StoryProgress final : public client::StoryPort {
public:
    explicit StoryProgress(GameLogic::NormalRaidManager& stages) : stages_(stages) {}
    bool dramaCompleted(int dramaId) const override;
    bool inInitialBattle() const override;
    void markInitialBattle() override;
    int stageEndStory(int raidId) const override;

private:
    GameLogic::NormalRaidManager& stages_;
};

}  // namespace mainStory
