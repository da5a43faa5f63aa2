/*
 * Fills one reward row and sends its claim. updateData() stores the award, event and position and
 * fills the item slots, applyState() then sets the controls from the award's state, and a switch
 * on the event picks the title and progress text. updateReceiveAward() later changes just the
 * state and runs applyState() again. The claim button and the slot clicks read the stored values
 * at the time of the click, and do nothing once destroy() has revoked alive_.
 */
#include "client/OpActivity/view/OpActivityTile.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/OpActivity/view/RichText.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/text/TextField.h"

namespace OpActivity {

namespace art = GameLogic::art;
using opActivity::IncomeId;

OpActivityTile::OpActivityTile(std::shared_ptr<platform::DisplayObjectContainer> a, Actions actions)
    : art_(std::move(a)), actions_(std::move(actions)) {
    if (!art_) return;
    if (auto title = art::field(art_.get(), "titleTf")) title->setMouseEnabled(false);
    auto alive = alive_.watch();
    // A step not reached yet shows its claim button as the grey copy.
    receive_ = buttons_.add(
        art_.get(), "receiveBtn",
        [this, alive] {
            if (!alive.expired()) onClaim();
        },
        true);
    for (int i = 0; i < CONST_NUM; ++i) {
        auto slot = art::box(art_.get(), "slot_" + std::to_string(i));
        // A slot the art lacks leaves a null entry in slots_, which updateData() and destroy()
        // skip.
        if (!slot) continue;
        slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(slot, 1);
        slot->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(this, i),
                               [this, alive, i](platform::Event&) {
                                   // The award may have fewer items than the row has slots: with 2
                                   // items, a click on slot 3 finds nothing to show.
                                   if (alive.expired() || i >= static_cast<int>(items_.size())) return;
                                   if (actions_.tip) actions_.tip(items_[static_cast<std::size_t>(i)]);
                               });
    }
}

OpActivityTile::~OpActivityTile() { destroy(); }

std::string OpActivityTile::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

void OpActivityTile::showTitle(const std::string& t) { art::setHtml(art::field(art_.get(), "titleTf"), t); }

void OpActivityTile::updateData(const opActivity::AwardState& award, std::int32_t income, std::int32_t value,
                                const std::optional<TileExtra>& extra) {
    std::string desc;
    std::int32_t total = 0;
    if (extra) {
        if (extra->desc) desc = *extra->desc;
        // Without an id, pos_ keeps its value from the earlier call, 0 at first, whereas desc and
        // total start afresh each time.
        if (extra->id) pos_ = *extra->id;
        if (extra->total) total = *extra->total;
    }
    award_ = award;
    income_ = income;
    auto progress = art::field(art_.get(), "progressTf");
    // Hidden for now; applyState() shows it again unless the state is NONE.
    art::show(progress, false);
    items_ = award_.awards ? award_.awards->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    // With 2 items, slots 0 and 1 are filled and 2 to 4 hidden. Items beyond the fifth get no
    // slot.
    for (int i = 0; i < CONST_NUM; ++i) {
        auto& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot || !slot->ui) continue;
        const bool shown = i < static_cast<int>(items_.size());
        slot->ui->setVisible(shown);
        if (shown) slot->setItemVo(items_[static_cast<std::size_t>(i)]);
    }
    applyState();
    // The description is treated before its markers are filled, so the numbers put in later do not
    // pass through safeRichText().
    const std::string safeDesc = safeRichText(desc);
    switch (income) {
    case IncomeId::LOGIN: showTitle(utils::CommonUtils::GetUiTipsText(87013, award_.param)); break;
    case IncomeId::UPGRADE: showTitle(utils::CommonUtils::GetUiTipsText(87014, award_.param)); break;
    case IncomeId::GROWTH_PLAN:
        showTitle(utils::CommonUtils::GetUiTipsText(87015, award_.param));
        art::setText(progress, std::to_string(value) + "/" + std::to_string(award_.param));
        break;
    case IncomeId::RECHARGE:
    case IncomeId::COST:
    case IncomeId::DAILY:
    case IncomeId::REBATE: {
        // Without a clock callback the date falls back to month 1, day 1. The progress is value
        // over total: 30 of 100 reads "30/100", and the total is 0 if the entry gave none.
        const auto [month, day] = actions_.monthDay ? actions_.monthDay() : std::pair{1, 1};
        showTitle(utils::CommonUtils::fillMarkers(safeDesc, {month, day}));
        art::setText(progress, std::to_string(value) + "/" + std::to_string(total));
        break;
    }
    case IncomeId::FEEDBACK:
        // Counts the record does not carry are shown as 0.
        showTitle(utils::CommonUtils::fillMarkers(safeDesc, {extra && extra->awardnum ? *extra->awardnum : 0}));
        art::setText(progress, std::to_string(extra && extra->takednum ? *extra->takednum : 0) + "/" +
                                   std::to_string(extra && extra->maxnum ? *extra->maxnum : 0));
        break;
    default:
        showTitle(safeDesc);
        art::setText(progress, "");
        break;
    }
}

// Sets each control both on and off from the state, so it can be run again after any change
// without resetting the row first.
void OpActivityTile::applyState() {
    const int s = award_.state;
    auto mark = art::box(art_.get(), "isGet_mc");
    auto progress = art::field(art_.get(), "progressTf");
    const bool button = s != opActivity::AwardState::CLAIMED && s != opActivity::AwardState::NONE;
    if (receive_) {
        receive_->skin->setVisible(button);
        receive_->setEnabled(s != opActivity::AwardState::NOT_REACHED);
    }
    art::show(mark, s == opActivity::AwardState::CLAIMED);
    art::show(progress, s != opActivity::AwardState::NONE);
}

// Passing false keeps the state and merely refreshes the controls; true hides the button and shows
// the claimed mark.
void OpActivityTile::updateReceiveAward(bool hasget) {
    if (hasget) award_.state = opActivity::AwardState::CLAIMED;
    applyState();
}

void OpActivityTile::onClaim() {
    // The handler checks the button itself, so a step not reached yet sends no claim even if a
    // click gets here.
    if (!receive_ || !receive_->enabled()) return;
    if (actions_.claim) actions_.claim(income_, pos_, award_.param);
}

// Also run by the destructor. Each slot's listeners are removed through its ui before the slot is
// destroyed, and the reset entries are skipped on a second call.
void OpActivityTile::destroy() {
    alive_.revoke();
    buttons_.clear();
    receive_.reset();
    for (auto& s : slots_) {
        if (s && s->ui) s->ui->removeEventListenersOf(this);
        if (s) s->destroy();
        s.reset();
    }
    items_.clear();
}

}  // namespace OpActivity
