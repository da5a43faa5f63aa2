#pragma once
// RandomShopPanel: the hall's rotating shop over "randomShop_ui", a popup of
// six tiles "shoptile_0".."shoptile_5" (RandomShopTile: name with " x" and the
// stack above 1, price, buy button, sold-out mark and the item slot, whose
// tap opens the item's tip from the rotating shop), the refresh button (its
// first tap in a showing asks box 3800 first), the player's soul points and
// the countdown to the next goods.
#include <array>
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
}

namespace clawCard {

class RandomShopTile {
public:
    explicit RandomShopTile(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void(int pos)> buy);
    ~RandomShopTile();
    RandomShopTile(const RandomShopTile&) = delete;
    RandomShopTile& operator=(const RandomShopTile&) = delete;

    void setVo(const shareDataModule::RandomShopItem& slot);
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

// What the panel asks of the hall: 5058 (refresh) and 5056 (buy a slot).
struct RandomShopActions {
    std::function<void()> refresh;
    std::function<void(int pos)> buy;
    std::function<int()> soul;  // the player's soul points
};

class RandomShopPanel : public GameLogic::PopupView {
public:
    static constexpr int COUNT_NUM = 6;
    static constexpr int REFRESH_CONFIRM = 3800;

    RandomShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, RandomShopActions actions);
    ~RandomShopPanel() override;

    // Shown anew on `parent`: the refresh confirmation is due again.
    void showOn(platform::DisplayObjectContainer& parent);
    // Whether it is on a screen and visible.
    bool showing() const;
    void updateData(const shareDataModule::ReturnRandomShopResPtl& msg);
    void soldOutItem(int pos);
    void refreshCounttTime(std::int64_t seconds);
    void dispose();

    RandomShopTile& tile(int i) const { return *tiles_[static_cast<std::size_t>(i)]; }
    bool confirmDue() const { return confirmDue_; }
    const std::shared_ptr<zek::TouchButton>& refreshBtn() const { return refreshBtn_; }

private:
    void onRefresh();
    void writeSoul();
    RandomShopActions actions_;
    std::array<std::unique_ptr<RandomShopTile>, COUNT_NUM> tiles_;
    std::shared_ptr<zek::TouchButton> refreshBtn_;
    bool confirmDue_ = true;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
