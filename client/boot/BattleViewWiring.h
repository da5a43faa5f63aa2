#pragma once
// The services of the battle views and the result screen: the table
// look-ups and the replay request of the views, and the defeat tips' icons;
// provided while the object lives. What the views and the result screen need
// of the battle, the player, the campaign, the story and the tutorial are
// ports of the run (client/ports/).
namespace client {

class BattleViewWiring {
public:
    BattleViewWiring();
    ~BattleViewWiring();
    BattleViewWiring(const BattleViewWiring&) = delete;
    BattleViewWiring& operator=(const BattleViewWiring&) = delete;
};

}  // namespace client
