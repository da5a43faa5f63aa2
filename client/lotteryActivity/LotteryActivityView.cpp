/*
 * Shows the wheel's prizes and runs a draw from the click to the reward. onDraw sets isClick,
 * starts a timeout and sends the request; getLuckyResult then starts the marker, onFrame moves it
 * step by step, and stopped shows the amount and asks for fresh content. A timeout, a refusal or
 * an unusable result leaves through endWait instead. The static isClick is true from the request
 * until one of these ends or release, and it is what keeps two draws from overlapping.
 */
#include "client/lotteryActivity/LotteryActivityView.h"

#include <algorithm>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/events/Event.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace lotteryActivity {

namespace art = GameLogic::art;

namespace {

// Null without a player or base info; the callers then show 0 gold and allow no draw.
const GameLogic::PlayerBaseInfo* baseInfo() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo.get() : nullptr;
}

}  // namespace

LotteryActivityView::LotteryActivityView(std::shared_ptr<basic::BasicMediator> mediator,
                                         std::shared_ptr<platform::DisplayObjectContainer> ui, LotteryActions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)) {}

LotteryActivityView::~LotteryActivityView() { release(); }

void LotteryActivityView::initialize() {
    basic::BasicView::initialize();
    isClick = false;
    const auto* a = ui().get();
    if (!a) return;
    // The handlers hold a bare this, so they test this token first; release revokes it.
    auto alive = alive_.watch();
    luck_ = buttons_.add(a, "luckBtn", [this, alive] {
        if (!alive.expired()) onDraw();
    });
    // The button stays off until a record gives the price and limits to judge a draw by.
    if (luck_) luck_->setEnabled(false);
    auto btn = art::box(a, "luckBtn");
    // Both parts wait hidden until showLotteryInfo picks one: the title while draws are left,
    // com_mc when they are used up.
    for (const char* part : {"tittle_mc", "com_mc"})
        if (auto p = art::box(btn.get(), part)) {
            p->setVisible(false);
            p->setMouseEnabled(false);
        }
    buttons_.add(a, "rechargeBtn", [this, alive] {
        if (!alive.expired() && actions_.recharge) actions_.recharge();
    });
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = art::box(a, "slot_" + std::to_string(i));
        if (!slot) continue;
        slot->setVisible(false);
        auto& label = slots_[static_cast<std::size_t>(i)];
        label = std::make_unique<GameLogic::CardSlot>(slot, i);
        // The bare pointer is good for the view's life, since the labels stay in slots_ even after
        // release.
        auto* s = label.get();
        slot->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(this, 0),
                               [this, alive, s](platform::Event&) {
                                   if (!alive.expired() && s->item() && actions_.tip) actions_.tip(s->item());
                               });
    }
    const auto* info = baseInfo();
    art::setText(art::field(a, "gemTotalTf"), std::to_string(info ? info->gold : 0));
    art::setText(art::field(a, "getGemTf"), "");
    marker_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art().createSprite("lucky_mc"));
    if (!marker_) platform::logWarning("the lucky wheel: its art has no lucky_mc; the draw runs without a marker");
    if (marker_) {
        marker_->setName("lucky_mc");
        marker_->setMouseEnabled(false);
        // The marker lies over the slots, so it takes no mouse input that is meant for them.
        marker_->setMouseChildren(false);
        marker_->setVisible(false);
        if (auto* screen = ui().get()) screen->addChild(marker_);
        const auto at = markPlace(0);
        placeMarker(at[0], at[1]);
    }
}

// The marker's place is the slot's corner plus a fixed offset; a missing slot counts as 0, 0.
std::array<double, 2> LotteryActivityView::markPlace(int slot) const {
    auto s = slotArt(slot);
    return {(s ? s->x() : 0) + MARK_DX, (s ? s->y() : 0) + MARK_DY};
}

void LotteryActivityView::placeMarker(double x, double y) {
    if (marker_) marker_->setPosition(x, y);
}

std::shared_ptr<platform::DisplayObjectContainer> LotteryActivityView::slotArt(int i) const {
    return art::box(ui().get(), "slot_" + std::to_string(i));
}

bool LotteryActivityView::slotShown(int i) const {
    auto s = slotArt(i);
    return s && s->visible();
}

std::string LotteryActivityView::textOf(std::string_view field) const {
    auto tf = art::field(ui().get(), field);
    if (!tf) tf = art::field(art::box(art::box(ui().get(), "luckBtn").get(), "tittle_mc").get(), field);
    return tf ? tf->text() : std::string();
}

bool LotteryActivityView::shown(std::string_view child) const {
    auto c = art::box(ui().get(), child);
    if (!c) c = art::box(art::box(ui().get(), "luckBtn").get(), child);
    return c && c->visible();
}

bool LotteryActivityView::markerOn(int slot) const {
    if (!marker_ || !marker_->visible()) return false;
    const auto at = markPlace(slot);
    return marker_->x() == at[0] && marker_->y() == at[1];
}

// The record's id is held against the draw limit, and gold and vip may equal their minimum: with a
// cost of 100, 100 gold is enough and 99 is not.
bool LotteryActivityView::drawAllowed() const {
    if (!record_ || record_->id >= MAX_DRAWS) return false;
    const auto* info = baseInfo();
    return info && info->gold >= record_->cost && info->vip >= record_->vip;
}

void LotteryActivityView::showLotteryInfo(std::int32_t incomeId,
                                          const opActivity::ReturnOpActivityInfoSrvPtl& content) {
    if (incomeId != opActivity::IncomeId::LUCKY_TURNTABLE) return;
    // Kept after this call, because drawAllowed reads its terms and stopped reads the prize's
    // amount from it.
    record_ = content.luckyTurnTable;
    const auto& prizes = record_->diamondVec;
    shownItems_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto s = slotArt(static_cast<int>(i));
        if (!slots_[i] || !s) continue;
        // Slots past the end of the prize list, or whose prize has no item, are emptied and
        // hidden, so nothing of an earlier record stays on the wheel.
        if (i < prizes.size() && prizes[i].item) {
            slots_[i]->setItemVo(prizes[i].item, prizes[i].item->Name(), true, false, false);
            shownItems_.push_back(prizes[i].item);
            s->setVisible(true);
        } else {
            slots_[i]->reset();
            s->setVisible(false);
        }
    }
    const auto* a = ui().get();
    auto btn = art::box(a, "luckBtn");
    auto title = art::box(btn.get(), "tittle_mc");
    art::setText(art::field(title.get(), "tf1"), std::to_string(record_->vip));
    art::setText(art::field(title.get(), "tf2"), std::to_string(record_->cost));
    const auto* info = baseInfo();
    art::setText(art::field(a, "gemTotalTf"), std::to_string(info ? info->gold : 0));
    const bool left = record_->id < MAX_DRAWS;
    art::show(title, left);
    art::show(art::box(btn.get(), "com_mc"), !left);
    // A record that arrives during a draw refreshes the slots and texts but leaves the button off;
    // the end of the draw turns it on.
    if (luck_ && !run_.running() && !isClick) luck_->setEnabled(drawAllowed());
}

void LotteryActivityView::onDraw() {
    // The terms are checked again at the click, as the player's gold may have changed since the
    // button was enabled.
    if (!drawAllowed() || run_.running() || isClick) return;
    if (marker_) marker_->setVisible(false);
    if (luck_) luck_->setEnabled(false);
    const auto at = markPlace(0);
    placeMarker(at[0], at[1]);
    if (marker_) marker_->setVisible(true);
    isClick = true;
    waitLoop_ = &run().loop();
    // The flag and the timeout are set before the request is sent, so even an answer given within
    // the draw call finds the wait open.
    waitTimer_ = waitLoop_->setTimeout(RESULT_WAIT_MS, [this, alive = alive_.watch()] {
        if (alive.expired()) return;
        // The timer has fired, so its id is dropped and stopWait won't try to clear it later.
        waitTimer_ = 0;
        endWait("no draw result came within " + std::to_string(static_cast<int>(RESULT_WAIT_MS / 1000)) + " s");
    });
    if (actions_.draw) actions_.draw();
}

void LotteryActivityView::getLuckyResult(std::int32_t prize) {
    // A result without an open draw, or a second one while the marker runs, is ignored.
    if (!isClick || run_.running()) return;
    stopWait();
    const int prizes = record_ ? static_cast<int>(record_->diamondVec.size()) : 0;
    // Without a record the prize count is 0. A number the marker can't reach ends the draw before
    // the run starts.
    if (!MarkerRun::reachable(prize, prizes)) {
        endWait("the draw result " + std::to_string(prize) + " names no prize of " + std::to_string(prizes));
        return;
    }
    prize_ = prize;
    // The run starts first, since beginStep asks it for the slot to head for.
    run_.start(prize);
    beginStep();
    listenFrames(true);
}

void LotteryActivityView::drawRefused(int warningId) {
    // The pending timer tells that no result has come yet; a warning once the marker is running
    // has nothing to do with the draw.
    if (!isClick || run_.running() || !waitTimer_) return;
    stopWait();
    if (marker_) marker_->setVisible(false);
    endWait("the server refused the draw (warning " + std::to_string(warningId) + ")");
}

void LotteryActivityView::stopWait() {
    // The timer is cleared only when the loop that made it is the current one. The stored pointer
    // is compared before it is used, so a loop that has been replaced is not touched.
    if (waitTimer_ && waitLoop_ && platform::EventLoop::currentOrNull() == waitLoop_) waitLoop_->clearTimer(waitTimer_);
    waitTimer_ = 0;
    waitLoop_ = nullptr;
}

// A step runs from where the marker is now to the run's current slot, timed from this moment, so
// time lost in a late frame is not made up.
void LotteryActivityView::beginStep() {
    from_[0] = marker_ ? marker_->x() : 0;
    from_[1] = marker_ ? marker_->y() : 0;
    const auto at = markPlace(run_.slot());
    to_[0] = at[0];
    to_[1] = at[1];
    stepStart_ = run().loop().getTimer();
}

void LotteryActivityView::listenFrames(bool on) { frames_.set(on); }

void LotteryActivityView::onFrame() {
    if (!run_.running()) {
        listenFrames(false);
        return;
    }
    const double step = run_.stepTime() * 1000;
    // k is the part of the step that has passed, capped at 1 so that a late frame can't overshoot.
    // With a step of 200 ms, 50 ms gives 0.25, and a way from 100 to 180 puts the marker at 120.
    const double k = std::min(1.0, (run().loop().getTimer() - stepStart_) / step);
    placeMarker(from_[0] + (to_[0] - from_[0]) * k, from_[1] + (to_[1] - from_[1]) * k);
    if (k < 1) return;
    if (run_.stepEnded())
        stopped();
    else
        beginStep();
}

void LotteryActivityView::stopped() {
    listenFrames(false);
    // Prize numbers start at 1, so prize 3 reads entry 2; a number outside the list gives 0. The
    // amount is read here because the record is destroyed further down.
    const int amount = record_ && prize_ >= 1 && prize_ <= static_cast<int>(record_->diamondVec.size())
                           ? record_->diamondVec[static_cast<std::size_t>(prize_ - 1)].count
                           : 0;
    run_.reset();
    if (luck_) luck_->setEnabled(true);
    if (actions_.toast) actions_.toast(amount);
    art::setText(art::field(ui().get(), "getGemTf"), std::to_string(amount));
    if (record_) record_->destroy();
    shownItems_.clear();
    // Cleared before the content is asked for, so that the record which answers can set the button
    // by drawAllowed.
    isClick = false;
    if (actions_.askContent) actions_.askContent();
}

// The common way out of a draw that gives no prize. It puts the run, the flag and the button back
// in order, then asks for content so that the wheel matches the server again.
void LotteryActivityView::endWait(const std::string& why) {
    platform::logWarning("the lucky wheel: " + why + "; the draw ends and the wheel asks for its content again");
    listenFrames(false);
    run_.reset();
    isClick = false;
    if (luck_) luck_->setEnabled(drawAllowed());
    if (actions_.askContent) actions_.askContent();
}

void LotteryActivityView::release() {
    // onRemove and the destructor both come here, and the work is done once.
    if (released_) return;
    released_ = true;
    // Revoked first, so a click or timeout that still comes in finds the token expired and does
    // nothing.
    alive_.revoke();
    listenFrames(false);
    stopWait();
    // A screen closed during a draw lets the resource toasts come back.
    if (platform::Services::currentOrNull()) isClick = false;
    buttons_.clear();
    for (auto& s : slots_)
        if (s) s->destroy();
    shownItems_.clear();
    if (record_) record_->destroy();
    if (marker_ && marker_->parent()) marker_->parent()->removeChild(*marker_);
}

}  // namespace lotteryActivity
