/*
 * Shows the dungeon entrances and turns taps into calls on the TeamRaidActions callbacks.
 * initialize() binds the buttons and leaves the entrances disabled; updateData() then stores the
 * dungeon list, enables the open ones and records the resets bought. The tap handlers read that
 * stored state, so entrance i always stands for dungeons_[i]. release() undoes the bindings once,
 * whether it is called directly or by the destructor.
 */
#include "client/teamRaid/TeamRaidView.h"

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"

namespace teamRaid {

namespace art = GameLogic::art;
using GameLogic::mathext;

TeamRaidView::TeamRaidView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> art, TeamRaidActions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), actions_(std::move(actions)) {}

TeamRaidView::~TeamRaidView() { release(); }

void TeamRaidView::initialize() {
    basic::BasicView::initialize();
    auto* a = ui().get();
    // Without art no button is bound and rule_ stays null, which onRules() checks for.
    if (!a) return;
    buttons_.add(a, "gotoBattleBtn", [this] {
        // Each action is tested before its call, since calling an empty std::function throws.
        if (actions_.openFormation) actions_.openFormation();
    });
    buttons_.add(a, "exchangeBtn", [this] {
        utils::LoadingBar::show();
        if (actions_.askShop) actions_.askShop();
    });
    buttons_.add(a, "ruleBtn", [this] { onRules(); });
    buttons_.add(a, "addBtn", [this] { onBuy(); });
    art::setText(art::field(a, "resetNumTf"), "");
    // The popup leaves the screen at once, so it stays unseen until onRules() gives it a parent;
    // the local pointer keeps it alive in between.
    if (auto rule = art::box(a, "teamraid_rule")) {
        a->removeChild(*rule);
        rule_ = std::make_unique<GameLogic::PopupView>(rule);
    }
    for (int i = 0; i < ENTRANCES; ++i) {
        const std::string name = "entrance_" + std::to_string(i);
        entrances_[static_cast<std::size_t>(i)] = buttons_.add(a, name, [this, name] {
            // The entrance's index is the number after "entrance_".
            onEntrance(std::stoi(name.substr(9)));
        });
        // Nothing can be entered before updateData() has supplied the dungeons.
        if (auto& e = entrances_[static_cast<std::size_t>(i)]) e->setEnabled(false);
    }
}

void TeamRaidView::updateData(std::vector<TeamDuplicateInfo> dungeons, std::int32_t resets, std::int32_t buyNum) {
    // The data is stored before the art is checked, so dungeons() and buyNum() are right even
    // without a screen.
    dungeons_ = std::move(dungeons);
    buyNum_ = buyNum;
    updateRsetNum(resets);
    const auto* a = ui().get();
    if (!a) return;
    const auto& drops = utils::ConfigResManager::instance().teamRaidDrop();
    for (int i = 0; i < ENTRANCES; ++i) {
        auto box = art::box(a, "entrance_" + std::to_string(i));
        if (!box) continue;
        const auto at = static_cast<std::size_t>(i);
        // With three dungeons, entrances 0 to 2 show their own text and state, while 3 and 4 get
        // an empty text and stay locked.
        const bool has = at < dungeons_.size();
        // has is tested first, which keeps the index inside the list.
        const bool open = has && dungeons_[at].status != 0;
        if (has) {
            const auto row = drops.find(dungeons_[at].id);
            art::setText(art::field(box.get(), "contentTf"), row != drops.end() ? row->second->details : "");
        } else {
            art::setText(art::field(box.get(), "contentTf"), "");
        }
        art::show(art::box(box.get(), "unlock_mc"), !open);
        if (auto& e = entrances_[at]) e->setEnabled(open);
    }
}

void TeamRaidView::updateRsetNum(std::int32_t count) {
    art::setText(art::field(ui().get(), "resetNumTf"), std::to_string(count));
}

void TeamRaidView::onEntrance(int index) {
    // There can be fewer dungeons than entrances: with three dungeons, index 4 stops here.
    if (index < 0 || static_cast<std::size_t>(index) >= dungeons_.size()) return;
    const auto& d = dungeons_[static_cast<std::size_t>(index)];
    // Any other status returns before the spinner appears, as no request would follow to end it.
    if (d.status != 1) return;
    utils::LoadingBar::show();
    if (actions_.chooseDungeon) actions_.chooseDungeon(d.id);
}

// With an allowance of 3, two resets bought lead to the box and three to the warning. A missing
// action counts as 0, so the purchase is refused.
void TeamRaidView::onBuy() {
    const std::int32_t allowance = actions_.buyAllowance ? actions_.buyAllowance() : 0;
    if (buyNum_ >= allowance) {
        mathext::openWarning(WARNING_NO_MORE_BUYS);
        return;
    }
    const std::int32_t price = actions_.resetPrice ? actions_.resetPrice() : 0;
    // The box gets a copy of the action instead of this, so a late confirmation does not depend on
    // the view still existing.
    auto buy = actions_.buyReset;
    mathext::openMessageBox(BOX_BUY, mathext::BoxParams{price}, true, [buy](int) {
        utils::LoadingBar::show();
        if (buy) buy();
    });
}

void TeamRaidView::onRules() {
    if (!rule_ || !ui()) return;
    rule_->setParent(*ui());
}

void TeamRaidView::release() {
    if (released_) return;
    // Set before the teardown, so a second call returns at once.
    released_ = true;
    buttons_.clear();
    for (auto& e : entrances_) e.reset();
    // The popup was taken out of the screen in initialize(), so it is released on its own before
    // the base view.
    if (rule_) {
        rule_->release();
        rule_.reset();
    }
    basic::BasicView::release();
}

}  // namespace teamRaid
