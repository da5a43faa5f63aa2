#pragma once
// ActivityView: the activity hub over "activity_ui": the player's gold
// ("goldTf") and silver ("coinTf"), and five entry tiles in "content_mc",
// scrolled sideways over "activity_area". updateBase redraws the locks,
// badges and the killed mark from the shared data. A tile press during which
// the content scrolled by 50 points or more opens nothing. The view hosts the
// hub's feature-guide steps (guide id 200, instance name "日常").
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class TextField;
}
namespace zek {
class ScrollView;
}
namespace guide {
class GuideManager;
}
namespace shareDataModule {
class ShareDataProxy;
}

namespace activity {

class ActivityTile;

// What the tiles are drawn from: the open functions, the activity state
// (5113) and the experience pool's last state (5044), when one has come.
struct HubState {
    struct Pool {
        bool started = false;
        int exp = 0;
        int maxExp = 0;
    };
    std::set<int> functions;
    bool isWorldBoss = false;
    bool isAllBossDead = false;
    std::optional<Pool> pool;
    long long silver = 0;
    long long gold = 0;

    static HubState of(const shareDataModule::ShareDataProxy* store);
};

// One tile's look: locked, its badge (0 none, 1 or 2 the badge's frame), the killed mark.
struct TileLook {
    bool lock = true;
    int badge = 0;
    bool killed = false;
    bool operator==(const TileLook&) const = default;
};

class ActivityView : public basic::BasicView, public guide::IGuideComponent {
public:
    enum Tile { WORLD_BOSS, CULTIVATION, TRAINING_ROOM, MINE, TEAM_RAID, TILE_COUNT };
    struct TileRow {
        const char* art;
        int function;
        std::string_view module;
    };
    static const std::array<TileRow, TILE_COUNT>& tiles();
    static constexpr int GUIDE_ID = 200;
    static constexpr double MINE_STEP_SCROLL = -170;

    // What a tile press does besides opening (the mediator gives it): the
    // guide's save, and the shared data the tiles are drawn from.
    struct Actions {
        std::function<const shareDataModule::ShareDataProxy*()> store;
        std::shared_ptr<guide::GuideManager> guides;
    };

    ActivityView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                 Actions actions);
    ~ActivityView() override;

    void initialize() override;
    // Redraws the currencies and the tiles from the shared data.
    void updateBase();
    static std::array<TileLook, TILE_COUNT> looks(const HubState& state);
    // A press on a tile, as its click reports it.
    void press(Tile tile);
    void destroy();

    ActivityTile* tile(Tile t) const { return tiles_[t].get(); }
    zek::ScrollView* scroll() const { return scroll_.get(); }
    const std::shared_ptr<platform::TextField>& goldTf() const { return goldTf_; }
    const std::shared_ptr<platform::TextField>& coinTf() const { return coinTf_; }

    // --- the feature guide ---
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override;
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

private:
    void maskTile(Tile t, const std::string& tips);

    platform::LifeGuard alive_;
    Actions actions_;
    std::array<std::unique_ptr<ActivityTile>, TILE_COUNT> tiles_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::shared_ptr<platform::TextField> goldTf_, coinTf_;
    std::string instanceName_ = "日常";
    bool guideMasked_ = false;
    bool destroyed_ = false;
};

}  // namespace activity
