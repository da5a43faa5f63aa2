#include "client/goldFang/GoldFangMediator.h"

#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/goldFang/GoldFangView.h"
#include "client/goldFang/contains/ComposePanel.h"
#include "client/goldFang/contains/GemPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace goldFang {

using Share = shareDataModule::ShareDataProxy;
using GameLogic::mathext;
using utils::Module;
using P = GoldFangProxy;

namespace {

int resultOf(platform::Notification& n) {
    auto* v = n.bodyAs<std::int32_t>();
    return v ? *v : -1;
}

}  // namespace

GoldFangMediator::GoldFangMediator(com::RecordPtr body, std::shared_ptr<GoldFangProxy> proxy)
    : basic::BasicMediator(std::string(NAME), body), proxy_(std::move(proxy)), firstBody_(std::move(body)) {}

GoldFangMediator::~GoldFangMediator() { dropRule(); }

std::shared_ptr<GoldFangView> GoldFangMediator::screen() const { return std::dynamic_pointer_cast<GoldFangView>(view); }

void GoldFangMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("goldF_ui") : nullptr;
    if (!art) platform::logWarning("gem workshop: the art has no goldF_ui; the workshop shows an empty panel");
    if (art) art->setName("goldF_ui");
    view = basic::BasicView::create<GoldFangView>(shared_from_this(), art, *proxy_);
    if (layer) layer->addChild(view);
    openMediator(firstBody_);
}

void GoldFangMediator::openMediator(com::RecordPtr body) {
    if (!body) body = firstBody_;
    GameLogic::ItemPtr item = body && body->has("item") ? body->value<GameLogic::ItemPtr>("item", nullptr) : nullptr;
    const int type = body && body->has("type") ? body->value<int>("type", 0) : 0;
    basic::BasicMediator::openMediator(body);
    if (auto v = screen()) v->showPanel(item, type);
}

void GoldFangMediator::dropRule() {
    if (rule_) rule_->destroy();
    rule_.reset();
}

void GoldFangMediator::closeMediator() {
    dropRule();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

std::vector<std::string> GoldFangMediator::listNotificationInterests() const {
    return {std::string(Share::PlayerPropertySrvPtl_UPDATE),
            std::string(P::EVENT_DRAG_REMOVE),
            std::string(P::EVENT_ECHANG_RULE),
            std::string(P::EVENT_SHOW_INLAYRULE),
            std::string(P::PROTOCOL_ECHANT_DONE),
            std::string(P::PROTOCOL_INLAY_DONE),
            std::string(P::PROTOCOL_COMPOSEGEM_DONE),
            std::string(Share::ToCntBagItemOut_UPDATE)};
}

void GoldFangMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto v = screen();
    if (name == Share::PlayerPropertySrvPtl_UPDATE) {
        if (v) v->updateBaseInfo();
    } else if (name == P::EVENT_DRAG_REMOVE) {
        auto* slot = n.bodyAs<GameLogic::ItemLabel*>();
        if (v && slot) v->clearEquipLabels(*slot);
    } else if (name == P::EVENT_ECHANG_RULE) {
        showRule("fumoRule");
    } else if (name == P::EVENT_SHOW_INLAYRULE) {
        showRule("inlay_rule");
    } else if (name == P::PROTOCOL_ECHANT_DONE) {
        if (resultOf(n) == 0 && v) v->resetEchant();
        utils::LoadingBar::hide();
    } else if (name == P::PROTOCOL_INLAY_DONE) {
        if (resultOf(n) == 0 && v && v->gemMc()) v->gemMc()->playCompleteEffect();
        if (v) v->resetInlayGem();
        utils::LoadingBar::hide();
    } else if (name == P::PROTOCOL_COMPOSEGEM_DONE) {
        const int result = resultOf(n);
        if (result == 0) {
            if (v) v->playFloat(3);
            if (v && v->composeMc()) v->composeMc()->playCompleteEffect();
            com::SoundPlayer::playBtnHechengchenggong();
        } else if (result == 1) {
            if (v) v->playFloat(4);
        } else {
            mathext::openWarning(4);
        }
        if (v) v->resetCompose();
        utils::LoadingBar::hide();
    } else if (name == Share::ToCntBagItemOut_UPDATE) {
        if (v) v->updateBag(v->currentPage());
    }
}

void GoldFangMediator::showRule(const char* symbol) {
    utils::LoadingBar::show();
    dropRule();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(symbol) : nullptr;
    if (!art) platform::logWarning(std::string("gem workshop: the art has no ") + symbol);
    if (art && layer) {
        art->setName(symbol);
        layer->addChild(art);
        rule_ = std::make_unique<GameLogic::RulePanel>(art);
        rule_->updateData();
        rule_->show();
    }
    utils::LoadingBar::hide();
}

}  // namespace goldFang
