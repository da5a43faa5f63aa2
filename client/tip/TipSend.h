#pragma once
// The tip module's one way to the game socket and to its neighbours' state:
// the TipServices and the campaign store of the run the tips serve. The tip
// command hands it to the mediator, which hands it to the tips it makes; each
// call finds them in that run (a run may lack them: the screens are then not
// there).
#include <optional>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/tip/TipServices.h"

namespace platform {
class Services;
}
namespace GameLogic {
class NormalRaidManager;
}

namespace tip {

class TipRun {
public:
    // The run must outlive the tips that are given it.
    explicit TipRun(platform::Services& run) : run_(&run) {}

    // Sends the request through TipServices::send; a missing service or send
    // refuses it with one warning line.
    void send(GameLogic::IClientBinProtocol& request) const;
    // The services, or nullptr without a word.
    const TipServices* services() const;
    // The campaign store, or nullptr without a word.
    GameLogic::NormalRaidManager* campaign() const;

private:
    platform::Services* run_;
};

}  // namespace tip
