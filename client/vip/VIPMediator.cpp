/*
 * Connects the VIP screen to the network and the shop. Registration routes the VIP state protocol
 * to VIP_STATE, builds the view and then runs openMediator, which sends the request. The answer
 * comes back through handleNotification, which hands it to the view.
 */
#include "client/vip/VIPMediator.h"

#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/vip/VIPProxy.h"
#include "client/vip/VipFeature.h"
#include "client/vip/VipView.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace vip {

using NetManager::NetManagerMediator;
using utils::Module;

VIPMediator::VIPMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<VipView> VIPMediator::vipView() const { return std::dynamic_pointer_cast<VipView>(view); }

void VIPMediator::onRegister() {
    basic::BasicMediator::onRegister();
    // The route and the view both have to exist before openMediator sends the request below, or
    // the answer would find no listener or nothing to draw on.
    NetManagerMediator::addProtocolNotifiy<shareDataModule::VIPInfoRespProtocol>(feature(), std::string(VIP_STATE));
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("mc_VIPPanel") : nullptr;
    if (!art) platform::logWarning("VIP screen: the art has no mc_VIPPanel; the screen shows an empty panel");
    VipActions actions;
    actions.openShop = [](int page) {
        Module::OpenModule(utils::ModuleDefined::MallModule, com::makeRecord({{"page", page}}));
    };
    // The cast gives null if no such proxy is registered; the view checks for that before using
    // it.
    auto proxy = std::dynamic_pointer_cast<VIPProxy>(Module::RetrieveProxy(VIPProxy::NAME));
    view = basic::BasicView::create<VipView>(shared_from_this(), art, proxy, std::move(actions));
    view->setName(std::string(utils::ModuleDefined::VIPModule));
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
}

void VIPMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    shareDataModule::VIPInfoReqProtocol request;
    NetManagerMediator::send(request);
    // The spinner times out: a state that never comes ends in the reconnect box.
    utils::LoadingBar::show();
}

// The view drops its listeners and rows before the base class removes the mediator.
void VIPMediator::onRemove() {
    if (auto v = vipView()) v->destroy();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> VIPMediator::listNotificationInterests() const { return {std::string(VIP_STATE)}; }

// A body that is missing or of another type is ignored before the spinner is hidden, so only a
// real VIP state ends the wait.
void VIPMediator::handleNotification(platform::Notification& n) {
    if (n.name() != VIP_STATE) return;
    auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    auto msg = message ? std::dynamic_pointer_cast<shareDataModule::VIPInfoRespProtocol>(*message) : nullptr;
    if (!msg) return;
    utils::LoadingBar::hide();
    if (auto v = vipView()) v->updateData(*msg);
}

}  // namespace vip
