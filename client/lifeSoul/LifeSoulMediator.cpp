#include "client/lifeSoul/LifeSoulMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/lifeSoul/content/LifePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace lifeSoul {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using P = LifeSoulProxy;
using utils::Module;

LifeSoulMediator::LifeSoulMediator(com::RecordPtr body, std::shared_ptr<LifeSoulProxy> proxy,
                                   client::TutorialPort* tutorial)
    : basic::BasicMediator(std::string(NAME), body),
      proxy_(std::move(proxy)),
      tutorial_(tutorial),
      firstBody_(std::move(body)) {}

LifeSoulMediator::~LifeSoulMediator() { dropRule(); }

std::shared_ptr<LifeSoulView> LifeSoulMediator::screen() const { return std::dynamic_pointer_cast<LifeSoulView>(view); }

void LifeSoulMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    proxy_->publish();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("lifeSoul_ui") : nullptr;
    if (!art) platform::logWarning("life souls: the art has no lifeSoul_ui; the screen shows an empty panel");
    if (!art) art = std::make_shared<platform::Sprite>();
    art->setName("lifeSoul_ui");
    view = basic::BasicView::create<LifeSoulView>(shared_from_this(), art, *proxy_, tutorial_);
    if (layer) layer->addChild(view);
    GameLogic::lifeSoul::ReqLifeSoulPackageCntPtl bag;
    GameLogic::SocketConnection::sendBin(bag);
    openMediator(firstBody_);
}

void LifeSoulMediator::onRemove() {
    dropRule();
    proxy_->withdraw();
    basic::BasicMediator::onRemove();
}

void LifeSoulMediator::openMediator(com::RecordPtr body) {
    if (!body) body = firstBody_;
    GameLogic::ItemPtr item = body && body->has("item") ? body->value<GameLogic::ItemPtr>("item", nullptr) : nullptr;
    const int type = body && body->has("type") ? body->value<int>("type", 0) : 0;
    basic::BasicMediator::openMediator(body);
    if (auto v = screen()) v->showPanel(item, type);
    Module::SendNotification("FunctionControlerMediator_register",
                             com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(screen())},
                                              {"id", D::LifeSoulModuleID}}));
}

void LifeSoulMediator::dropRule() {
    if (!rule_) return;
    auto art = rule_->ui();
    rule_->destroy();
    // The panel empties its clip; the clip itself leaves the layer here.
    if (art && art->parent()) art->parent()->removeChild(*art);
    rule_.reset();
}

void LifeSoulMediator::closeMediator() {
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    dropRule();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

std::vector<std::string> LifeSoulMediator::listNotificationInterests() const {
    return {std::string(Share::PlayerPropertySrvPtl_UPDATE),
            std::string(Share::CONST_GET_ROLEINFO),
            std::string(P::RETURN_PACKAGEMSG),
            std::string(P::RETURN_LIFECELL),
            std::string(P::RETURN_OPENLIFECELLRESULT),
            std::string(P::RETURN_LIFESOULTEMPPKG),
            std::string(P::RETURN_COLLECTLIFESOULRES),
            std::string(P::RETURN_GETLIFESOULRES),
            std::string(P::RETURN_LIFESOULPKG),
            std::string(P::OPEN_CHOOSEPANEL),
            std::string(P::CLOSE_CHOOSEPANEL),
            std::string(P::OK_CHOOSEPANEL),
            std::string(P::RETURN_PUTRES),
            std::string(P::RETURN_DEVOUERES),
            std::string(P::OPEN_DEVOURPANEL),
            std::string(P::OPEN_LIFERULE),
            std::string(P::OPEN_SOULRULE),
            std::string(P::OPEN_DEVOURRULE),
            std::string(P::OPEN_CHOOSE_DEVOUR),
            std::string(P::SURE_CHOOSE_DEVOUR),
            std::string(P::QUAL_CHOOSED)};
}

void LifeSoulMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto v = screen();
    if (!v) return;
    auto hide = [] { utils::LoadingBar::hide(); };
    auto record = [&n]() -> com::RecordPtr {
        auto* r = n.bodyAs<com::RecordPtr>();
        return r ? *r : nullptr;
    };
    if (name == Share::PlayerPropertySrvPtl_UPDATE) {
        v->updateBaseInfo();
    } else if (name == Share::CONST_GET_ROLEINFO) {
        auto player = utils::CommonUtils::GetPlayer();
        const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
        const auto slot = static_cast<std::size_t>(v->zhenwei());
        if (v->lifeMc() && reels && slot < reels->size() && (*reels)[slot])
            v->lifeMc()->showFighting(std::to_string((*reels)[slot]->zhanli));
        v->updateZhenwei();
    } else if (name == P::RETURN_PACKAGEMSG) {
        v->FilePageMsg();
        hide();
    } else if (name == P::RETURN_LIFECELL) {
        v->cellLifeInfo();
        hide();
    } else if (name == P::RETURN_OPENLIFECELLRESULT) {
        v->openLifeCellResuleInfo();
        hide();
    } else if (name == P::RETURN_LIFESOULTEMPPKG) {
        v->lifeSoulUpdate();
    } else if (name == P::RETURN_COLLECTLIFESOULRES) {
        v->collectLifeSoulResult();
        hide();
    } else if (name == P::RETURN_GETLIFESOULRES) {
        v->getLifeSoulResult();
        hide();
    } else if (name == P::RETURN_LIFESOULPKG) {
        v->pkgResult();
        hide();
    } else if (name == P::OPEN_CHOOSEPANEL) {
        v->openDevourChoosePanel();
    } else if (name == P::CLOSE_CHOOSEPANEL) {
        v->closeDevourChoosePanel();
    } else if (name == P::OK_CHOOSEPANEL) {
        v->okDevourChoosePanel();
    } else if (name == P::RETURN_PUTRES) {
        v->putCellRes();
        hide();
    } else if (name == P::RETURN_DEVOUERES) {
        v->devourRes();
        hide();
    } else if (name == P::OPEN_DEVOURPANEL) {
        auto* item = n.bodyAs<GameLogic::ItemPtr>();
        if (item && *item) v->lifeCellOpenDevourPanel(*item);
    } else if (name == P::OPEN_LIFERULE) {
        showRule("lifeRule");
    } else if (name == P::OPEN_SOULRULE) {
        showRule("soulRule");
    } else if (name == P::OPEN_DEVOURRULE) {
        showRule("devourRule");
    } else if (name == P::OPEN_CHOOSE_DEVOUR) {
        v->openDevourPanel();
    } else if (name == P::SURE_CHOOSE_DEVOUR) {
        auto body = record();
        if (body && body->has("selectedItems"))
            v->aKeySend(body->value<std::vector<GameLogic::ItemPtr>>("selectedItems", {}));
    } else if (name == P::QUAL_CHOOSED) {
        auto body = record();
        if (body && body->has("quality")) v->isSelected(body->value<int>("quality", 0));
    }
}

void LifeSoulMediator::showRule(const char* symbol) {
    dropRule();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(symbol) : nullptr;
    if (!art) platform::logWarning(std::string("life souls: the art has no ") + symbol);
    if (!art || !layer) return;
    art->setName(symbol);
    layer->addChild(art);
    rule_ = std::make_unique<GameLogic::RulePanel>(art);
    rule_->updateData();
    rule_->show();
}

}  // namespace lifeSoul
