/*
 * Keeps one record for as long as the proxy lives. Lending it gives the shared data store a second
 * pointer to the same object, so a change made on either side shows on both. The item-moved reply
 * is passed on as a notification, which the bag's mediator hands to the view.
 */
#include "client/roleBag/RoleBagProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/roleBag/RoleBagFeature.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ScreenRecords.h"

namespace roleBag {

namespace {

std::shared_ptr<shareDataModule::ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace

RoleBagProxy::RoleBagProxy()
    : basic::BasicProxy(std::string(NAME)), record_(std::make_shared<shareDataModule::RoleBagRecord>()) {}

void RoleBagProxy::onRegister() {
    basic::BasicProxy::onRegister();
    GameLogic::SocketConnection::addCmdListener<ToCntBagItemMove>(feature(), {this, &RoleBagProxy::onItemMoved});
}

void RoleBagProxy::onRemove() {
    GameLogic::SocketConnection::removeCmdListener(this, &RoleBagProxy::onItemMoved);
    detach();
    basic::BasicProxy::onRemove();
}

int RoleBagProxy::curZhenweiIdx() const { return record_->curZhenweiIdx; }

void RoleBagProxy::setCurZhenweiIdx(int index) { record_->curZhenweiIdx = index; }

void RoleBagProxy::attach() {
    if (auto s = sharedData()) s->roleBag = record_;
}

void RoleBagProxy::detach() {
    record_->soldTypes.clear();
    auto s = sharedData();
    // The store may hold another record by now, so the pointer is cleared just when it is still
    // this proxy's own.
    if (s && s->roleBag == record_) s->roleBag.reset();
}

void RoleBagProxy::onItemMoved(ToCntBagItemMove& message) {
    utils::Module::SendNotification(ToCntBagItemMove_UPDATE, message);
}

}  // namespace roleBag
