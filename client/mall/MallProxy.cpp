/*
 * Listens for order numbers between registration and removal and passes each non-empty one on as a
 * module notification; the destructor stops listening too, in case onRemove did not run.
 */
#include "client/mall/MallProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/mall/MallFeature.h"
#include "client/mall/net/MallMessages.h"

namespace mall {

using GameLogic::SocketConnection;

MallProxy::~MallProxy() { listen(false); }

void MallProxy::listen(bool on) {
    // The flag makes repeats harmless: after onRemove, the destructor's call does nothing.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReciveRecharqeOrderNumber>(feature(), {this, &MallProxy::onOrderNumber});
    else
        SocketConnection::removeCmdListener(this, &MallProxy::onOrderNumber);
}

void MallProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void MallProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void MallProxy::onOrderNumber(ReciveRecharqeOrderNumber& msg) {
    if (msg.orderNum.empty()) return;
    utils::Module::SendNotification(RECIVE_ORDERNUM, msg.orderNum);
}

}  // namespace mall
