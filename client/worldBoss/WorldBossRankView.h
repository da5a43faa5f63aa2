#pragma once
// WorldBossRankView: the ranking popup over "worldboss_rankui": ten rows
// "billboard_tile_0-9" in "rank_area"'s "content_mc" (each with its share
// "attpercentTf" and, where the row has it, its place "rankTf") under a
// vertical scroller. Made at its first opening and kept, hidden, until the
// screen closes; its scroll position stays between openings.
#include <memory>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/worldBoss/vo/WorldBossRecords.h"

namespace GameLogic {
class BillboardTile;
}
namespace zek {
class ScrollView;
}

namespace worldBoss {

class WorldBossRankView : public GameLogic::PopupView {
public:
    static constexpr int ROWS = 10;
    explicit WorldBossRankView(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~WorldBossRankView() override;
    void updateData(const std::vector<WorldBossRankVo>& list);
    void release() override;
    const std::vector<std::unique_ptr<GameLogic::BillboardTile>>& rows() const { return rows_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::vector<std::unique_ptr<GameLogic::BillboardTile>> rows_;
    std::unique_ptr<zek::ScrollView> scroll_;
    bool released_ = false;
};

}  // namespace worldBoss
