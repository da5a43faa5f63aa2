/*
 * Carries an opening of the bag from registration to removal. onRegister builds the view on the
 * picker's art and then calls openMediator itself, which picks the team-slot page, draws the bag
 * and starts a guide. From then on traffic runs both ways through handleNotification: requests of
 * the view leave as socket messages, and pushes of the shared data come back as calls on the view.
 * The page index lives in the proxy, where mediator and view both read it, so it has to be set
 * before anything is drawn.
 */
#include "client/roleBag/RoleBagMediator.h"

#include "client/ports/TutorialPort.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/roleBag/RoleBagFeature.h"
#include "client/roleBag/RoleBagProxy.h"
#include "client/roleBag/RoleBagView.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace roleBag {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using utils::Module;

namespace {

std::shared_ptr<Share> mediatorSharedData() {
    return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME));
}

// A null body or an absent key gives the fallback: a body with zhenweiIndex 3 opens the bag on the
// bonds page, and no body at all opens it on page 0.
int intOf(const com::RecordPtr& body, std::string_view key, int fallback) {
    if (!body || !body->has(std::string(key))) return fallback;
    return body->value<int>(std::string(key), fallback);
}

}  // namespace

// The base class is built before the members, so it gets its copy of `body` before the pointer is
// moved into firstBody_. firstBody_ is kept because a role push that finds the bag hidden opens it
// again with the same body.
RoleBagMediator::RoleBagMediator(com::RecordPtr body, std::shared_ptr<RoleBagProxy> proxy, RoleBagGuides guides)
    : basic::BasicMediator(std::string(NAME), body),
      proxy_(std::move(proxy)),
      guides_(guides),
      firstBody_(std::move(body)) {}

std::shared_ptr<RoleBagView> RoleBagMediator::screen() const { return std::dynamic_pointer_cast<RoleBagView>(view); }

void RoleBagMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("rolebag_ui") : nullptr;
    if (!art) platform::logWarning("bag: the art has no rolebag_ui; the bag shows an empty panel");
    view = basic::BasicView::create<RoleBagView>(shared_from_this(), art, *proxy_);
    // From here to the end the order matters: openMediator registers the guide, which needs the
    // ports given by useGuides, and with the bonds page as its start it requests the bond list at
    // once, so the listener for the reply is added first.
    if (layer) layer->addChild(view);
    // The tutorial's mask and dialogue serve the tutorial and the feature guide alike.
    if (auto v = screen()) v->useGuides(guides_.tutorial, guides_.featureGuides);
    proxy_->attach();
    GameLogic::SocketConnection::addCmdListener<GameLogic::recruit::JibanInfoSrvPtl>(
        feature(), {this, &RoleBagMediator::onBondList});
    openMediator(firstBody_);
}

void RoleBagMediator::onRemove() {
    GameLogic::SocketConnection::removeCmdListener(this, &RoleBagMediator::onBondList);
    basic::BasicMediator::onRemove();
}

void RoleBagMediator::onBondList(GameLogic::recruit::JibanInfoSrvPtl& message) {
    // Hidden before the checks, so that a reply without a sheet to show it on does not leave the
    // spinner up. The level falls back to 0 while the role's data is missing.
    utils::LoadingBar::hide();
    auto v = screen();
    if (!v || !v->sheet()) return;
    auto s = mediatorSharedData();
    const int level = s && s->player && s->player->baseInfo ? s->player->baseInfo->level : 0;
    v->sheet()->onBondList(message.slots, level);
}

// The page index is stored first because showPackage and updateBaseInfo read it. Without shared
// data or a player the method stops there, with no sound and nothing drawn. The guide comes last
// since its steps look for items among the slots just filled.
void RoleBagMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    proxy_->attach();
    proxy_->setCurZhenweiIdx(intOf(body, RoleBagProxy::ZHENWEI_INDEX, 0));
    auto s = mediatorSharedData();
    if (!s || !s->player) return;
    com::SoundPlayer::playOpenBagSound();
    auto v = screen();
    if (!v) return;
    v->showPackage();
    v->updateBaseInfo();
    // The screen hosts the tutorial's steps while it runs, else the bag's feature guide.
    if (guides_.tutorial && guides_.tutorial->isSetUp()) {
        v->registerGuide();
    } else {
        Module::SendNotification("FunctionControlerMediator_register",
                                 com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)},
                                                  {"id", D::RoleBagModuleID}}));
    }
}

// The view's guide registration and its slots are put back while the view is still at hand, and
// the record is taken from the shared data before the base class finishes the closing.
void RoleBagMediator::closeMediator() {
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    if (auto v = screen()) {
        v->unregisterGuide();
        v->enableItemId();
    }
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    proxy_->detach();
    basic::BasicMediator::closeMediator();
}

// Has to match the branches of handleNotification: a name handled there but not listed here does
// not reach this mediator.
std::vector<std::string> RoleBagMediator::listNotificationInterests() const {
    return {std::string(Share::ToCntBagItemMove_ToSrvMove),  std::string(RoleBagProxy::ToCntBagItemMove_UPDATE),
            std::string(Share::ToCntBagItemChange_UPDATE),   std::string(Share::ToCntBagItemIn_UPDATE),
            std::string(Share::ToCntBagItemOut_UPDATE),      std::string(RoleBagProxy::ToSrcOpenGrid),
            std::string(Share::ToCntBagAllInfos_UPDATE),     std::string(Share::CONST_GET_ROLEINFO),
            std::string(Share::PlayerPropertySrvPtl_UPDATE), std::string(RoleBagProxy::ReqArrangePacket)};
}

void RoleBagMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto v = screen();
    if (name == Share::ToCntBagItemMove_ToSrvMove) {
        auto* body = n.bodyAs<com::RecordPtr>();
        if (!body || !*body) return;
        const auto& b = *body;
        shareDataModule::ToSrvBagItemMove request(b->value<std::string>("guid"), b->value<int>("type", 0),
                                                  b->value<int>("pos", 0), b->value<int>("toType", 0),
                                                  b->value<int>("toReel", 0), b->value<int>("toPos", 0));
        GameLogic::SocketConnection::sendBin(request);
    } else if (name == RoleBagProxy::ToCntBagItemMove_UPDATE) {
        if (auto* move = n.bodyAs<ToCntBagItemMove>(); move && v) v->updateMoveResult(*move);
        utils::LoadingBar::hide();
    } else if (name == Share::ToCntBagItemChange_UPDATE) {
        auto* body = n.bodyAs<com::RecordPtr>();
        // `where` 0 stands for the bag itself; a change in another place leaves the slots alone.
        if (body && *body && v && (*body)->value<int>("where", 0) == 0)
            v->changeItem((*body)->value<GameLogic::ItemPtr>("item"));
        utils::LoadingBar::hide();
    } else if (name == Share::ToCntBagItemIn_UPDATE) {
        auto* body = n.bodyAs<com::RecordPtr>();
        if (body && *body && v)
            v->addItem((*body)->value<int>("packetType", 0), (*body)->value<GameLogic::ItemPtr>("item"));
        utils::LoadingBar::hide();
    } else if (name == Share::ToCntBagItemOut_UPDATE) {
        auto* body = n.bodyAs<com::RecordPtr>();
        if (body && *body && v) v->delItem((*body)->value<int>("packetType", 0), (*body)->value<int>("pos", 0));
        utils::LoadingBar::hide();
    } else if (name == RoleBagProxy::ToSrcOpenGrid) {
        const int* slots = n.bodyAs<int>();
        ReqOpenGridCntPtl request(slots ? *slots : 0);
        GameLogic::SocketConnection::sendBin(request);
        utils::LoadingBar::show();
    } else if (name == Share::ToCntBagAllInfos_UPDATE) {
        // showPackage counts the pages anew, which a full bag push calls for because the bag's
        // size may have changed with it.
        if (v) v->showPackage();
        utils::LoadingBar::hide();
    } else if (name == Share::CONST_GET_ROLEINFO) {
        // A role push while the bag is hidden runs the opening steps again.
        if (isHide || (v && !v->visible()))
            openMediator(firstBody_);
        else if (v)
            v->updateBaseInfo();
        utils::LoadingBar::hide();
    } else if (name == Share::PlayerPropertySrvPtl_UPDATE) {
        if (v) v->updateBase();
    } else if (name == RoleBagProxy::ReqArrangePacket) {
        ReqArrangePacketCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
        utils::LoadingBar::show();
    }
}

}  // namespace roleBag
