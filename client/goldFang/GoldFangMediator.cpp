/*
 * Builds the workshop screen, opens it on the requested tab and passes results on to it. The
 * handlers are added in the constructor, before a screen exists, so those that need the view look
 * it up afresh and test it. onRegister() makes the view and then opens it with the first body.
 * Results arrive from the proxy as notifications in which 0 means success, and their handlers end
 * by taking the spinner down.
 */
#include "client/goldFang/GoldFangMediator.h"

#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/goldFang/GoldFangView.h"
#include "client/goldFang/view/ComposePanel.h"
#include "client/goldFang/view/GemPanel.h"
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

// A notification without an int32 body reads as -1, which no handler takes for success.
int resultOf(platform::Notification& n) {
    auto* v = n.bodyAs<std::int32_t>();
    return v ? *v : -1;
}

}  // namespace

// The base is built before the members, so it gets its copy of the pointer before body is moved
// into firstBody_.
GoldFangMediator::GoldFangMediator(com::RecordPtr body, std::shared_ptr<GoldFangProxy> proxy)
    : basic::TypedMediator(std::string(NAME), body), proxy_(std::move(proxy)), firstBody_(std::move(body)) {
    addHandlers();
}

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

// A call without a body falls back to firstBody_, so such a reopening returns to the tab of the
// first opening. A body that has no type opens tab 0, the inlay tab.
void GoldFangMediator::openMediator(com::RecordPtr body) {
    if (!body) body = firstBody_;
    GameLogic::ItemPtr item = body && body->has("item") ? body->value<GameLogic::ItemPtr>("item", nullptr) : nullptr;
    const int type = body && body->has("type") ? body->value<int>("type", 0) : 0;
    basic::BasicMediator::openMediator(body);
    if (auto v = screen()) v->showPanel(item, type);
}

// Opening another rule, closing the screen and destroying the mediator all come through here; with
// no popup up it does nothing.
void GoldFangMediator::dropRule() {
    if (rule_) rule_->destroy();
    rule_.reset();
}

void GoldFangMediator::closeMediator() {
    dropRule();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

void GoldFangMediator::addHandlers() {
    on(Share::PlayerPropertySrvPtl_UPDATE, [this] {
        if (auto v = screen()) v->updateBaseInfo();
    });
    on<GameLogic::ItemLabel*>(P::EVENT_DRAG_REMOVE, [this](GameLogic::ItemLabel* slot) {
        if (auto v = screen(); v && slot) v->clearEquipLabels(slot);
    });
    on(P::EVENT_ECHANG_RULE, [this] { showRule("fumoRule"); });
    on(P::EVENT_SHOW_INLAYRULE, [this] { showRule("inlay_rule"); });
    // A result other than 0 leaves the enchant panel as it stands and only takes the spinner down.
    on(P::PROTOCOL_ECHANT_DONE, [this](platform::Notification& n) {
        if (auto v = screen(); resultOf(n) == 0 && v) v->resetEchant();
        utils::LoadingBar::hide();
    });
    // The effect needs result 0, but the refresh runs for every result, so the panel ends up
    // showing the equipment as the item list now has it.
    on(P::PROTOCOL_INLAY_DONE, [this](platform::Notification& n) {
        auto v = screen();
        if (resultOf(n) == 0 && v && v->gemMc()) v->gemMc()->playCompleteEffect();
        if (v) v->resetInlayGem();
        utils::LoadingBar::hide();
    });
    // Result 0 plays the success effects, 1 shows another floating message, and the rest,
    // including an unreadable body's -1, open a warning. The reset follows in all cases, so grid
    // and panel start again from the current bag.
    on(P::PROTOCOL_COMPOSEGEM_DONE, [this](platform::Notification& n) {
        auto v = screen();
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
    });
    // A bag change refills the grid but keeps the page the player is on.
    on(Share::ToCntBagItemOut_UPDATE, [this] {
        if (auto v = screen()) v->updateBag(v->currentPage());
    });
}

// The old popup is dropped before the new art is looked up, so two rules never lie over each
// other. If the symbol or the layer is missing, no panel is made and the spinner still goes down.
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
