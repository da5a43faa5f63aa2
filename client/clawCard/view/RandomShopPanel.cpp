/*
 * Adds to the rotating shop popup a confirmation before the first refresh of each showing. showOn
 * arms confirmDue_, onRefresh consults it, and the goods themselves are drawn by the base class.
 */
#include "client/clawCard/view/RandomShopPanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "platform/display/DisplayObjectContainer.h"

namespace clawCard {

// The base is built before actions_, so buy and soul are copied out before the move empties
// actions.
RandomShopPanel::RandomShopPanel(std::shared_ptr<platform::DisplayObjectContainer> a, RandomShopActions actions)
    : GameLogic::RotatingShopPanel(std::move(a), actions.buy, actions.soul), actions_(std::move(actions)) {
    for (int i = 0; i < COUNT_NUM; ++i)
        if (const auto& art = tile(i).ui()) art->setVisible(false);
}

void RandomShopPanel::showOn(platform::DisplayObjectContainer& parent) {
    confirmDue_ = true;
    setParent(parent, {}, false);
}

void RandomShopPanel::updateData(const shareDataModule::ReturnRandomShopResPtl& msg) { showGoods(msg); }

void RandomShopPanel::onRefresh() {
    if (!confirmDue_) {
        if (actions_.refresh) actions_.refresh();
        return;
    }
    // The flag drops only once the box calls back; the watch makes a late answer harmless.
    GameLogic::mathext::openMessageBox(REFRESH_CONFIRM, std::nullopt, true, [this, alive = watch()](int) {
        if (alive.expired()) return;
        confirmDue_ = false;
        if (actions_.refresh) actions_.refresh();
    });
}

}  // namespace clawCard
