/*
 * Keeps the exchange shop's list in step with two server messages and passes it on by
 * notification. One message replaces the whole contents, the other changes the buy value of a
 * single entry; both handlers write into the list that shopItems points to and send that same
 * pointer along. Registering starts the listening, and removal or destruction ends it.
 */
#include "client/arena/ArenaProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/arena/ArenaFeature.h"
#include "client/basic/Module.h"
#include "platform/core/Log.h"

namespace arena {

using GameLogic::SocketConnection;

ArenaProxy::~ArenaProxy() { listen(false); }

// The flag lets onRemove and the destructor both call this without removing the listeners twice.
// The listeners hold a raw this, so they have to be gone before the proxy is; without a socket the
// removal is skipped.
void ArenaProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        SocketConnection::addCmdListener<AreanExchangeShopAckSrvPtl>(feature(), {this, &ArenaProxy::onShop});
        SocketConnection::addCmdListener<UpdateAreanExchangeItemInfoSrvPtl>(feature(),
                                                                            {this, &ArenaProxy::onShopUpdate});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &ArenaProxy::onShop);
        SocketConnection::removeCmdListener(this, &ArenaProxy::onShopUpdate);
    }
}

void ArenaProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void ArenaProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void ArenaProxy::onShop(AreanExchangeShopAckSrvPtl& msg) {
    *shopItems = std::move(msg.shopItems);
    utils::Module::SendNotification(PROTOCOL_AREANEXCHANGESHOP, shopItems);
}

// With three entries, id 3 writes index 2, while 0 and 4 are logged and send no notification. The
// test for less than 1 comes first, so the cast to size_t never sees a negative id.
void ArenaProxy::onShopUpdate(UpdateAreanExchangeItemInfoSrvPtl& msg) {
    // Ids count from 1 in list order; one outside the list changes nothing.
    if (msg.id < 1 || static_cast<std::size_t>(msg.id) > shopItems->size()) {
        platform::logWarning("arena: exchange update for entry " + std::to_string(msg.id) + " outside the list of " +
                             std::to_string(shopItems->size()) + "; ignored");
        return;
    }
    (*shopItems)[static_cast<std::size_t>(msg.id - 1)]->buy = msg.buy;
    utils::Module::SendNotification(PROTOCOL_UPDATEEXCHANGEITEM, shopItems);
}

}  // namespace arena
