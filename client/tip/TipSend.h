#pragma once
// The tip module's one way to the game socket, to its neighbours' state and
// to its art: the run the tips serve, with its TipServices, item screens port,
// campaign store and symbol table. The tip command hands it to the mediator,
// which hands it to the tips it makes; each call finds them in that run (a
// run may lack them: the screens are then not there).
#include <optional>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/ports/ItemScreensPort.h"
#include "client/tip/TipServices.h"

namespace platform {
class Services;
class SymbolTable;
}  // namespace platform
namespace GameLogic {
class NormalRaidManager;
}

namespace tip {

class TipRun {
public:
    // The run must outlive the tips that are given it.
    explicit TipRun(platform::Services& run) : run_(&run) {}

    // Sends the request on the game socket (or through TipServices::send
    // where a test replaces it).
    void send(GameLogic::IClientBinProtocol& request) const;
    // The services, or nullptr without a word.
    const TipServices* services() const;
    // The screens around the tips, or nullptr without a word (no screen's
    // data exists then).
    client::ItemScreensPort* screens() const;
    // The campaign store, or nullptr without a word.
    GameLogic::NormalRaidManager* campaign() const;
    // The run's art: the symbol table the tips' pieces are made from.
    platform::SymbolTable& art() const;
    platform::Services& run() const { return *run_; }

private:
    platform::Services* run_;
};

}  // namespace tip
