/*
 * Builds the hall's controls over the loaded art and passes server data, player money and draw
 * results to its panels. initialize makes the draw panel, so prices and money that arrive earlier
 * have nowhere to go and are dropped. Results come in through gainItem, which makes a result panel
 * when first needed. Guide steps come in through guideProcess; guideMasked_ records a mask raised
 * here, so that guideClear lowers no other. destroy takes everything down once and revokes the
 * guard that the callbacks check.
 */
#include "client/clawCard/ClawCardView.h"

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/Module.h"
#include "client/clawCard/view/CardDrawPanel.h"
#include "client/clawCard/view/CardLook.h"
#include "client/clawCard/view/MultipleCardPanel.h"
#include "client/clawCard/view/SingleCardPanel.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace clawCard {

using utils::Module;
using D = utils::ModuleDefined;

ClawCardView::ClawCardView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> art, ClawCardActions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), actions_(std::move(actions)) {
    if (values().CUR_VERSION_TYPE == IPAD_BUILD) maskAlpha = 1;
}

ClawCardView::~ClawCardView() { destroy(); }

void ClawCardView::wire(std::string_view name, std::function<void()> onClick) {
    auto skin = ui() ? ui()->getChild<platform::DisplayObjectContainer>(name) : nullptr;
    // Art without the named child leaves that control out; the other buttons still work.
    if (!skin) return;
    auto btn = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    // The callback carries a watch on the guard, so a click delivered after destroy finds it
    // expired and never reaches the captured view.
    btn->addEventListener(platform::MouseEvent::CLICK,
                          [alive = alive_.watch(), onClick = std::move(onClick)](platform::Event&) {
                              if (!alive.expired()) onClick();
                          });
    buttons_.push_back(std::move(btn));
}

void ClawCardView::initialize() {
    basic::BasicView::initialize();
    if (!ui()) return;
    draw_ = std::make_unique<CardDrawPanel>(ui(), actions_.tickets);
    // The recharge button at the visible screen's left edge, the catalogue 40 points to its right.
    const double left = (DESIGN_WIDTH - visibleWidth()) / 2;
    auto charge = ui()->getChildByName("chargeBtn");
    // A visible width of 960 gives (1136 - 960) / 2 = 88, so the button moves to x 88. A screen
    // wider than the design gives a negative value, and x stays at 0.
    if (charge) charge->setX(left > 0 ? left : 0);
    // Reads the recharge button's x after it was moved: at x 88 and 100 wide, the catalogue lands
    // at 88 + 100 + 40 = 228.
    if (auto catalogue = ui()->getChildByName("tujianBtn"); catalogue && charge)
        catalogue->setX(charge->x() + charge->width() + CATALOGUE_GAP);
    wire("chargeBtn", [] { Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}})); });
    wire("tujianBtn", [] { Module::OpenModule(D::DirectoryModule); });
    wire("enterShopBtn", [this] {
        if (actions_.openShop) actions_.openShop();
    });
    // Comes after draw_ is made, since updatePlayer returns without it.
    updatePlayer();
}

void ClawCardView::updateClawCardInfo(const shareDataModule::ReturnClawCardInfoSrvPtl& msg) {
    if (draw_)
        draw_->updateMoneyTip(msg.freeFriendPtTimes, msg.friendPointCost, msg.goldLeftTime, msg.JinbiGetCard_ONECost,
                              msg.JinbiGetCard_TENCost, msg.totalGoldDarwTime);
    // The single-draw panel offers no ten-draw, so it gets neither that cost nor the draw counter.
    if (single_)
        single_->updateMoneyTip(msg.freeFriendPtTimes, msg.friendPointCost, msg.goldLeftTime, msg.JinbiGetCard_ONECost);
}

void ClawCardView::updatePlayer() {
    auto player = utils::CommonUtils::GetPlayer();
    if (!draw_ || !player || !player->baseInfo) return;
    draw_->updateMoney(player->baseInfo->gold, player->baseInfo->friendPt);
}

void ClawCardView::gainItem(const std::vector<GameLogic::ItemPtr>& items, int drawType) {
    // An empty result changes nothing: the last items and whatever panel is up stay as they were.
    if (items.empty() || !ui()) return;
    first_ = items.front();
    items_ = items;
    if (items.size() == 1) {
        // Made once and kept, even when the art is missing, so the warning is logged at the first
        // single result and not at each one.
        if (!single_) {
            auto art = std::dynamic_pointer_cast<platform::MovieClip>(picker() ? picker()->getSprite("SingleCardMc")
                                                                               : nullptr);
            if (!art) platform::logWarning("card draw: the art has no SingleCardMc; the result is not shown");
            if (art && art->name().empty()) art->setName("SingleCardMc");
            single_ = std::make_unique<SingleCardPanel>(art, actions_.tickets);
        }
        // Done for every result and not just at creation, because a tap on the guide dialogue may
        // have taken the panel off the screen since the last draw.
        ui()->addChild(single_->root());
        single_->root()->setX(CENTRE_X);
        single_->root()->setY(CENTRE_Y);
        // An item that yields a fighter is shown as a fighter card. Everything else takes the
        // other branch, where the flag tells experience cards from the remaining items.
        if (auto fighter = look::fighterOf(first_.get())) {
            single_->showFighterCard(fighter);
        } else {
            single_->showExpCard(look::isExpCard(first_.get()), first_);
        }
        single_->showMoneyTip(drawType);
        single_->showAni();
        return;
    }
    // Zero and one are handled above, so a count of two or more arrives here; it need not be ten.
    if (!multiple_) {
        auto art =
            std::dynamic_pointer_cast<platform::MovieClip>(picker() ? picker()->getSprite("TenGoldCard") : nullptr);
        if (!art) platform::logWarning("card draw: the art has no TenGoldCard; the result is not shown");
        if (art && art->name().empty()) art->setName("TenGoldCard");
        multiple_ = std::make_unique<MultipleCardPanel>(art, actions_.tickets);
    }
    // Without art the result is not shown, but first_ and items_ already hold it.
    if (!multiple_->mc()) return;
    ui()->addChild(multiple_->mc());
    multiple_->mc()->setX(0);
    multiple_->mc()->setY(0);
    multiple_->drawItems(items);
    multiple_->showAni();
}

// ---------------------------------------------------------------- the feature guide

void ClawCardView::guideMask(const std::shared_ptr<platform::DisplayObject>& target, const std::string& caption) {
    auto* parentOfView = parent();
    if (!actions_.guides || !target || !parentOfView) return;
    // The target is measured in the coordinates of the view's parent because the mask is given
    // that same parent; bounds taken in another space would put the opening in the wrong place.
    actions_.guides->showScreenMask(target->getBounds(parentOfView), 0.5, 0, parentOfView,
                                    guide::GuideManager::DEFAULT_MASK, std::nullopt, 0, caption);
    guideMasked_ = true;
}

void ClawCardView::guideProcess(const guide::GuideStep& data) {
    if (destroyed_) return;
    // The step is chosen by its label; a label that matches none of the four leaves the screen as
    // it is.
    const std::string_view step = data.subSeq;
    if (step == STEP_FRIEND) {
        if (draw_ && draw_->friendDrawBtn()) guideMask(draw_->friendDrawBtn()->skin, data.tips);
    } else if (step == STEP_GOLD) {
        if (draw_ && draw_->goldDrawBtn()) guideMask(draw_->goldDrawBtn()->skin, data.tips);
    } else if (step == STEP_CLOSE) {
        guideMask(closeBtn(), data.tips);
    } else if (step == STEP_DRAMA) {
        auto* parentOfView = parent();
        if (!actions_.guides || !parentOfView) return;
        auto& drama = actions_.guides->drama();
        // A tap on the dialogue takes the single-draw result off the screen.
        drama.setTalkTxt(
            data.tips,
            [this, alive = alive_.watch()] {
                // The dialogue belongs to the guide runner and can outlive this view, so the guard
                // is tested before single_, which is itself null until a first single result.
                if (!alive.expired() && single_) single_->hide();
            },
            GameLogic::LayerManager::guideLayer().get());
        drama.doAnimate();
        const auto box = drama.mc();
        std::optional<platform::Rectangle> window;
        // A box that is not on the display list has no usable position, so window stays empty and
        // the mask goes up without a rectangle.
        if (box && box->parent()) window = box->getBounds(parentOfView);
        actions_.guides->showScreenMask(window, 0.5, 0, parentOfView, guide::GuideManager::DEFAULT_MASK, std::nullopt,
                                        -1);
        guideMasked_ = true;
    }
}

void ClawCardView::guideClear() {
    if (!guideMasked_) return;
    guideMasked_ = false;
    // The runner may have dropped the mask already, so it is asked before hiding.
    if (actions_.guides && actions_.guides->hasScreenMask()) actions_.guides->hideScreenMask();
}

void ClawCardView::onCloseViewHandler() {
    // Looks for any mask the runner has up, not just one raised by this view.
    if (actions_.guides && actions_.guides->hasScreenMask()) {
        // The guide's step ends here and takes its mask with it: the bag's steps may follow.
        guideMasked_ = false;
        // Sent with the flag already cleared: if the next step raises its own mask, the guideClear
        // inside a later destroy leaves it alone.
        Module::SendNotification("FunctionControlerMediator_nextSysGuide");
        if (!Module::IsOpenModule(D::RoleBagModule)) Module::OpenModule(D::RoleBagModule);
    }
    // Runs with or without a guide, and last, so the guide has moved on before the view closes.
    basic::BasicView::onCloseViewHandler();
}

void ClawCardView::destroy() {
    // The destructor calls this again after an explicit destroy; the second call ends here.
    if (destroyed_) return;
    destroyed_ = true;
    // Revoked before the teardown, so a click or dialogue tap arriving during it does nothing.
    alive_.revoke();
    // Needs the guide runner, so it goes before the view unregisters from it.
    guideClear();
    if (actions_.guides) actions_.guides->unregister(*this);
    if (single_) single_->destroy();
    if (draw_) draw_->destroy();
    if (multiple_) multiple_->destroy();
    single_.reset();
    draw_.reset();
    multiple_.reset();
    for (auto& b : buttons_) b->destroy();
    buttons_.clear();
    items_.clear();
    first_.reset();
}

}  // namespace clawCard
