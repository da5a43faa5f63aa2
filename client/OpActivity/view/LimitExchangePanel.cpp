/*
 * Lists exchange formulas as rows and lets the player carry one out or redraw the list for gold.
 * The panel rebuilds every row on each record, and each row keeps its formula's items for its tips
 * and its id for the request. Both actions check the player's means locally, ask in a box where
 * needed, and then call an action callback. The rows and the panel each have their own life guard,
 * so an answer to a box whose owner is gone has no effect.
 */
#include "client/OpActivity/view/LimitExchangePanel.h"

#include <cmath>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/OpActivity/view/RankList.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace OpActivity {

namespace art = GameLogic::art;
using GameLogic::mathext;

namespace {

// The owner in the listener key is what lets LimitExchangeTile::destroy remove these listeners
// with removeEventListenersOf(this).
void tipOn(const std::shared_ptr<platform::DisplayObjectContainer>& slot, const void* owner, std::uintptr_t tag,
           std::function<void()> tap) {
    slot->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(owner, tag),
                           [tap = std::move(tap)](platform::Event&) { tap(); });
}

// A null item hides the slot and leaves its old item set; a later real item shows it again.
void fill(GameLogic::CardSlot* slot, const std::shared_ptr<GameLogic::Item>& item) {
    if (!slot || !slot->ui) return;
    slot->ui->setVisible(item != nullptr);
    if (item) slot->setItemVo(item);
}

}  // namespace

// ------------------------------------------------------------------ a row

LimitExchangeTile::LimitExchangeTile(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions)
    : art_(std::move(a)), actions_(actions) {
    if (!art_) return;
    auto alive = alive_.watch();
    if (auto title = art::field(art_.get(), "titleTf")) {
        title->setText("");
        title->setMouseEnabled(false);
    }
    exchange_ = buttons_.add(art_.get(), "exchangeBtn", [this, alive] {
        if (!alive.expired()) onExchange();
    });
    // The listeners are added once and capture only the index. The item is looked up in take_ at
    // the time of the tap, so they stay right after updateData, and an index past the end does
    // nothing.
    for (int i = 0; i < CONST_NUM; ++i) {
        auto slot = art::box(art_.get(), "slot_" + std::to_string(i));
        if (!slot) continue;
        slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(slot, 1);
        tipOn(slot, this, static_cast<std::uintptr_t>(i), [this, alive, i] {
            if (!alive.expired() && i < static_cast<int>(take_.size()) && actions_.tip)
                actions_.tip(take_[static_cast<std::size_t>(i)]);
        });
    }
    if (auto slot = art::box(art_.get(), "award_slot")) {
        award_ = std::make_unique<GameLogic::CardSlot>(slot, 1);
        // The tag CONST_NUM, here 3, follows the tags 0 to 2 of the slots above.
        tipOn(slot, this, CONST_NUM, [this, alive] {
            if (!alive.expired() && got_ && actions_.tip) actions_.tip(got_);
        });
    }
}

LimitExchangeTile::~LimitExchangeTile() { destroy(); }

bool LimitExchangeTile::slotShown(int i) const {
    const auto& s = slots_.at(static_cast<std::size_t>(i));
    return s && s->ui && s->ui->visible();
}

bool LimitExchangeTile::secondPlusShown() const {
    auto plus = art_ ? art_->getChildByName("secplus_mc") : nullptr;
    return plus && plus->visible();
}

// Items fill the slots from the left: a formula taking two items fills slots 0 and 1 and hides
// slot 2. Items past the third get no slot. A formula without a take or award list is treated as
// having an empty one.
void LimitExchangeTile::updateData(const opActivity::Exchange& formula, std::int32_t exchangeTime) {
    id_ = formula.id;
    exchangeTime_ = exchangeTime;
    take_ = formula.take ? formula.take->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    for (int i = 0; i < CONST_NUM; ++i)
        fill(slots_[static_cast<std::size_t>(i)].get(),
             i < static_cast<int>(take_.size()) ? take_[static_cast<std::size_t>(i)] : nullptr);
    // The second plus sign stands before the third item, so it shows only when there are exactly
    // three.
    art::show(art_ ? art_->getChildByName("secplus_mc") : nullptr, take_.size() == 3);
    const auto got = formula.award ? formula.award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    // Only the first item of the award is shown and given a tip.
    got_ = got.empty() ? nullptr : got.front();
    fill(award_.get(), got_);
}

// exchangeTime_ is the number of exchanges left, as given by the last updateData; at 0 or below no
// box opens.
void LimitExchangeTile::onExchange() {
    if (exchangeTime_ <= 0) {
        mathext::openWarning(WARNING_NONE_LEFT);
        return;
    }
    auto alive = alive_.watch();
    // The id is copied when the box opens, so the answer refers to the formula the player clicked.
    // If a new record rebuilds the rows meanwhile, this tile is destroyed and the answer is
    // dropped.
    mathext::openMessageBox(BOX_EXCHANGE, std::nullopt, true, [this, alive, id = id_](int) {
        if (!alive.expired() && actions_.exchange) actions_.exchange(id);
    });
}

void LimitExchangeTile::destroy() {
    alive_.revoke();
    buttons_.clear();
    exchange_.reset();
    // Listeners are removed while the slot can still be reached through its ui, before the slot
    // itself is destroyed. The null checks let the destructor run this again after an explicit
    // destroy.
    for (auto& s : slots_) {
        if (s && s->ui) s->ui->removeEventListenersOf(this);
        if (s) s->destroy();
        s.reset();
    }
    if (award_ && award_->ui) award_->ui->removeEventListenersOf(this);
    if (award_) award_->destroy();
    award_.reset();
    take_.clear();
    got_.reset();
}

// ------------------------------------------------------------------ the panel

LimitExchangePanel::LimitExchangePanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions)
    : art_(std::move(a)), actions_(actions) {
    if (!art_) return;
    auto alive = alive_.watch();
    refresh_ = buttons_.add(art_.get(), "refreshBtn", [this, alive] {
        if (!alive.expired()) onRefresh();
    });
    area_ = art::box(art_.get(), "scrollArea");
    content_ = art::box(area_.get(), "content");
    // Children that come with the art are cleared, so the list holds only the rows made in
    // updateData.
    if (content_) content_->removeChildren();
    scroll_ = scrollOf(area_, content_, "the limited exchange");
}

LimitExchangePanel::~LimitExchangePanel() { destroy(); }

std::string LimitExchangePanel::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

std::shared_ptr<platform::DisplayObjectContainer> LimitExchangePanel::holder(int i) const {
    return art::box(art_.get(), "cardslot_" + std::to_string(i));
}

std::string LimitExchangePanel::lengthText(double start, double end) {
    const double span = end - start;
    // A started day counts as a whole one: 90000 seconds are about 1.04 days and show as 2.
    const auto days = static_cast<std::int64_t>(std::ceil(span / 86400.0));
    if (days > 0) return std::to_string(days) + utils::CommonUtils::GetUiTipsText(DAYS_TEXT);
    return GameLogic::TimeUtils::SecToHM(span);
}

void LimitExchangePanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record) {
    const auto& x = record.exchange;
    const auto* a = art_.get();
    freshGold_ = x.freshGold;
    // The old tiles go first, which detaches their listeners and revokes their guards, and then
    // their clips leave the list.
    rows_.clear();
    if (content_) content_->removeChildren();
    for (std::size_t i = 0; i < x.exchange.size(); ++i) {
        auto clip = actions_.symbol ? actions_.symbol("exchangeformula_tile") : nullptr;
        if (!clip || !content_) {
            platform::logWarning("the limited exchange: its art has no exchange row; the formulas are not shown");
            // Stopping here logs the problem once instead of once per formula; the texts and cards
            // below are still filled.
            break;
        }
        // The third row, i = 2, sits at y = 8 + 126 x 2 = 260.
        clip->setPosition(ROW_X, ROW_Y + ROW_STEP * static_cast<double>(i));
        content_->addChild(clip);
        auto row = std::make_unique<LimitExchangeTile>(clip, actions_);
        row->updateData(x.exchange[i], x.exchangeTime);
        rows_.push_back(std::move(row));
    }
    // Runs after the rows are in place, as their number sets the height of the content.
    if (scroll_) scroll_->updateViewArea();
    art::setText(art::field(a, "showTimeTf"), periodMD(record.startTime, record.endTime, "--"));
    art::setText(art::field(a, "ruleTf"), x.desc);
    art::setText(art::field(a, "leftTimeTf"), lengthText(record.startTime, record.endTime));
    // exchangeTime counts what is left, so the difference is what has been used: a limit of 10
    // with 3 left shows 7.
    art::setText(art::field(a, "exchangeTimesTf"), std::to_string(x.limitTimes - x.exchangeTime));
    static constexpr double THREE[] = {667, 759, 851}, TWO[] = {700, 805};
    // Cards past the third are ignored, which also keeps i within the position tables below.
    const int shown = static_cast<int>(std::min<std::size_t>(x.cards.size(), CONST_NUM));
    for (int i = 0; i < CONST_NUM; ++i) {
        auto h = holder(i);
        if (!h) continue;
        h->setVisible(i < shown);
        if (i >= shown) continue;
        GameLogic::IconServices::creature(x.cards[static_cast<std::size_t>(i)], CARD_PICTURE, *h);
        // The x positions depend on how many cards show: three use 667, 759 and 851, two use 700
        // and 805, and a single one takes the middle place, 759.
        h->setX(shown == 3 ? THREE[i] : shown == 2 ? TWO[i] : 759);
    }
}

// The gold test comes first, but a free refresh passes it even with 0 gold, since 0 < 0 is false.
// At price 50, 30 gold gives the warning and 50 gold opens the box.
void LimitExchangePanel::onRefresh() {
    const int gold = actions_.gold ? actions_.gold() : 0;
    if (gold < freshGold_) {
        mathext::openWarning(WARNING_NO_GOLD);
        return;
    }
    if (freshGold_ <= 0) {
        if (actions_.refreshExchange) actions_.refreshExchange();
        return;
    }
    auto alive = alive_.watch();
    mathext::openMessageBox(BOX_REFRESH, mathext::BoxParams{freshGold_}, true, [this, alive](int) {
        if (!alive.expired() && actions_.refreshExchange) actions_.refreshExchange();
    });
}

// Rows are destroyed before the content is emptied and the scroll view is taken down.
void LimitExchangePanel::destroy() {
    alive_.revoke();
    buttons_.clear();
    refresh_.reset();
    rows_.clear();
    if (content_) content_->removeChildren();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace OpActivity
