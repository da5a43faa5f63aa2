#pragma once
// WorldBossAwardView: the award popup over "worldboss_awardui", filled from
// "wordboss.xml": the award of the player's own place ("contentTf" and the
// reward row "rank_mc"), the table of every band ("contentTf2" over
// "paimingMc", rows of "rankaward_tile" from a pool) and the award for killing
// the current boss ("kill_mc"), stacked in a content of its own inside
// "scroller". Closing it hides it and gives its table rows back to the pool.
#include <memory>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/utils/FeatureCfg.h"
#include "client/worldBoss/WorldBossView.h"

namespace GameLogic {
class WorldBossAwardTile;
}
namespace platform {
class Sprite;
}
namespace zek {
class ScrollView;
}

namespace worldBoss {

class WorldBossAwardView : public GameLogic::PopupView {
public:
    static constexpr int TEXT_MINE = 9000, TEXT_NONE = 9010;
    static constexpr double ROW_X = 10, ROW_Y = 3, ROW_STEP = 33, OWN_GAP = 10, SHIFT_LEFT = 46;
    using Rows = std::vector<std::shared_ptr<utils::WorldBossRankAwardCfg>>;

    WorldBossAwardView(std::shared_ptr<platform::DisplayObjectContainer> art, WorldBossView::Maker make);
    ~WorldBossAwardView() override;

    void updateData(int myRank, int bossId);
    // The band of the place, or nullptr.
    std::shared_ptr<utils::WorldBossRankAwardCfg> getMyAward(int place) const;
    void onClickClose(platform::Event& e) override;
    void release() override;

    // What the popup holds now, for its tests.
    const std::vector<std::unique_ptr<GameLogic::WorldBossAwardTile>>& tableRows() const { return shown_; }
    std::size_t pooled() const { return pool_.size(); }
    GameLogic::WorldBossAwardTile* own() const { return own_.get(); }
    GameLogic::WorldBossAwardTile* kill() const { return kill_.get(); }
    const std::shared_ptr<platform::Sprite>& content() const { return content_; }

private:
    void returnRows();
    WorldBossView::Maker make_;
    Rows rows_;
    std::shared_ptr<platform::DisplayObjectContainer> scroller_, paiming_;
    std::shared_ptr<platform::Sprite> content_;
    std::unique_ptr<GameLogic::WorldBossAwardTile> own_, kill_;
    std::vector<std::unique_ptr<GameLogic::WorldBossAwardTile>> shown_, pool_;
    std::unique_ptr<zek::ScrollView> scroll_;
    double height_ = 0;
    bool released_ = false;
};

}  // namespace worldBoss
