/*
 * Finds the tips' neighbours in one run at each call instead of caching them, and passes requests
 * to one sender chosen at construction.
 */
#include "client/tip/TipSend.h"

#include <string>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace tip {

TipRun::TipRun(platform::Services& run, Send send) : run_(&run), send_(std::move(send)) {
    // The fallback is settled here, so send_ is never empty and send() can call it without a
    // check.
    if (!send_) send_ = [](GameLogic::IClientBinProtocol& request) { GameLogic::SocketConnection::sendBin(request); };
}

void TipRun::send(GameLogic::IClientBinProtocol& request) const { send_(request); }

const TipServices* TipRun::services() const { return run_->lookup<TipServices>(); }

// Asks has() before need(), so a missing port reads as nullptr.
client::ItemScreensPort* TipRun::screens() const {
    auto* ports = run_->lookup<platform::Ports>();
    return ports && ports->has<client::ItemScreensPort>() ? &ports->need<client::ItemScreensPort>() : nullptr;
}

platform::SymbolTable& TipRun::art() const { return run_->ensure<platform::SymbolTable>(); }

GameLogic::NormalRaidManager* TipRun::campaign() const { return run_->lookup<GameLogic::NormalRaidManager>(); }

}  // namespace tip
