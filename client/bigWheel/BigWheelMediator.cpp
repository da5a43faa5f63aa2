/*
 * Connects the wheel's view to the network and to other modules. The view gets its outgoing
 * actions as callbacks and knows nothing of the socket, while incoming wheel records reach it
 * through onRecord(). Spin results do not pass here: the proxy stores them and the view reads them
 * there.
 */
#include "client/bigWheel/BigWheelMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/bigWheel/BigWheelFeature.h"
#include "client/bigWheel/BigWheelProxy.h"
#include "client/bigWheel/BigWheelView.h"
#include "client/bigWheel/net/BigWheelMessages.h"
#include "client/com/load/LoadPicker.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace bigWheel {

using D = utils::ModuleDefined;
using GameLogic::SocketConnection;
using utils::Module;

BigWheelMediator::BigWheelMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

// The socket's listener refers to this object, so it must also go when the mediator is destroyed
// without onRemove().
BigWheelMediator::~BigWheelMediator() { listen(false); }

std::shared_ptr<BigWheelView> BigWheelMediator::screen() const { return std::dynamic_pointer_cast<BigWheelView>(view); }

void BigWheelMediator::listen(bool on) {
    // Keeps adding and removing paired, so callers may ask for the same state twice.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<opActivity::ReturnOpActivityInfoSrvPtl>(feature(),
                                                                                 {this, &BigWheelMediator::onRecord});
    else
        SocketConnection::removeCmdListener(this, &BigWheelMediator::onRecord);
}

void BigWheelMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto art = picker ? picker->getSprite("bigWheelMc") : nullptr;
    if (!art) platform::logWarning("the big wheel: its art has no bigWheelMc; it shows an empty panel");
    if (art) art->setName("bigWheelMc");
    BigWheelActions actions;
    // The kind is passed on as the view gives it: 0 from the single spin button, 1 from the
    // ten-spin button.
    actions.spin = [](std::int32_t kind) {
        RequestGetIncomeAward r(kind);
        SocketConnection::sendBin(r);
    };
    // Closing the wheel's own module can end this mediator in mid-call, so the lambda captures
    // nothing of it.
    actions.recharge = [] {
        Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}}));
        for (auto m : {D::BigWheelModule, D::IncomeModule, D::ActivityModule}) Module::CloseModule(m);
    };
    actions.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
        Module::SendNotification("const_click_baggrid", com::makeRecord({{"item", item}, {"fromType", 11}}));
    };
    auto proxy = std::dynamic_pointer_cast<BigWheelProxy>(Module::RetrieveProxy(BigWheelProxy::NAME));
    view = basic::BasicView::create<BigWheelView>(shared_from_this(), art, proxy, std::move(actions));
    // The view exists and the listener is on before the request goes out, so the answer finds
    // both.
    listen(true);
    opActivity::ReqOpActivityCntPtl ask(opActivity::IncomeId::BIG_TURNTABLE);
    SocketConnection::sendBin(ask);
    openMediator();
    utils::LoadingBar::show();
    if (layer) layer->addChild(view);
}

void BigWheelMediator::onRecord(opActivity::ReturnOpActivityInfoSrvPtl& msg) {
    // The same message type serves other activities; their records must neither fill this view nor
    // take the spinner down.
    if (msg.incomeId != opActivity::IncomeId::BIG_TURNTABLE) return;
    if (auto v = screen()) v->showActivityInfo(msg);
    utils::LoadingBar::hide();
}

void BigWheelMediator::closeMediator() {
    // The main interface is reopened only when the current scene is the default one.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    basic::BasicMediator::closeMediator();
    // Sent after the base class has closed the screen, and without using any member.
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

void BigWheelMediator::onRemove() {
    listen(false);
    // Releasing the view first stops its frame listener and button handlers before the base
    // teardown.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

}  // namespace bigWheel
