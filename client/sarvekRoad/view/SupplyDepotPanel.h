#pragma once
// SupplyDepotPanel: the expedition road's own shop over "supplydepot", a
// popup of six tiles "shoptile_0".."shoptile_5" (SupplyDepotTile: name with
// " x" and the stack above 1, price, buy button, sold-out mark and the item
// slot, whose tap opens the item's tip from the rotating shop), the paid
// refresh ("refreshShopBtn", box 3900 with the price of the next refresh),
// the player's medals ("soulTf") and the countdown to the next goods
// ("timeTf").
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/shareDataModule/state/ShopState.h"
#include "platform/core/LifeGuard.h"

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CardSlot;
}

namespace sarvekRoad {

// The gold price of refresh number `n` (the first is 1): 10, then 20 from the
// third, 50 from the sixth.
int depotRefreshPrice(int n);

class SupplyDepotTile {
public:
    SupplyDepotTile(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void(int pos)> buy);
    ~SupplyDepotTile();
    SupplyDepotTile(const SupplyDepotTile&) = delete;
    SupplyDepotTile& operator=(const SupplyDepotTile&) = delete;

    void setVo(const shareDataModule::RandomShopItem& good);
    // Shows no good: the tile is emptied and hidden, and takes no taps.
    void clear();
    bool hasVo() const { return hasVo_; }
    const shareDataModule::RandomShopItem& vo() const { return vo_; }
    void updateState(bool bought);
    void dispose();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& buyBtn() const { return buyBtn_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::function<void(int)> buy_;
    shareDataModule::RandomShopItem vo_;
    bool hasVo_ = false;
    std::shared_ptr<zek::TouchButton> buyBtn_;
    std::unique_ptr<GameLogic::CardSlot> slot_;
    platform::LifeGuard alive_;
};

struct SupplyDepotActions {
    std::function<void()> refresh;     // the spinner and 5058
    std::function<void(int pos)> buy;  // the spinner and 5056
    std::function<int()> medal;        // the player's medals
    // Box 3900 with the price, a cancel button and `ok` on its OK.
    std::function<void(int price, std::function<void()> ok)> confirm;
};

class SupplyDepotPanel : public GameLogic::PopupView {
public:
    static constexpr int COUNT_NUM = 6;
    static constexpr int REFRESH_CONFIRM = 3900;

    SupplyDepotPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SupplyDepotActions actions);
    ~SupplyDepotPanel() override;

    bool showing() const;
    void updateData(const shareDataModule::ReturnRandomShopResPtl& msg);
    void soldOutItem(int pos);
    void refreshCounttTime(std::int64_t seconds);
    int refreshCount() const { return refreshCount_; }
    void dispose();

    SupplyDepotTile* tile(int i) const { return tiles_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& refreshBtn() const { return refreshBtn_; }

private:
    void onRefresh();
    void writeMedal();
    SupplyDepotActions actions_;
    std::array<std::unique_ptr<SupplyDepotTile>, COUNT_NUM> tiles_;
    std::shared_ptr<zek::TouchButton> refreshBtn_;
    int refreshCount_ = 1;
    bool disposed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace sarvekRoad
