/*
 * Carries a spin from the button press to the floating prize. A press sends the request through
 * actions_, the result lands in the proxy, and the next wheel record given to showActivityInfo()
 * starts the pointer. onFrame() then drives both the pointer and the prize float from one frame
 * listener, which goes off when neither runs. After release() the handlers still held elsewhere do
 * nothing.
 */
#include "client/bigWheel/BigWheelView.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/bigWheel/BigWheelProxy.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/TouchButton.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"

namespace bigWheel {

namespace art = GameLogic::art;

BigWheelView::BigWheelView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, std::shared_ptr<BigWheelProxy> proxy,
                           BigWheelActions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(std::move(proxy)), actions_(std::move(actions)) {}

BigWheelView::~BigWheelView() { release(); }

void BigWheelView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    // The handlers capture a bare this, so they carry a watch and test it before touching any
    // member.
    auto alive = alive_.watch();
    start_ = buttons_.add(a, "startBtn", [this, alive] {
        if (!alive.expired()) onStart();
    });
    ten_ = buttons_.add(a, "tenBtn", [this, alive] {
        if (!alive.expired()) onTen();
    });
    buttons_.add(a, "chongzhi", [this, alive] {
        if (!alive.expired() && actions_.recharge) actions_.recharge();
    });
    auto label = [&](const std::string& name, std::unique_ptr<GameLogic::CardSlot>& into) {
        auto slot = art::box(a, name);
        if (!slot) return;
        into = std::make_unique<GameLogic::CardSlot>(slot, 1);
        // The bare pointer holds as long as the view does, because the slot is built once here and
        // kept in its array; the watch is tested before it is used.
        auto* s = into.get();
        slot->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(this, 0),
                               [this, alive, s](platform::Event&) {
                                   if (!alive.expired() && s->item() && actions_.tip) actions_.tip(s->item());
                               });
    };
    for (int i = 0; i < SECTORS; ++i) label("slot_" + std::to_string(i), sectors_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < RANK_REWARDS; ++i) label("adSlot_" + std::to_string(i), ranks_[static_cast<std::size_t>(i)]);
    // Blanks the three ranking rows, so the art's own texts do not show before a record comes.
    for (int i = 1; i <= 3; ++i)
        for (const char* f : {"nameTf", "scoreTf", "rankTf"}) art::setText(art::field(a, f + std::to_string(i)), "");
    // The prize box stays hidden until stopped() shows it.
    if (auto prize = art::box(a, "przSMc")) {
        prize->setVisible(false);
        if (auto slot = art::box(prize.get(), "slot")) prizeLabel_ = std::make_unique<GameLogic::CardSlot>(slot, 1);
    }
}

std::string BigWheelView::textOf(std::string_view field) const {
    auto tf = art::field(ui().get(), field);
    return tf ? tf->text() : std::string();
}

double BigWheelView::pointerRotation() const {
    auto p = ui() ? ui()->getChildByName("pointer") : nullptr;
    return p ? p->rotation() : 0;
}

bool BigWheelView::floatShown() const {
    auto prize = art::box(ui().get(), "przSMc");
    return prize && prize->visible();
}

void BigWheelView::onStart() {
    // Disabled at once, so a second single spin cannot be sent before the pointer has turned or a
    // new record sets the button again.
    if (start_) start_->setEnabled(false);
    pressed_ = true;
    if (actions_.spin) actions_.spin(0);
}

void BigWheelView::onTen() {
    // Ten spins do not turn the pointer: with pressed_ off, the next record only refreshes the
    // panel.
    pressed_ = false;
    if (actions_.spin) actions_.spin(1);
}

void BigWheelView::fill(const std::array<std::unique_ptr<GameLogic::CardSlot>, SECTORS>& labels, std::size_t count,
                        const std::vector<opActivity::AwardState>& awards) {
    // A list of the wrong length is ignored whole, since its entries could not be matched to the
    // sectors or ranks; the labels keep their earlier items.
    if (awards.size() != count) return;
    for (std::size_t i = 0; i < count; ++i) {
        if (!labels[i]) continue;
        auto list = awards[i].awards ? awards[i].awards->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
        // A label shows only the first item of its award, and an empty award leaves it as it was.
        if (!list.empty()) labels[i]->setItemVo(list.front(), list.front()->Name(), true, false, false);
    }
}

void BigWheelView::showActivityInfo(const opActivity::ReturnOpActivityInfoSrvPtl& record) {
    if (record.incomeId != opActivity::IncomeId::BIG_TURNTABLE) return;
    // A copy is kept because stopped() needs the remaining spins long after this call.
    record_ = record;
    const auto& w = record.bigTurnTable;
    const auto* a = ui().get();
    art::setText(art::field(a, "myScoreTf"), std::to_string(w.myscore));
    art::setText(art::field(a, "myRankTf"), std::to_string(w.myrank));
    art::setText(art::field(a, "countTf"), std::to_string(w.times));
    // While the pointer turns the button is left alone; stopped() sets it from the stored record.
    if (start_ && !spin_.running()) start_->setEnabled(w.times > 0);
    // With 9 spins left the button is off, with 10 it is on.
    if (ten_) ten_->setEnabled(w.times >= 10);
    art::setText(art::field(a, "timetTf"),
                 GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(record.startTime)) + "---" +
                     GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(record.endTime)));
    art::setText(art::field(a, "desTf"), w.desc);
    fill(sectors_, SECTORS, w.tableAdVec);
    fill(ranks_, RANK_REWARDS, w.rankAdVec);
    // Needs both a stored prize and a single press, so a record that merely opens the screen
    // starts no spin.
    if (proxy_ && proxy_->award && pressed_) {
        prizes_ = proxy_->award->itemList();
        if (!prizes_.empty()) {
            // Cleared before the turn, so later records do not replay the same prize. With an
            // empty prize list it stays set and the next record tries again.
            pressed_ = false;
            getTurnResult();
        }
    }
    // With fewer than three ranked players the remaining rows keep their texts.
    for (std::size_t i = 0; i < 3 && i < w.incomeRkVec.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        art::setText(art::field(a, "nameTf" + n), w.incomeRkVec[i].name);
        art::setText(art::field(a, "scoreTf" + n), std::to_string(w.incomeRkVec[i].score));
        art::setText(art::field(a, "rankTf" + n), n);
    }
}

void BigWheelView::getTurnResult() {
    // A running turn is not restarted, which would make the pointer change course midway.
    if (spin_.running()) return;
    if (start_) start_->setEnabled(false);
    const double target = PointerSpin::targetOf(proxy_ ? proxy_->resultId : 0, lastTarget_);
    // Remembered because the next target is worked out from this one as well as from the result.
    lastTarget_ = target;
    spin_.start(pointerRotation(), target);
    listenFrames(true);
}

void BigWheelView::listenFrames(bool on) { frames_.set(on); }

void BigWheelView::onFrame() {
    auto pointer = ui() ? ui()->getChildByName("pointer") : nullptr;
    if (spin_.running()) {
        const bool going = spin_.step();
        if (pointer) pointer->setRotation(spin_.rotation());
        // stopped() may set floatFrame_ to 0, and then the block below takes the float's first
        // step in this same frame.
        if (!going) stopped();
    }
    if (floatFrame_ >= 0) {
        auto prize = art::box(ui().get(), "przSMc");
        ++floatFrame_;
        // Runs from just above 0 to 1. Halfway, at 0.5, the box is midway between FLOAT_Y and
        // FLOAT_TOP with an alpha of 0.5.
        const double k = static_cast<double>(floatFrame_) / FLOAT_FRAMES;
        if (prize) {
            prize->setY(FLOAT_Y + (FLOAT_TOP - FLOAT_Y) * k);
            prize->setAlpha(1 - k);
        }
        if (floatFrame_ >= FLOAT_FRAMES) {
            // -1 means no float is running. The box is hidden and put back to its start height and
            // full alpha for the next prize.
            floatFrame_ = -1;
            if (prize) {
                prize->setY(FLOAT_Y);
                prize->setVisible(false);
                prize->setAlpha(1);
            }
        }
    }
    // Checked last, after stopped() has had its chance to start a float; an earlier check would
    // cut the float off.
    if (!spin_.running() && floatFrame_ < 0) listenFrames(false);
}

void BigWheelView::stopped() {
    if (start_) start_->setEnabled(record_ && record_->bigTurnTable.times > 0);
    // Only a single prize floats up; with several, or none, the turn just ends.
    if (prizes_.size() != 1) return;
    auto prize = art::box(ui().get(), "przSMc");
    if (!prize) return;
    const auto& item = prizes_.front();
    if (prizeLabel_) prizeLabel_->setItemVo(item, item->Name(), true, false, false);
    art::setText(art::field(prize.get(), "numTf"), "+" + std::to_string(item->Stack()));
    prize->setPosition(FLOAT_X, FLOAT_Y);
    prize->setVisible(true);
    prize->setAlpha(1);
    // Starts the float. The frame listener is still on, because this runs from inside onFrame().
    floatFrame_ = 0;
}

void BigWheelView::release() {
    if (released_) return;
    released_ = true;
    // Revoked before the teardown, so a click arriving during or after it finds the watch expired
    // and never reaches a destroyed slot.
    alive_.revoke();
    listenFrames(false);
    buttons_.clear();
    for (auto& s : sectors_)
        if (s) s->destroy();
    for (auto& s : ranks_)
        if (s) s->destroy();
    if (prizeLabel_) prizeLabel_->destroy();
}

}  // namespace bigWheel
