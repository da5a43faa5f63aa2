/*
 * Shows the heading of the selected event, with controls that depend on a numeric style. The
 * constructor wires the buttons once, and updateData then resets the panel and turns on what the
 * style needs. It also stores the price that onBuy later checks against the player's gold. Button
 * and box callbacks hold a watch on alive_, so once destroy revokes it they do nothing.
 */
#include "client/OpActivity/view/ActivityTitlePanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/OpActivity/view/RichText.h"
#include "client/zek/components/TouchButton.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace OpActivity {

namespace art = GameLogic::art;
using GameLogic::mathext;

// Without art the constructor returns before any button exists; updateData and onBuy then return
// early as well.
ActivityTitlePanel::ActivityTitlePanel(std::shared_ptr<platform::DisplayObjectContainer> a, Actions actions)
    : art_(std::move(a)), actions_(std::move(actions)) {
    if (!art_) return;
    auto alive = alive_.watch();
    buy_ = buttons_.add(art_.get(), "buyBtn", [this, alive] {
        if (!alive.expired()) onBuy();
    });
    recharge_ = buttons_.add(art_.get(), "rechargeBtn", [this, alive] {
        if (!alive.expired() && actions_.recharge) actions_.recharge();
    });
    art::show(art::box(art_.get(), "icon_mc"), false);
    if (auto clip = art::clip(art_.get(), "title_mc")) {
        clip->stop();
        clip->setVisible(false);
    }
}

ActivityTitlePanel::~ActivityTitlePanel() { destroy(); }

std::string ActivityTitlePanel::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

// One panel serves every style, so the style-dependent parts are hidden or emptied first. Going
// from style 3 to style 1, for example, would otherwise leave the buy button and the price on
// screen.
void ActivityTitlePanel::updateData(const Record& record, int type, bool bought, int price) {
    if (!art_) return;
    art_->setVisible(true);
    const auto* a = art_.get();
    art::show(art::box(a, "icon_mc"), false);
    if (recharge_) recharge_->skin->setVisible(false);
    if (buy_) buy_->skin->setVisible(false);
    art::setHtml(art::field(a, "contentTf"), safeRichText(record.content));
    price_ = price;
    type_ = type;
    art::setText(art::field(a, "numTf"), "");
    art::setText(art::field(a, "timeTf"), "");
    if (record.window)
        art::setText(art::field(a, "timeTf"),
                     GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(record.window->first)) + " --- " +
                         GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(record.window->second)));
    // The style doubles as the frame number: style 5 stops the clip at frame 5.
    if (auto clip = art::clip(a, "title_mc")) {
        clip->setVisible(type > 0);
        if (type > 0) clip->gotoAndStop(type);
    }
    if (type == 3) {
        if (buy_) {
            buy_->skin->setVisible(true);
            // A missing vip callback counts as level 0, which keeps the button disabled.
            const int vip = actions_.vip ? actions_.vip() : 0;
            buy_->setEnabled(vip >= GROWTH_PLAN_VIP && !bought);
        }
        art::show(art::box(a, "icon_mc"), true);
        if (recharge_) recharge_->skin->setVisible(true);
        art::setText(art::field(a, "numTf"), std::to_string(price));
    }
    if ((type >= 4 && type <= 7) || type == 9)
        if (recharge_) recharge_->skin->setVisible(true);
}

// Gold equal to the price is enough: at price 500, 499 gold gives the warning and 500 opens the
// box. A missing gold callback counts as 0 gold.
void ActivityTitlePanel::onBuy() {
    if (!buy_ || !buy_->enabled()) return;
    const int gold = actions_.gold ? actions_.gold() : 0;
    if (gold < price_) {
        mathext::openWarning(WARNING_NO_GOLD);
        return;
    }
    auto alive = alive_.watch();
    mathext::openMessageBox(BOX_BUY_PLAN, mathext::BoxParams{price_}, true, [this, alive](int) {
        if (!alive.expired() && actions_.buyPlan) actions_.buyPlan();
    });
}

void ActivityTitlePanel::destroy() {
    alive_.revoke();
    buttons_.clear();
    buy_.reset();
    recharge_.reset();
}

}  // namespace OpActivity
