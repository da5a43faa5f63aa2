#pragma once
// ArenaReportPanel: the fight reports over the art's "reportPanel", a popup
// with a row ("Arena_item_reportItem") per report of the last 4586, in the
// order sent: who fought and how it ended, how long ago, a replay button and,
// when the other side won and revenge is allowed, a revenge button (box 1500
// first when it costs gold). Both start a battle through "ReqEnterWar".
// Only the reports in the list's window hold a row (a clear spacer gives the
// list its whole height); a scroll step fills the kept rows again with the
// reports that came into view, so a long list costs what its window shows.
#include <memory>
#include <vector>

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/arena/ArenaView.h"
#include "client/arena/view/ArtParts.h"

namespace platform {
class Shape;
class SymbolTable;
}  // namespace platform
namespace zek {
class ScrollView;
}

namespace arena {

class ArenaReportItem {
public:
    using Action = std::function<void(const FightReportInfo&)>;
    ArenaReportItem(std::shared_ptr<platform::DisplayObjectContainer> clip, Action view, Action revenge);
    ~ArenaReportItem();
    void updateDatas(const FightReportInfo& report, std::int64_t now);
    void release();
    // The row's text and age as drawn.
    static std::string infoText(const FightReportInfo& report);
    static std::string ageText(std::int64_t seconds);

    std::shared_ptr<platform::DisplayObjectContainer> ui;
    FightReportInfo data;

private:
    void onRevenge();
    Action view_, revenge_;
    art::Buttons buttons_;
    platform::LifeGuard alive_;
};

class ArenaReportPanel : public GameLogic::PopupView {
public:
    static constexpr int BATTLE_IN_ARENA_REVENGE = 11, BATTLE_IN_ARENA_VIEW = 12;
    ArenaReportPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art,
                     const ArenaActions& actions);
    ~ArenaReportPanel() override;
    void updateData(const ArenaGetAllFightReprotResp& reply);
    void release() override;
    // The rows kept; the first shownRows() show the reports from firstRow() on.
    const std::vector<std::unique_ptr<ArenaReportItem>>& items() const { return items_; }
    std::size_t shownRows() const { return shown_; }
    std::size_t firstRow() const { return first_; }
    zek::ScrollView* listScroll() const { return scroll_.get(); }

private:
    static constexpr double ROW_GAP = 6;
    void clearRows();
    std::unique_ptr<ArenaReportItem> makeRow();
    // Puts the reports in the window on the kept rows (again only when other
    // reports came into view, unless forced).
    void fillWindow(bool force);
    platform::SymbolTable& art_;
    const ArenaActions& actions_;
    std::shared_ptr<platform::DisplayObjectContainer> scroller_, content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<ArenaReportItem>> items_;
    std::vector<FightReportInfo> reports_;
    std::shared_ptr<platform::Shape> spacer_;
    std::int64_t now_ = 0;
    double pitch_ = 0;
    std::size_t first_ = 0, shown_ = 0;
};

}  // namespace arena
