#pragma once
// SupplyDepotPanel: the expedition road's own shop over "supplydepot", a
// rotating shop's popup (GameLogic::RotatingShopPanel: six tiles, whose item
// slot's tap opens the item's tip from the rotating shop) with the player's
// medals ("soulTf") and the paid refresh ("refreshShopBtn", box 3900 with the
// price of the next refresh). A shorter list than the last one empties and
// hides the tiles past it.
#include <cstdint>
#include <functional>
#include <memory>

#include "client/GameLogic/ui/shop/RotatingShopPanel.h"

namespace sarvekRoad {

// The gold price of refresh number `n` (the first is 1): 10, then 20 from the
// third, 50 from the sixth.
int depotRefreshPrice(std::int64_t n);

using SupplyDepotTile = GameLogic::RotatingShopTile;

struct SupplyDepotActions {
    std::function<void()> refresh;     // the spinner and 5058
    std::function<void(int pos)> buy;  // the spinner and 5056
    std::function<int()> medal;        // the player's medals
    // Box 3900 with the price, a cancel button and `ok` on its OK.
    std::function<void(int price, std::function<void()> ok)> confirm;
};

class SupplyDepotPanel : public GameLogic::RotatingShopPanel {
public:
    static constexpr int REFRESH_CONFIRM = 3900;

    SupplyDepotPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SupplyDepotActions actions);

    void updateData(const shareDataModule::ReturnRandomShopResPtl& msg);
    std::int64_t refreshCount() const { return refreshCount_; }

private:
    void onRefresh() override;
    SupplyDepotActions actions_;
    std::int64_t refreshCount_ = 1;
};

}  // namespace sarvekRoad
