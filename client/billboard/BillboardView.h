#pragma once
// BillboardView: the leaderboards over "billboard_ui": the board tabs
// ("tablist"; tab i asks for board kind i + 2), ten rows
// ("billboard_tile_0-9" of "scroller" > "content_mc"), the own place
// ("rankTf") and the own value ("my_type" with its caption "mytypeMc" and its
// text "rpTf"). Kind 3 (the arena's board) hides the own value, kind 5 shows
// values as hundreds "-" the rest, kind 6 swaps caption and value in the rows.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/basic/BasicView.h"

namespace GameLogic {
class BillboardTile;
class TabList;
}  // namespace GameLogic
namespace zek {
class ScrollView;
}

namespace billboard {

class BillboardView : public basic::BasicView {
public:
    static constexpr int ROWS = 10;
    static constexpr int ARENA_KIND = 3, FLOOR_KIND = 5;

    BillboardView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                  std::function<void(int kind)> ask, std::function<void(const std::string& guid)> lookUp);
    ~BillboardView() override;
    void initialize() override;

    // Selects a tab; one that is already current does nothing.
    void selectTab(int index);
    void updateData(const arena::ReturnRankInfoSrvPtl& reply);
    void release();

    // A value as board kind `kind` shows it (kind 5: 1203 as "12-3").
    static std::string formatValue(int kind, const std::string& value);
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    GameLogic::BillboardTile* row(int i) const { return rows_[static_cast<std::size_t>(i)].get(); }

private:
    void onTabChange();
    std::function<void(int)> ask_;
    std::function<void(const std::string&)> lookUp_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::array<std::unique_ptr<GameLogic::BillboardTile>, ROWS> rows_;
    std::unique_ptr<zek::ScrollView> scroll_;
    platform::LifeGuard alive_;
};

}  // namespace billboard
