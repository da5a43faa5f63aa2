#pragma once
// OpActivityView: the operations events screen over "op_activity_ui": the
// tab strip "tableScroview/tablist" with one tab per open event (its slot
// fixed by the event id), the title panel "title_mc" and the reward rows in
// "scrollArea/content", one row per reward step at 3 + n x the row height,
// or one of the six special panels. Only the rows in the list's window hold an
// "opactivity_tile", from a pool that grows to the window's size and is filled
// again on every refill and scroll step; a clear spacer gives the list its
// full height for the scroll. Selecting a tab asks for its event's content;
// content shows only for the event of the selected tab.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/view/ActivityTitlePanel.h"
#include "client/OpActivity/view/ContinuousPanel.h"
#include "client/OpActivity/view/LimitExchangePanel.h"
#include "client/OpActivity/view/LimitTimeDrawPanel.h"
#include "client/OpActivity/view/OpActivityTile.h"
#include "client/OpActivity/view/PanelActions.h"
#include "client/OpActivity/view/RechargeRankPanel.h"
#include "client/OpActivity/view/VipGiftPanel.h"
#include "client/OpActivity/view/WelfarePanel.h"
#include "client/OpActivity/vo/OpenTabs.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace GameLogic {
class TabList;
}
namespace zek {
class ScrollView;
}
namespace platform {
class Shape;
}

namespace OpActivity {

struct OpActivityActions {
    std::function<void(std::int32_t income)> request;  // 5138, 4699 or 5150
    OpActivityTile::Actions tile;
    ActivityTitlePanel::Actions title;
    std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeTile;  // a new "opactivity_tile"
    std::function<int()> level;                                                   // the player's level
    PanelActions panels;
};

class OpActivityView : public basic::BasicView {
public:
    static constexpr const char* PANELS[] = {"continuous_mc",    "welfare_mc", "limitDraw_mc",
                                             "limitExchange_mc", "vipGift_mc", "rechargeRank_mc"};

    OpActivityView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, OpActivityActions actions);
    ~OpActivityView() override;

    void initialize() override;

    void updateTabel(const std::vector<OpenEntry>& open);
    void showActivityInfo(const opActivity::ReturnOpActivityInfoSrvPtl& content);
    void showGrowthPlan(const opActivity::LevelGrowthPlanInfo& plan);
    void updateKingOfArena(const opActivity::TimerIncome& arenaMaster, const opActivity::TimerIncome& towerking);
    void updateReceiveRes(std::int32_t income, std::int32_t pos, bool hasget, bool hasRed);
    void release();

    // What the player sees, for tests.
    const std::vector<OpenTab>& tabs() const { return tabs_; }
    std::int32_t selectedIncome() const { return selected_; }
    // The tiles on the list now (the rows in its window), in row order.
    std::vector<OpActivityTile*> rows() const;
    // Every row of the list, shown or not.
    std::size_t rowCount() const { return rowData_.size(); }
    zek::ScrollView* rowScroll() const { return rowScroll_.get(); }
    ActivityTitlePanel* title() const { return title_.get(); }
    GameLogic::TabList* tabList() const { return tabList_.get(); }
    double rowHeight() const { return rowHeight_; }
    bool rowsShown() const;
    ContinuousPanel* continuous() const { return continuous_.get(); }
    WelfarePanel* welfare() const { return welfare_.get(); }
    LimitTimeDrawPanel* draw() const { return draw_.get(); }
    LimitExchangePanel* exchange() const { return exchange_.get(); }
    VipGiftPanel* vipGift() const { return vipGift_.get(); }
    RechargeRankPanel* rechargeRank() const { return rank_.get(); }

private:
    void onTabChange();
    void hideContent();
    void resetRows();
    void addRow(const opActivity::AwardState& award, std::int32_t income, std::int32_t value,
                const std::optional<TileExtra>& extra);
    // Puts the rows in the list's window on the pool's tiles (again only when
    // the window moved to other rows or `force`).
    void fillWindow(bool force);
    void endRows();
    void showRowsOfEntries(const opActivity::RechargeIncome& income, std::int32_t id);
    void showKing(const opActivity::TimerIncome& record, int style);

    OpActivityActions actions_;
    std::unique_ptr<GameLogic::TabList> tabList_;
    std::unique_ptr<ActivityTitlePanel> title_;
    std::unique_ptr<ContinuousPanel> continuous_;
    std::unique_ptr<WelfarePanel> welfare_;
    std::unique_ptr<LimitTimeDrawPanel> draw_;
    std::unique_ptr<LimitExchangePanel> exchange_;
    std::unique_ptr<VipGiftPanel> vipGift_;
    std::unique_ptr<RechargeRankPanel> rank_;
    std::unique_ptr<zek::ScrollView> rowScroll_, tabScroll_;
    std::shared_ptr<platform::DisplayObjectContainer> scrollArea_, content_;
    std::vector<OpenTab> tabs_;
    struct Row {
        opActivity::AwardState award;
        std::int32_t income = 0, value = 0;
        TileExtra extra;
    };
    std::vector<Row> rowData_;
    std::vector<std::unique_ptr<OpActivityTile>> pool_;
    std::shared_ptr<platform::Shape> spacer_;
    std::size_t first_ = 0, shown_ = 0;
    double rowHeight_ = 0;
    std::int32_t selected_ = 0;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
