#pragma once
// The services of the battle views and the result screen: the table
// look-ups and the replay request of the views, and the defeat tips' icons;
// provided to the run while the object lives. What the views and the result
// screen need of the battle, the player, the campaign, the story and the
// tutorial are ports of the run (client/ports/).
namespace platform {
class Services;
}

namespace utils {
class ConfigResManager;
}

namespace client {

class BattleViewWiring {
public:
    // The run and its tables must outlive the wiring.
    BattleViewWiring(platform::Services& run, utils::ConfigResManager& tables);
    ~BattleViewWiring();
    BattleViewWiring(const BattleViewWiring&) = delete;
    BattleViewWiring& operator=(const BattleViewWiring&) = delete;

private:
    platform::Services& run_;
};

}  // namespace client
