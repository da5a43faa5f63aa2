/*
 * Connects the lucky wheel's view to the server and to the rest of the client. On registering it
 * builds the view with a set of callbacks, starts listening, and asks for the wheel's content; the
 * records that come back go to the view. Draw results take another way: the proxy reads them from
 * the socket and announces them, and a handler here passes them on. The handlers may run without a
 * view, so they go through screen() and test it.
 */
#include "client/lotteryActivity/LotteryActivityMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/lotteryActivity/LotteryActivityFeature.h"
#include "client/lotteryActivity/LotteryActivityProxy.h"
#include "client/lotteryActivity/LotteryActivityView.h"
#include "client/lotteryActivity/net/LotteryActivityMessages.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace lotteryActivity {

using D = utils::ModuleDefined;
using GameLogic::SocketConnection;
using utils::Module;

namespace {

constexpr int kGold = -3;

void askContent() {
    opActivity::ReqOpActivityCntPtl ask(opActivity::IncomeId::LUCKY_TURNTABLE);
    SocketConnection::sendBin(ask);
}

}  // namespace

LotteryActivityMediator::LotteryActivityMediator(com::RecordPtr body)
    : basic::TypedMediator(std::string(NAME), std::move(body)) {
    addHandlers();
}

// The socket listener is bound to this object, so it has to go even if onRemove was not called.
LotteryActivityMediator::~LotteryActivityMediator() { listen(false); }

// Null until onRegister has made the view, so callers test the result.
std::shared_ptr<LotteryActivityView> LotteryActivityMediator::screen() const {
    return std::dynamic_pointer_cast<LotteryActivityView>(view);
}

void LotteryActivityMediator::listen(bool on) {
    // The flag lets onRemove and the destructor both call listen(false), with the listener removed
    // just once.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<opActivity::ReturnOpActivityInfoSrvPtl>(
            feature(), {this, &LotteryActivityMediator::onRecord});
    else
        SocketConnection::removeCmdListener(this, &LotteryActivityMediator::onRecord);
}

void LotteryActivityMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // Without the art the view is still made on a null container, and its initialize then stops
    // early.
    auto art = picker ? picker->getSprite("lotteryActivity_mc") : nullptr;
    if (!art) platform::logWarning("the lucky wheel: its art has no lotteryActivity_mc; it shows an empty panel");
    if (art) art->setName("lotteryActivity_mc");
    LotteryActions actions;
    // The request carries no choice of prize; the server's answer names it.
    actions.draw = [] {
        RequestGetDiamondAward r;
        SocketConnection::sendBin(r);
    };
    actions.askContent = askContent;
    actions.recharge = [] { Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}})); };
    actions.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
        Module::SendNotification("const_click_baggrid", com::makeRecord({{"item", item}, {"fromType", 11}}));
    };
    actions.toast = [](int amount) { GameLogic::mathext::openText(kGold, amount); };
    view = basic::BasicView::create<LotteryActivityView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    // Listening starts after the view exists and before the request goes out, so the answer finds
    // both a reader and a screen to fill.
    listen(true);
    askContent();
    openMediator();
    utils::LoadingBar::show();
}

void LotteryActivityMediator::onRecord(opActivity::ReturnOpActivityInfoSrvPtl& msg) {
    // The same message type serves other activities too. Their records are dropped here and leave
    // the loading bar up for the wheel's own.
    if (msg.incomeId != opActivity::IncomeId::LUCKY_TURNTABLE) return;
    if (auto v = screen()) v->showLotteryInfo(msg.incomeId, msg);
    utils::LoadingBar::hide();
}

void LotteryActivityMediator::addHandlers() {
    // A record with a value, or nothing: a missing value reads as 0.
    auto valueOf = [](platform::Notification& n, std::string_view key) {
        const auto* body = n.bodyAs<com::RecordPtr>();
        return body && *body ? (*body)->value<int>(key, 0) : 0;
    };
    // A warning while a draw waits for its result is the server's refusal of the draw.
    on(D::MessageBoxWarnOpen, [this, valueOf](platform::Notification& n) {
        // Warnings from anywhere in the client arrive here; the view ignores those that come while
        // it isn't waiting for a draw.
        if (auto v = screen()) v->drawRefused(valueOf(n, "id"));
    });
    on(LotteryActivityProxy::GET_LUCKYTABLE_RESULT, [this, valueOf](platform::Notification& n) {
        if (auto v = screen()) v->getLuckyResult(valueOf(n, "resultId"));
    });
}

void LotteryActivityMediator::closeMediator() {
    basic::BasicMediator::closeMediator();
    // The main UI is opened again only in the default scene, so closing the wheel in another scene
    // leaves that scene's screens alone.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
}

void LotteryActivityMediator::onRemove() {
    // Records are cut off first, so none can reach a view that has been released; the view is
    // released before the base class does its own removal.
    listen(false);
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

}  // namespace lotteryActivity
