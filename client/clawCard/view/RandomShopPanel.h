#pragma once
// RandomShopPanel: the hall's rotating shop over "randomShop_ui", a rotating
// shop's popup (GameLogic::RotatingShopPanel: six tiles, whose item slot's
// tap opens the item's tip from the rotating shop) whose tiles stay hidden
// until their goods come, with the player's soul points and a refresh whose
// first tap in a showing asks box 3800 first.
#include <functional>
#include <memory>

#include "client/GameLogic/ui/shop/RotatingShopPanel.h"

namespace clawCard {

using RandomShopTile = GameLogic::RotatingShopTile;

// What the panel asks of the hall: 5058 (refresh) and 5056 (buy a slot).
struct RandomShopActions {
    std::function<void()> refresh;
    std::function<void(int pos)> buy;
    std::function<int()> soul;  // the player's soul points
};

class RandomShopPanel : public GameLogic::RotatingShopPanel {
public:
    static constexpr int REFRESH_CONFIRM = 3800;

    RandomShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, RandomShopActions actions);

    // Shown anew on `parent`: the refresh confirmation is due again.
    void showOn(platform::DisplayObjectContainer& parent);
    void updateData(const shareDataModule::ReturnRandomShopResPtl& msg);

    RandomShopTile& tile(int i) const { return *GameLogic::RotatingShopPanel::tile(i); }
    bool confirmDue() const { return confirmDue_; }

private:
    void onRefresh() override;
    RandomShopActions actions_;
    bool confirmDue_ = true;
};

}  // namespace clawCard
