/*
 * Connects the fortune cat's panel with the server and the rest of the client. Registration hands
 * the view a set of callbacks for the things it cannot do itself, routes the two replies to this
 * mediator and then opens the panel, which asks for the current state. Replies come back as
 * notifications: the state is stored in the proxy and shown, while a gain plays a sound, shows its
 * result and moves the guide on.
 */
#include "client/fortunecat/FortuneCatMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/fortunecat/FortuneCatFeature.h"
#include "client/fortunecat/FortuneCatProxy.h"
#include "client/fortunecat/FortuneCatView.h"
#include "client/fortunecat/net/FortuneCatMessages.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace fortunecat {

using D = utils::ModuleDefined;
using NetManager::NetManagerMediator;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

constexpr std::string_view COIN_CUE = "zhaocaimao_mp3";
// The feature guide's notifications (SYSTEM_GUIDE_REGISTER, SYSTEM_GUIDE_NEXT).
constexpr std::string_view SYSTEM_GUIDE_REGISTER = "FunctionControlerMediator_register";
constexpr std::string_view SYSTEM_GUIDE_NEXT = "FunctionControlerMediator_nextSysGuide";

// Gives null both when the body is no protocol message and when it is a message of another type,
// so callers need one check.
template <class T>
std::shared_ptr<T> protocolOf(platform::Notification& n) {
    auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    return message ? std::dynamic_pointer_cast<T>(*message) : nullptr;
}

std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

}  // namespace

// Both ports are borrowed and may be null.
FortuneCatMediator::FortuneCatMediator(com::RecordPtr body, client::TutorialPort* tutorial, client::SoundPort* sound)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial), sound_(sound) {}

std::shared_ptr<FortuneCatView> FortuneCatMediator::screen() const {
    return std::dynamic_pointer_cast<FortuneCatView>(view);
}

std::shared_ptr<FortuneCatProxy> FortuneCatMediator::proxy() const {
    return std::dynamic_pointer_cast<FortuneCatProxy>(Module::RetrieveProxy(FortuneCatProxy::NAME));
}

void FortuneCatMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("mc_fortureCatPanel") : nullptr;
    if (!art) platform::logWarning("the fortune cat: its art has no mc_fortureCatPanel; it shows an empty panel");
    // The callbacks capture nothing of this mediator, so the view can keep them without holding it
    // alive or pointing back to it.
    FortuneCatActions actions;
    actions.sendGain = [](int type) {
        FortuneCatGainReqProtocol request;
        request.setData(type);
        NetManagerMediator::send(request);
    };
    // Both callbacks travel inside the record; which of them runs is decided by whoever handles
    // the confirm request.
    actions.charge = [](std::function<void()> onOK, std::function<void()> onCancel) {
        Module::SendNotification(D::ShareDataCommand,
                                 com::makeRecord({{"onOK", std::move(onOK)}, {"onCancel", std::move(onCancel)}}),
                                 ShareDataProxy::OPEN_CHARGE_CONFIRM);
    };
    actions.closeModule = [] { Module::CloseModule(D::FortuneCatModule); };
    // Read afresh on each call, so the view sees the present amount. Without a player, or before
    // its base info exists, the answer is 0.
    actions.gold = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p && p->baseInfo ? p->baseInfo->gold : 0;
    };
    actions.tickets = [] {
        auto s = store();
        return s ? static_cast<int>(s->getRolBagItemNumAt(FortuneCatView::TICKET_ITEM)) : 0;
    };
    // A missing player counts as level 0. The result -1 means that the level has no row, which
    // keeps it apart from a row whose crit value is 0.
    actions.vipCrit = [] {
        auto p = utils::CommonUtils::GetPlayer();
        auto row = ShareDataProxy::getVipVOByLevel(p && p->baseInfo ? p->baseInfo->vip : 0);
        return row ? static_cast<int>(row->fortuneCatCrit) : -1;
    };
    actions.guideNext = [] { Module::SendNotification(SYSTEM_GUIDE_NEXT); };
    // The view takes shared_from_this, which works only once a shared_ptr owns the mediator, so it
    // is made here and not in the constructor.
    view = basic::BasicView::create<FortuneCatView>(shared_from_this(), art, std::move(actions), tutorial_);
    // Both routes are set before openMediator sends the first request, so its reply has somewhere
    // to go.
    NetManagerMediator::addProtocolNotifiy<FortuneCatInfoRespProtocol>(feature(), std::string(INFO_RESP));
    NetManagerMediator::addProtocolNotifiy<FortuneCatGainRespProtocol>(feature(), std::string(GAIN_RESP));
    if (layer) layer->addChild(view);
    openMediator();
}

void FortuneCatMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // The bar stays up until handleNotification hides it when a notification arrives.
    utils::LoadingBar::show();
    FortuneCatInfoReqProtocol request;
    request.setData({});
    NetManagerMediator::send(request);
    // The panel is cast to its guide interface so that the record holds that pointer type, not the
    // view's own. This needs the view, so it cannot run before onRegister has made it.
    Module::SendNotification(
        SYSTEM_GUIDE_REGISTER,
        com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(screen())}, {"id", GUIDE_ID}}));
}

void FortuneCatMediator::closeMediator() {
    // Only the default scene gets the main UI opened again; closing the panel in another scene
    // leaves that out.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    basic::BasicMediator::closeMediator();
}

void FortuneCatMediator::onRemove() {
    // The view is released before the base class does its own removal.
    if (auto v = screen()) v->releaseView();
    basic::BasicMediator::onRemove();
}

void FortuneCatMediator::handleNotification(platform::Notification& n) {
    auto v = screen();
    if (!v) return;
    // Hidden before the message is looked at, so a reply with an unexpected body does not leave
    // the bar on screen.
    utils::LoadingBar::hide();
    if (n.name() == INFO_RESP) {
        auto msg = protocolOf<FortuneCatInfoRespProtocol>(n);
        if (!msg) return;
        // Stored before the view is told, so code that reads the proxy during onInfo finds the new
        // state. Without a proxy the panel is still updated.
        if (auto p = proxy()) p->catInfo = msg->info;
        v->onInfo(msg->info);
    } else if (n.name() == GAIN_RESP) {
        auto msg = protocolOf<FortuneCatGainRespProtocol>(n);
        if (!msg) return;
        // The sound is optional, but the result and the guide step follow either way. A reply that
        // could not be read has returned above and does not advance the guide.
        if (sound_) sound_->playEffect(COIN_CUE);
        v->onGain(msg->critType);
        Module::SendNotification(SYSTEM_GUIDE_NEXT);
    }
}

}  // namespace fortunecat
