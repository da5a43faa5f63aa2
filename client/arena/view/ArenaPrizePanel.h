#pragma once
// ArenaPrizePanel: the day prizes over the art's "prizePanel": what the
// current place earns, the best place reached, the best six ranking tiers
// ("rankaward_tile" rows, GameLogic::WorldBossAwardTile: places 1, 2, 3, then
// ranges) and six reach rows
// (the first three, an ellipsis, the last two). It only shows; a tier list
// shorter than six (or a reach list shorter than five) leaves its missing
// rows out.
#include <memory>
#include <vector>

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class SymbolTable;
}
namespace GameLogic {
class NumberBitmapRanger;
class WorldBossAwardTile;
}  // namespace GameLogic
namespace zek {
class ScrollView;
}

namespace arena {

class ArenaPrizePanel : public GameLogic::PopupView {
public:
    ArenaPrizePanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art);
    ~ArenaPrizePanel() override;
    void updateDayPrize(const BillboardDayPrizeResp& reply, int myRank);
    void onClickClose(platform::Event& e) override;
    void release() override;

    int prizeType = 0;
    const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& awardTiles() const { return tiles_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> tile(const BillboardPrize& prize, const std::string& label);
    void clearTiles();
    platform::SymbolTable& art_;
    std::shared_ptr<platform::DisplayObjectContainer> scroller_, content_, paiming_, dabiao_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> maxRank_;
    // The current prize's row and the tier rows: the world boss's reward row.
    std::unique_ptr<GameLogic::WorldBossAwardTile> current_;
    std::vector<std::unique_ptr<GameLogic::WorldBossAwardTile>> rows_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> tiles_;
};

}  // namespace arena
