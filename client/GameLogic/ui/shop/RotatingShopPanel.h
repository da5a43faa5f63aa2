#pragma once
// RotatingShopPanel: the popup of a rotating shop over its art: six tiles
// "shoptile_0".."shoptile_5" (RotatingShopTile: the name with " x" and the
// stack above 1, the price, the buy button, the sold-out mark "soldOut_mc"
// and the item slot "shopIcon_mc", whose tap opens the item's tip from the
// rotating shop), the refresh button "refreshShopBtn", the currency held
// ("soulTf") and the countdown to the next goods ("timeTf"). A shop built on
// it says what its refresh asks first (`onRefresh`).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/shareDataModule/state/ShopState.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObjectContainer;
}

namespace zek {
class TouchButton;
}

namespace GameLogic {

class CardSlot;

class RotatingShopTile {
public:
    RotatingShopTile(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void(int pos)> buy);
    ~RotatingShopTile();
    RotatingShopTile(const RotatingShopTile&) = delete;
    RotatingShopTile& operator=(const RotatingShopTile&) = delete;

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
    std::unique_ptr<CardSlot> slot_;
    platform::LifeGuard alive_;
};

class RotatingShopPanel : public PopupView {
public:
    static constexpr int COUNT_NUM = 6;

    // `buy` asks for the good at a place, `held` gives the currency held.
    RotatingShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void(int pos)> buy,
                      std::function<int()> held);
    ~RotatingShopPanel() override;

    // Whether it is on a screen and visible.
    bool showing() const;
    // The good at `pos` is sold out (a purchase went through).
    void soldOutItem(int pos);
    void refreshCounttTime(std::int64_t seconds);
    void dispose();

    RotatingShopTile* tile(int i) const { return tiles_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& refreshBtn() const { return refreshBtn_; }

protected:
    // The currency held, the countdown and the list's goods on the first tiles.
    void showGoods(const shareDataModule::ReturnRandomShopResPtl& msg);
    // The refresh button was tapped.
    virtual void onRefresh() = 0;
    // Expires with the panel's disposal: for what a shop's own boxes call back.
    platform::LifeGuard::Watch watch() const { return alive_.watch(); }

private:
    void writeHeld();
    std::function<int()> held_;
    std::array<std::unique_ptr<RotatingShopTile>, COUNT_NUM> tiles_;
    std::shared_ptr<zek::TouchButton> refreshBtn_;
    bool disposed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace GameLogic
