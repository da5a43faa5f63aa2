/*
 * Links the hot-spring pool's screen to the server and the shared store. Opening the pool and
 * pressing its buttons only send requests under the loading bar; the screen changes when the
 * store's notification brings a state back. The view is therefore built hidden, and
 * handleNotification opens it on the first state and refreshes it on later ones.
 */
#include "client/training/TrainingRoomMediator.h"

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/training/TrainingRoomView.h"
#include "client/training/net/TrainingRoomMessages.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace training {

using shareDataModule::ShareDataProxy;
using utils::Module;

TrainingRoomMediator::TrainingRoomMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {}

// Null until onRegister has built the view, so callers test the result.
std::shared_ptr<TrainingRoomView> TrainingRoomMediator::screen() const {
    return std::dynamic_pointer_cast<TrainingRoomView>(view);
}

void TrainingRoomMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    auto art = picker ? picker->getSprite("trainingroom_ui") : nullptr;
    if (art)
        art->setName("trainingroom_ui");
    else
        platform::logWarning("hot-spring pool: the art has no trainingroom_ui; the pool shows an empty screen");
    // The callbacks capture nothing, so the view can hold them without depending on the mediator's
    // lifetime.
    PoolActions actions;
    actions.start = [] {
        utils::LoadingBar::show();
        ReqSwinInExpPoolCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
        Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    };
    actions.collect = [] {
        utils::LoadingBar::show();
        ReqLeftExpPoolCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
    };
    view = basic::BasicView::create<TrainingRoomView>(shared_from_this(), art, std::move(actions), tutorial_);
    // Hidden until the answer to ask arrives, so the player does not see a pool without its state.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    ask();
    if (auto* s = sound()) s->playEffect("jinruwenquan_mp3");
}

void TrainingRoomMediator::onRemove() {
    // Released before the base's removal work, so the countdown listener and the tweens have
    // already stopped by then.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

void TrainingRoomMediator::ask() {
    ReqExpPoolCntPtl request;
    GameLogic::SocketConnection::sendBin(request);
}

void TrainingRoomMediator::openMediator(com::RecordPtr body) {
    // Opened again while it lives: the screen shows with the next state.
    if (view && !view->visible()) {
        utils::LoadingBar::show();
        ask();
        return;
    }
    // With no view yet, or with one already visible, the base handles the opening.
    basic::BasicMediator::openMediator(std::move(body));
}

std::vector<std::string> TrainingRoomMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::PROTOCOL_TRAININGROOM_INFO)};
}

void TrainingRoomMediator::handleNotification(platform::Notification& n) {
    if (n.name() != ShareDataProxy::PROTOCOL_TRAININGROOM_INFO) return;
    auto v = screen();
    const auto* record = n.bodyAs<com::RecordPtr>();
    if (!v || !record || !*record) return;
    const auto& r = **record;
    PoolState state;
    state.started = r.value<bool>("started", false);
    state.minuteExp = r.value<std::int32_t>("minuteExp", 0);
    state.leftTime = r.value<std::int32_t>("leftTime", 0);
    state.exp = r.value<std::int32_t>("exp", 0);
    state.maxExp = r.value<std::int32_t>("maxExp", 0);
    // The base version is named on purpose: this class's own openMediator would find the view
    // hidden, ask for the state again and return without showing it.
    if (!v->visible()) basic::BasicMediator::openMediator();
    // Sent with each state and not just the first, and before the view is updated.
    Module::SendNotification(
        "FunctionControlerMediator_register",
        com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)}, {"id", FUNCTION_ID}}));
    v->updateTrainInfo(state);
    utils::LoadingBar::hide();
}

}  // namespace training
