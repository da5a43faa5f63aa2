/*
 * Runs the draw buttons, the money texts and the price tips on the hall's art. The frames of
 * "friendMoney" and "goldMoney" are the state itself: updateMoneyTip and the countdown set them,
 * and a click reads them back to choose between a free and a paid draw. The gold countdown starts
 * from the seconds in the hall's prices, and its steps redraw the tip until it turns free at zero,
 * with no new message needed. Draws leave as notifications, so the checks and the sending happen
 * elsewhere.
 */
#include "client/clawCard/view/CardDrawPanel.h"

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/clawCard/view/DrawArt.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"

namespace clawCard {

namespace {
constexpr std::string_view kGuideNext = "FunctionControlerMediator_nextSysGuide";
constexpr std::int64_t kSecond = 1000;
}  // namespace

CardDrawPanel::CardDrawPanel(std::shared_ptr<platform::DisplayObjectContainer> a, std::function<int()> tickets)
    : art_(std::move(a)), tickets_(std::move(tickets)) {
    // Without art there are no buttons and no timer; the other methods and destroy allow for that.
    if (!art_) return;
    // The draw type is worked out at the click, not here, so it follows the tip's frame at that
    // moment.
    friendBtn_ = button("FriendDrawBtn", [this] {
        utils::Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, friendDrawType());
    });
    goldBtn_ = button("GoldBtn", [this] {
        // Of the three buttons only this one also moves the guide on, and it does so before the
        // draw request.
        utils::Module::SendNotification(kGuideNext);
        utils::Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, goldDrawType());
    });
    // The type stays DRAWCARD_USE_10GOLD even while the price is shown in tickets.
    tenBtn_ = button("TenGoldBtn", [] {
        utils::Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, DrawCardType::DRAWCARD_USE_10GOLD);
    });
    // Both tips start on the price frame, so a click before the first prices arrive asks for a
    // paid draw, type 2 or 3, and not a free one.
    art::frame(art_.get(), "friendMoney", FRAME_PRICE);
    art::frame(art_.get(), "goldMoney", FRAME_PRICE);
    art::text(art::clip(art_.get(), "goldMoney").get(), "cdTxt", "");
    art::frame(art_.get(), "leftTimesMc", 2);
    timer_ = std::make_unique<GameLogic::CooldownTimer>();
    timer_->addEventListener(GameLogic::CooldownTimerEvent::STEP, [this, alive = alive_.watch()](platform::Event&) {
        if (!alive.expired()) updateTimeText();
    });
}

CardDrawPanel::~CardDrawPanel() { destroy(); }

std::shared_ptr<zek::TouchButton> CardDrawPanel::button(std::string_view name, std::function<void()> onClick) {
    auto skin = art_->getChild<platform::DisplayObjectContainer>(name);
    if (!skin) return nullptr;
    auto btn = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    btn->addEventListener(platform::MouseEvent::CLICK,
                          [alive = alive_.watch(), onClick = std::move(onClick)](platform::Event&) {
                              if (!alive.expired()) onClick();
                          });
    return btn;
}

int CardDrawPanel::friendDrawType() const {
    return art::frameOf(art_.get(), "friendMoney") == FRAME_FREE ? DrawCardType::DRAWCARD_FREE_FRIENDPT
                                                                 : DrawCardType::DRAWCARD_USE_FRIENDPT;
}

int CardDrawPanel::goldDrawType() const {
    return art::frameOf(art_.get(), "goldMoney") == FRAME_FREE ? DrawCardType::DRAWCARD_FREE_GOLD
                                                               : DrawCardType::DRAWCARD_USE_GOLD;
}

void CardDrawPanel::updateMoney(int gold, int friendPt) {
    art::text(art_.get(), "goldTf", std::to_string(gold));
    art::text(art_.get(), "friendTf", std::to_string(friendPt));
}

void CardDrawPanel::writeGoldPrice(std::int64_t amount) {
    auto tip = art::clip(art_.get(), "goldMoney");
    // One ticket is enough to replace the gold price: with 3 tickets and an amount of 280 the tip
    // shows 1 and the ticket icon. Without a ticket callback it stays with gold.
    const bool ticket = tickets_ && tickets_() > 0;
    art::text(tip.get(), "takeTxt", art::price(ticket ? 1 : amount));
    art::frame(tip.get(), "typeMc", ticket ? ICON_TICKET : ICON_GOLD);
}

void CardDrawPanel::updateMoneyTip(int freeFriendPtTimes, int friendPointCost, int goldLeftTime, int goldCost,
                                   int tenCost, int totalGoldDarwTime) {
    if (!art_) return;
    if (auto tip = art::clip(art_.get(), "friendMoney")) {
        if (freeFriendPtTimes <= 0) {
            tip->gotoAndStop(FRAME_PRICE);
            art::text(tip.get(), "takeTxt", art::price(friendPointCost));
        } else {
            tip->gotoAndStop(FRAME_FREE);
            art::text(tip.get(), "takeTxt", art::freeDraws(freeFriendPtTimes));
        }
    }
    if (auto tip = art::clip(art_.get(), "goldMoney")) {
        // Exactly zero means the free draw is ready; any other value is taken as seconds still to
        // wait.
        if (goldLeftTime == 0) {
            tip->gotoAndStop(FRAME_FREE);
            art::text(tip.get(), "takeTxt", "");
            art::text(tip.get(), "cdTxt", "");
            // Replaces a countdown left from an earlier message, whose next step would otherwise
            // put the price back.
            if (timer_) timer_->setCD(std::string(CC_COIN_LEFTTIME), 0);
        } else {
            tip->gotoAndStop(FRAME_PRICE);
            writeGoldPrice(goldCost);
            // The timer counts in milliseconds, so 90 seconds become 90000. The value is widened
            // first because a 32-bit product would overflow above 2147483 seconds.
            if (timer_) timer_->setCD(std::string(CC_COIN_LEFTTIME), std::int64_t{goldLeftTime} * kSecond);
            // Written now so that the text does not wait for the timer's first step.
            art::text(tip.get(), "cdTxt", art::countdown(goldLeftTime));
        }
    }
    // Ten tickets switch the price to 10 with the ticket icon; nine still show the gold cost.
    const bool tenTickets = tickets_ && tickets_() >= ClawCardMediator::TAKE_10TICKIT;
    art::text(art_.get(), "takeTxt", art::price(tenTickets ? ClawCardMediator::TAKE_10TICKIT : tenCost));
    art::frame(art_.get(), "typeMc", tenTickets ? ICON_TICKET : ICON_GOLD);
    if (auto counter = art::clip(art_.get(), "leftTimesMc")) {
        // The number is written only on frame 1; a total of zero or less selects frame 2 and
        // writes none.
        counter->gotoAndStop(totalGoldDarwTime > 0 ? 1 : 2);
        if (totalGoldDarwTime > 0) art::text(counter.get(), "numTf", std::to_string(totalGoldDarwTime));
    }
}

void CardDrawPanel::updateTimeText() {
    if (!timer_ || !art_) return;
    const std::int64_t left = timer_->getCD(CC_COIN_LEFTTIME);
    // A negative remainder leaves the tip as the last update set it.
    if (left < 0) return;
    auto tip = art::clip(art_.get(), "goldMoney");
    if (!tip) return;
    if (left > 0) {
        tip->gotoAndStop(FRAME_PRICE);
        writeGoldPrice(ClawCardMediator::TAKE_GOLD);
        // Whole seconds, rounded down: 1999 ms shows as 1, and 999 ms as 0 while the draw still
        // has its price.
        art::text(tip.get(), "cdTxt", art::countdown(left / kSecond));
    } else {
        // From here a click on the gold button sends the free type, since goldDrawType reads this
        // frame.
        tip->gotoAndStop(FRAME_FREE);
        art::text(tip.get(), "cdTxt", "");
    }
}

void CardDrawPanel::destroy() {
    // May run twice, from the view and then the destructor; the pointers are null by then, so the
    // second pass has nothing to release.
    alive_.revoke();
    if (timer_) timer_->destroy();
    timer_.reset();
    for (auto* b : {&friendBtn_, &goldBtn_, &tenBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
}

}  // namespace clawCard
