#pragma once
// The tip module's one way to the game socket, to its neighbours' state and
// to its art: the run the tips serve, with its TipServices, item screens port,
// campaign store and symbol table, and the sender its requests leave through.
// The tip command hands it to the mediator, which hands it to the tips it
// makes; each call finds them in that run (a run may lack them: the screens
// are then not there).
#include <functional>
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
    // Where a request goes: the game socket's send (SocketConnection::sendBin,
    // which drops it while the socket is not connected), or a test's sender.
    using Send = std::function<void(GameLogic::IClientBinProtocol& request)>;

    // The run must outlive the tips that are given it; an empty `send` is the
    // game socket's.
    explicit TipRun(platform::Services& run, Send send = {});

    // Sends the request through the run's sender.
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
    Send send_;
};

}  // namespace tip
