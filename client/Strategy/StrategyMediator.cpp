/*
 * Runs the viewer between the module framework and the server: registration picks the art for the
 * mode, builds the view and opens it. In boss mode the page waits for the server's list, and the
 * loading bar stays up until that list arrives or is dropped; any other mode fills the page from
 * the opening body at once. One flag guards the server listener, so closing, removal and
 * destruction can each end it. A replay request starts a battle and then closes the viewer.
 */
#include "client/Strategy/StrategyMediator.h"
#include "client/Strategy/StrategyFeature.h"

#include <any>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/Strategy/StrategyView.h"
#include "client/Strategy/net/StrategyMessages.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace Strategy {

using GameLogic::SocketConnection;
using utils::Module;

namespace {

// A text field of a body, given as a std::string or as a literal.
std::string textOf(const com::RecordPtr& r, std::string_view name) {
    // A null record, a missing field or a null literal gives empty text.
    if (!r) return {};
    if (auto* s = r->get<std::string>(name)) return *s;
    if (auto* c = r->get<const char*>(name); c && *c) return *c;
    return {};
}

}  // namespace

StrategyMediator::StrategyMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

StrategyMediator::~StrategyMediator() { listen(false); }

std::shared_ptr<StrategyView> StrategyMediator::strategyView() const {
    return std::dynamic_pointer_cast<StrategyView>(view);
}

std::vector<std::string> StrategyMediator::listNotificationInterests() const { return {std::string(REQ_FIGHTVIDEO)}; }

void StrategyMediator::listen(bool on) {
    // A call that asks for the current state does nothing, so adding and removing the listener
    // stay paired.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnBossStrategySrvPtl>(
            feature(), {this, &StrategyMediator::onList, &StrategyMediator::onDropped});
    else
        SocketConnection::removeCmdListener(this, &StrategyMediator::onList);
}

void StrategyMediator::onRegister() {
    isRemoveCommand = false;
    inModuleManager = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    auto body = viewComponents();
    type_ = textOf(body, "type");
    // A null body gives an empty type, so this branch dereferences body only when there is one.
    if (type_ == "boss") {
        art_ = picker ? picker->getSprite("boss_strategy_ui") : nullptr;
        // Listening starts before the request goes out, so the answer finds its handler.
        listen(true);
        ReqBossStrategyCntPtl request(body->value<int>("chapter", 0), body->value<int>("raidId", 0));
        SocketConnection::sendBin(request);
    } else {
        art_ = picker ? picker->getSprite("card_strategy_ui") : nullptr;
    }
    if (!art_) platform::logWarning("strategy: the art has no page for mode \"" + type_ + "\"");
    // shared_from_this needs a mediator already owned by a shared pointer, so the view is built
    // here and not in the constructor.
    view = basic::BasicView::create<StrategyView>(shared_from_this(), art_, type_);
    // Hidden until openMediator has run, so a card page appears already filled.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator(body);
    view->setVisible(true);
}

void StrategyMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    if (type_ != "boss" && !filled_) {
        // The recommendation of the first opening; a later opening shows it again.
        filled_ = true;
        auto first = viewComponents();
        if (auto v = strategyView()) v->updateCardInfo(first ? first->value<int>("appr", 0) : 0);
        utils::LoadingBar::hide();
    }
}

void StrategyMediator::closeMediator() {
    listen(false);
    basic::BasicMediator::closeMediator();
}

void StrategyMediator::onRemove() {
    listen(false);
    if (auto v = strategyView()) v->destroy();
    art_.reset();
    basic::BasicMediator::onRemove();
}

void StrategyMediator::onList(ReturnBossStrategySrvPtl& msg) {
    if (auto v = strategyView(); v && type_ == "boss") v->updateBossInfo(msg.list);
    utils::LoadingBar::hide();
}

void StrategyMediator::onDropped() { utils::LoadingBar::hide(); }

void StrategyMediator::handleNotification(platform::Notification& n) {
    if (n.name() != REQ_FIGHTVIDEO) return;
    auto* r = n.bodyAs<com::RecordPtr>();
    if (!r || !*r) return;
    const std::string seqId = textOf(*r, "seqId");
    auto body = viewComponents();
    // Chapters count from 1 here and the shared index from 0: chapter 3 is stored as 2.
    const int chapter = body ? body->value<int>("chapter", 0) : 0;
    // The campaign reopens on this chapter when the replay is left.
    if (auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME)))
        s->currChapterIndex = chapter - 1;
    Module::SendNotification(
        Module::ReqEnterWar,
        com::makeRecord({{"type", BATTLE_IN_FUBENCHECK}, {"params", std::vector<std::any>{std::any(seqId)}}}));
    closeMediator();
}

}  // namespace Strategy
