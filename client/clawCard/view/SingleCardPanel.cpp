/*
 * Shows one drawn card over a dark backdrop, with a price tip and a button to draw again. The tips
 * double as state: showMoneyTip picks the visible one, updateMoneyTip and the timer's steps set
 * its frame to price or free, and againType reads both back to choose the draw type to send. So
 * the tips must be up to date before the button is tapped. The root sprite holds the backdrops and
 * the art, and it is the root that hide takes off the screen.
 */
#include "client/clawCard/view/SingleCardPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/clawCard/view/CardDrawPanel.h"
#include "client/clawCard/view/CardLook.h"
#include "client/clawCard/view/DrawArt.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace clawCard {

using GameLogic::IconResManager;

namespace {

// The timer counts in thousandths of a second while the tips count in seconds. Being 64-bit, it
// also keeps the product from overflowing an int, which would happen above 2147483 seconds, about
// 24 days.
constexpr std::int64_t kSecond = 1000;
constexpr int FRAME_EXP = 1, FRAME_FIGHTER = 2;

// Reaches one stage size to each side of the origin, so it covers the screen for an origin
// anywhere on the stage.
std::shared_ptr<platform::Shape> backdrop(std::uint32_t colour, double alpha) {
    const double w = utils::Module::stageWidth(), h = utils::Module::stageHeight();
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(colour, alpha);
    s->graphics().drawRect(-w, -h, 2 * w, 2 * h);
    s->graphics().endFill();
    return s;
}

}  // namespace

SingleCardPanel::SingleCardPanel(std::shared_ptr<platform::MovieClip> a, std::function<int()> tickets)
    : mc_(std::move(a)), tickets_(std::move(tickets)), root_(std::make_shared<platform::Sprite>()) {
    root_->setName("singleCardPanel");
    black_ = backdrop(0x000000, 0.9);
    white_ = backdrop(0xFFFFFF, 1);
    // Order of adding is order of drawing: dark layer, white flash, then the card art on top.
    root_->addChild(black_);
    root_->addChild(white_);
    // Without art the panel is only its two backdrops. Buttons and timer stay null, which is why
    // the methods below test for them.
    if (!mc_) return;
    root_->addChild(mc_);
    art::text(art::clip(mc_.get(), "goldMoney").get(), "cdTxt", "");
    art::frame(mc_.get(), "friendMoney", CardDrawPanel::FRAME_PRICE);
    art::frame(mc_.get(), "goldMoney", CardDrawPanel::FRAME_PRICE);
    okBtn_ = button("okBtn", [this] { hide(); });
    againBtn_ = button("againBtn",
                       [this] { utils::Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, againType()); });
    timer_ = std::make_unique<GameLogic::CooldownTimer>();
    // Each step redraws the countdown, so the gold tip can turn free while the panel is open
    // without new data arriving.
    timer_->addEventListener(GameLogic::CooldownTimerEvent::STEP, [this, alive = alive_.watch()](platform::Event&) {
        if (!alive.expired()) updateTimeText();
    });
}

SingleCardPanel::~SingleCardPanel() { destroy(); }

std::shared_ptr<zek::TouchButton> SingleCardPanel::button(std::string_view name, std::function<void()> onClick) {
    auto skin = mc_->getChild<platform::DisplayObjectContainer>(name);
    if (!skin) return nullptr;
    auto btn = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    btn->addEventListener(platform::MouseEvent::CLICK,
                          [alive = alive_.watch(), onClick = std::move(onClick)](platform::Event&) {
                              if (!alive.expired()) onClick();
                          });
    return btn;
}

// The frame is switched first, then the children are looked up. A class of 0 (not an exp card, a
// null card or an unlisted id) leaves the star frame untouched; id 70001 gives frame 4.
void SingleCardPanel::showExpCard(bool isExp, const std::shared_ptr<GameLogic::Item>& card) {
    if (!mc_) return;
    mc_->gotoAndStop(FRAME_EXP);
    const int c = isExp && card ? look::expClass(card->ItemID()) : 0;
    if (c > 0) art::frame(mc_.get(), "CardTypeMc", c);
    // The type badge stays on from the fighter layout: an exp card wears the
    // exp badge there, as on the ten-draw's large card.
    if (isExp) art::frame(mc_.get(), "sugongfang", look::TYPE_EXP);
    if (auto pic = mc_->getChild<platform::DisplayObjectContainer>("fitConMc")) IconResManager::clearIcon(pic);
    if (auto name = mc_->getChild<platform::DisplayObjectContainer>("CardName")) {
        if (isExp)
            IconResManager::loadCreatureNameIcon(0, look::CARD_PICTURE, name, {}, true, false, 0, 0, 0, 0, true);
        else
            IconResManager::clearIcon(name);
    }
}

// A null fighter changes nothing. Picture and name are fetched after the frame switch, so that
// they are the children of the fighter layout.
void SingleCardPanel::showFighterCard(const std::shared_ptr<GameLogic::Fighter>& fighter) {
    if (!mc_ || !fighter) return;
    mc_->gotoAndStop(FRAME_FIGHTER);
    art::frame(mc_.get(), "CardTypeMc", look::starFrame(*fighter));
    art::frame(mc_.get(), "sugongfang", look::typeFrame(*fighter));
    if (auto pic = mc_->getChild<platform::DisplayObjectContainer>("fitConMc"))
        IconResManager::loadCreatureIcon(fighter->appr, look::CARD_PICTURE, pic);
    if (auto name = mc_->getChild<platform::DisplayObjectContainer>("CardName"))
        IconResManager::loadCreatureNameIcon(fighter->appr, look::CARD_PICTURE, name, {}, true);
}

// Exactly one tip is left visible, and againType relies on that: a visible friend tip means a
// friend-point draw, otherwise gold. Any draw type other than the two friend-point ones selects
// the gold tip.
void SingleCardPanel::showMoneyTip(int drawType) {
    const bool friendTip =
        drawType == DrawCardType::DRAWCARD_FREE_FRIENDPT || drawType == DrawCardType::DRAWCARD_USE_FRIENDPT;
    if (auto tip = art::clip(mc_.get(), "friendMoney")) tip->setVisible(friendTip);
    if (auto tip = art::clip(mc_.get(), "goldMoney")) tip->setVisible(!friendTip);
}

// One held ticket is enough to replace the gold price with 1 and the ticket icon. The bag is asked
// at every write, so a countdown step picks up a change in tickets.
void SingleCardPanel::writeGoldPrice(std::int64_t amount) {
    auto tip = art::clip(mc_.get(), "goldMoney");
    const bool ticket = tickets_ && tickets_() > 0;
    art::text(tip.get(), "takeTxt", art::price(ticket ? 1 : amount));
    art::frame(tip.get(), "typeMc", ticket ? CardDrawPanel::ICON_TICKET : CardDrawPanel::ICON_GOLD);
}

// The two tips are independent: friend points are free while free draws remain, gold is free when
// its waiting time is 0. Frames are set before texts, because a frame may bring its own text
// fields.
void SingleCardPanel::updateMoneyTip(int freeFriendPtTimes, int friendPointCost, int goldLeftTime, int goldCost) {
    if (!mc_) return;
    if (auto tip = art::clip(mc_.get(), "friendMoney")) {
        tip->gotoAndStop(freeFriendPtTimes <= 0 ? CardDrawPanel::FRAME_PRICE : CardDrawPanel::FRAME_FREE);
        art::text(tip.get(), "takeTxt",
                  freeFriendPtTimes <= 0 ? art::price(friendPointCost) : art::freeDraws(freeFriendPtTimes));
    }
    auto tip = art::clip(mc_.get(), "goldMoney");
    if (!tip) return;
    if (goldLeftTime == 0) {
        tip->gotoAndStop(CardDrawPanel::FRAME_FREE);
        art::text(tip.get(), "cdTxt", "");
        // Clears a countdown left from an earlier update, so that its steps do not put the price
        // back over the free frame.
        if (timer_) timer_->setCD(std::string(CC_GOLD_LEFTTIME), 0);
        return;
    }
    tip->gotoAndStop(CardDrawPanel::FRAME_PRICE);
    if (timer_) timer_->setCD(std::string(CC_GOLD_LEFTTIME), std::int64_t{goldLeftTime} * kSecond);
    writeGoldPrice(goldCost);
    art::text(tip.get(), "cdTxt", art::countdown(goldLeftTime));
}

// A negative rest is ignored and the tip stays as it is. Above zero shows the price and the time,
// exactly zero turns the tip free.
void SingleCardPanel::updateTimeText() {
    if (!timer_) return;
    const std::int64_t left = timer_->getCD(CC_GOLD_LEFTTIME);
    auto tip = art::clip(mc_.get(), "goldMoney");
    if (left < 0 || !tip) return;
    if (left > 0) {
        tip->gotoAndStop(CardDrawPanel::FRAME_PRICE);
        // Whole seconds, rounded down: 89500 shows as 89 seconds, and in the last second the text
        // reads zero while the tip is still on its price frame.
        art::text(tip.get(), "cdTxt", art::countdown(left / kSecond));
        writeGoldPrice(ClawCardMediator::TAKE_GOLD);
    } else {
        art::text(tip.get(), "cdTxt", "");
        tip->gotoAndStop(CardDrawPanel::FRAME_FREE);
    }
}

// If the friend tip is visible its frame decides between free and paid. Otherwise the gold tip's
// frame does, and an absent gold tip reports frame 0 and so gives the paid gold draw.
int SingleCardPanel::againType() const {
    auto friendTip = art::clip(mc_.get(), "friendMoney");
    if (friendTip && friendTip->visible())
        return friendTip->currentFrame() == CardDrawPanel::FRAME_FREE ? DrawCardType::DRAWCARD_FREE_FRIENDPT
                                                                      : DrawCardType::DRAWCARD_USE_FRIENDPT;
    return art::frameOf(mc_.get(), "goldMoney") == CardDrawPanel::FRAME_FREE ? DrawCardType::DRAWCARD_FREE_GOLD
                                                                             : DrawCardType::DRAWCARD_USE_GOLD;
}

void SingleCardPanel::showAni() {
    look::popIn(mc_);
    look::flash(white_);
    if (black_) {
        platform::Tween::killTweensOf(black_);
        black_->setAlpha(0);
        // Waits 0.36 and fades in over 0.24, so the dark layer is complete at 0.60, just as the
        // white flash is gone.
        platform::Tween::to(black_, 0.24, platform::TweenVars().alpha(0.9).delay(0.36));
    }
}

void SingleCardPanel::hide() {
    if (root_ && root_->parent()) root_->parent()->removeChild(*root_);
}

// Can run twice, once by hand and once from the destructor: each member is tested and then reset.
// Callbacks are cut off first, before the timer and buttons they use are taken down.
void SingleCardPanel::destroy() {
    alive_.revoke();
    if (timer_) timer_->destroy();
    timer_.reset();
    for (auto* b : {&okBtn_, &againBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    for (auto* layer : {&black_, &white_}) {
        if (!*layer) continue;
        platform::Tween::killTweensOf(*layer);
        if ((*layer)->parent()) (*layer)->parent()->removeChild(**layer);
        layer->reset();
    }
    if (mc_) {
        platform::Tween::killTweensOf(mc_);
        // The loaded icons are released while the art is still reachable, before mc_ is dropped.
        for (auto name : {"fitConMc", "CardName"})
            if (auto c = mc_->getChild<platform::DisplayObjectContainer>(name)) IconResManager::clearIcon(c);
        if (mc_->parent()) mc_->parent()->removeChild(*mc_);
        mc_.reset();
    }
    // root_ is not reset, so this still works on a second call or when there was no art.
    hide();
}

}  // namespace clawCard
