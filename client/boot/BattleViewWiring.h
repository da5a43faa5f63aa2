#pragma once
// The services of the battle views and of the result screen, filled from the
// run's battle flow and the player's data; provided while the object lives.
namespace battle {
class BattleProgress;
}

namespace client {

class BattleViewWiring {
public:
    explicit BattleViewWiring(battle::BattleProgress& flow);
    ~BattleViewWiring();
    BattleViewWiring(const BattleViewWiring&) = delete;
    BattleViewWiring& operator=(const BattleViewWiring&) = delete;
};

}  // namespace client
