/*
 * Fills the tower's floor panel and switches its buttons. The constructor binds the four
 * callbacks, hides the digits and reward places, and makes the two item labels; updateTowerInfo
 * then writes the floors, shows the rewards that exist and applies the button rules. The button
 * pointers and labels may be null, when their art is absent or after destroy, so the methods test
 * them before use.
 */
#include "client/lostTower/view/TowerInfoPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/lostTower/view/ClimbTowerAni.h"
#include "client/zek/components/TouchButton.h"

namespace lostTower {

namespace {
constexpr int kRewardLabel = 0;

// The amounts of a reward list in its display order; the currencies' own
// amounts where the tables make no item of them.
std::vector<int> amountsOf(const utils::CommonAward& award) {
    // Null items are skipped, so later amounts move up a place.
    std::vector<int> out;
    for (const auto& item : award.itemList())
        if (item) out.push_back(item->Stack());
    // The fallback lists the currencies first and the items after them: a currency of 500 and an
    // item stack of 3 give 500, 3.
    if (!out.empty()) return out;
    for (const auto& c : award.awards) out.push_back(c.value);
    for (const auto& item : award.itemAwards)
        if (item) out.push_back(item->Stack());
    return out;
}
}  // namespace

TowerInfoPanel::TowerInfoPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)) {
    const auto* a = ui_.get();
    quick_ = buttons_.add(a, "quickFightBtn", std::move(actions.quick));
    next_ = buttons_.add(a, "nextFloorBtn", std::move(actions.next));
    auto_ = buttons_.add(a, "autoFightBtn", std::move(actions.autoClimb));
    reset_ = buttons_.add(a, "resetBtn", std::move(actions.reset));
    // The digits stay stopped and hidden until updateTowerInfo writes real floors into them.
    for (const char* digits : {"cur_floor_mc", "floor_mc"})
        for (auto& c : digitClipsOf(art::box(a, digits).get()))
            if (c) {
                c->stop();
                c->setVisible(false);
            }
    for (int i = 0; i < 2; ++i) {
        art::show(art::field(a, "nameTf_" + std::to_string(i)), false);
        auto holder = art::box(a, "item_" + std::to_string(i));
        art::show(holder, false);
        if (auto slot = art::box(holder.get(), "slot"))
            items_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, kRewardLabel);
    }
}

TowerInfoPanel::~TowerInfoPanel() { destroy(); }

void TowerInfoPanel::updateTowerInfo(std::int32_t curlevel, std::int32_t maxlevel, const ClimbLevelInfo& info) {
    const auto* a = ui_.get();
    writeFloorDigits(digitClipsOf(art::box(a, "cur_floor_mc").get()), curlevel, false);
    writeFloorDigits(digitClipsOf(art::box(a, "floor_mc").get()), maxlevel, false);
    const auto fixed = amountsOf(info.award);
    auto random = info.randawrd.itemList();
    // The plain item awards stand in when the display list is empty.
    if (random.empty()) random = info.randawrd.itemAwards;
    for (std::size_t i = 0; i < 2; ++i) {
        auto tf = art::field(a, "nameTf_" + std::to_string(i));
        if (i < fixed.size()) {
            art::setText(tf, std::to_string(fixed[i]));
            art::show(tf, true);
        } else {
            art::show(tf, false);
        }
        auto holder = art::box(a, "item_" + std::to_string(i));
        // Unlike the fixed amounts, a null entry here keeps its index: with a null first item,
        // place 0 is hidden and the second item still shows in place 1.
        if (i < random.size() && random[i]) {
            if (items_[i]) items_[i]->setItemVo(random[i], {}, false);
            art::show(holder, true);
        } else {
            art::show(holder, false);
        }
    }
    setInfoButton(curlevel, maxlevel);
}

// At floor 0 of 5, auto is on and reset off; at 5 of 5 it is the other way round. Quick and next
// are left untouched, so after setButtonsEnabled(false) they need setButtonsEnabled(true) to come
// back.
void TowerInfoPanel::setInfoButton(std::int32_t curlevel, std::int32_t maxlevel) {
    if (auto_) auto_->setEnabled(curlevel != maxlevel);
    if (reset_) reset_->setEnabled(curlevel != 0);
}

// Passing true also turns on auto and reset whatever the floors are, so a call to setInfoButton
// has to follow it, not precede it.
void TowerInfoPanel::setButtonsEnabled(bool enabled) {
    for (auto* b : {&quick_, &next_, &auto_, &reset_})
        if (*b) (*b)->setEnabled(enabled);
}

bool TowerInfoPanel::visible() const { return ui_ && ui_->visible(); }
void TowerInfoPanel::setVisible(bool v) { art::show(ui_, v); }

// Dropping the pointers makes later button calls do nothing, and a second destroy finds no label
// left to release.
void TowerInfoPanel::destroy() {
    buttons_.clear();
    quick_ = next_ = auto_ = reset_ = nullptr;
    for (auto& i : items_)
        if (i) {
            i->relase();
            i.reset();
        }
}

}  // namespace lostTower
