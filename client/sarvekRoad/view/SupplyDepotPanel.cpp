/*
 * Fills the shop's tiles from the server's list and prices the next paid refresh from the count
 * that came with it.
 */
#include "client/sarvekRoad/view/SupplyDepotPanel.h"

namespace sarvekRoad {

int depotRefreshPrice(std::int64_t n) {
    if (n <= 2) return 10;
    if (n <= 5) return 20;
    return 50;
}

// The base is built first, so it copies buy and medal before actions is moved into the member.
SupplyDepotPanel::SupplyDepotPanel(std::shared_ptr<platform::DisplayObjectContainer> a, SupplyDepotActions actions)
    : GameLogic::RotatingShopPanel(std::move(a), actions.buy, actions.medal), actions_(std::move(actions)) {}

void SupplyDepotPanel::updateData(const shareDataModule::ReturnRandomShopResPtl& msg) {
    // Widened before adding, so the largest 32-bit count can't overflow. Two refreshes done make
    // the next number 3, priced 20.
    refreshCount_ = std::int64_t{msg.refreshTimes} + 1;
    showGoods(msg);
    // A shorter list than the last one leaves no stale good to buy.
    for (int i = static_cast<int>(msg.items.size()); i < COUNT_NUM; ++i) tile(i)->clear();
}

void SupplyDepotPanel::onRefresh() {
    if (!actions_.confirm) return;
    // The answer may come after the panel is gone, so the guard is tested first.
    actions_.confirm(depotRefreshPrice(refreshCount_), [this, alive = watch()] {
        if (!alive.expired() && actions_.refresh) actions_.refresh();
    });
}

}  // namespace sarvekRoad
