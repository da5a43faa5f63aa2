#pragma once
// TeamShopPanel: the team dungeon's shop over "team_shop", a popup over the
// dungeon's screens: six goods slots (TeamShopTile over "shoptile_0-5"), the
// player's team dungeon score "soulTf"; this shop neither refreshes nor counts
// down, so "refreshShopBtn" and "timeTf" stay hidden. A list fills the slots
// in order (at most six; slots beyond the list keep what they showed); a
// purchase reply marks its slot bought. Its close button only hides it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/shareDataModule/state/ShopState.h"

namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace teamRaid {

class TeamShopTile {
public:
    struct Actions {
        std::function<void(std::int32_t pos)> buy;                         // 5056 with shop type 5
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;  // the goods' tip
    };
    TeamShopTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~TeamShopTile();
    void setVo(const shareDataModule::RandomShopItem& goods);
    // The buy button and the sold-out mark of a slot bought or for sale.
    void updateState(bool bought = false);
    // A purchase reply named this slot: bought until the next list.
    void markBought();
    const std::optional<shareDataModule::RandomShopItem>& vo() const { return vo_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& buyBtn() const { return buy_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> buy_;
    std::unique_ptr<GameLogic::CardSlot> icon_;
    std::shared_ptr<platform::DisplayObjectContainer> iconBox_;
    platform::ListenerId iconClick_ = 0;
    std::optional<shareDataModule::RandomShopItem> vo_;
};

class TeamShopPanel : public GameLogic::PopupView {
public:
    static constexpr int COUNT_NUM = 6;

    struct Actions {
        TeamShopTile::Actions tile;
        std::function<std::int32_t()> score;  // the player's team dungeon score
    };

    TeamShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~TeamShopPanel() override;

    void updateData(const std::vector<shareDataModule::RandomShopItem>& goods);
    void updateTDScore();
    void soldOutItem(std::int32_t pos);
    void release() override;

    TeamShopTile* tile(int i) const { return tiles_[static_cast<std::size_t>(i)].get(); }

private:
    Actions actions_;
    std::array<std::unique_ptr<TeamShopTile>, COUNT_NUM> tiles_;
};

}  // namespace teamRaid
