#pragma once
// MissionView: the task screen over "mission_ui": three tabs ("tablist", red
// dots "red_sp_0".."red_sp_2" with "numTf"), the main-line panel "main_line"
// and the list "taskArea" ("maskArea", "content_mc") of the branch and daily
// tasks, rows 126 points apart. Only the rows in the list's window hold a
// tile, from a pool of tiles that grows to the window's size and is reused on
// every refill and scroll step; a clear spacer gives the list its full height
// for the scroll. It hosts the tutorial's steps of "任务".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/mission/MissionGoto.h"
#include "client/utils/records/SharedRecords.h"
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
namespace client {
class TutorialPort;
}

namespace mission {

class MainLineMissionPanel;
class MissionTile;

using TaskList = std::vector<std::shared_ptr<utils::TaskVo>>;

class MissionView : public basic::BasicView {
public:
    static constexpr double ROW_PITCH = 126;
    static constexpr double ROW_X = 2;
    static constexpr double ROW_Y = 3;
    static constexpr std::string_view GUIDE_NAME = "任务";

    struct Actions {
        // A new tile's clip ("mission_tile").
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeTile;
        std::function<void(const utils::TaskVo&, const TraceText&, bool mainLine)> onGoto;
        std::function<void(const utils::TaskVo&, bool mainLine)> onClaim;
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> onSlot;
        // The branch (tab 1) and daily (tab 2) lists as the store holds them now.
        std::function<TaskList(int tab)> list;
        client::TutorialPort* tutorial = nullptr;
    };

    MissionView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                Actions actions);
    ~MissionView() override;

    void initialize() override;
    // Centres the screen by its "DragSp" and selects the current tab.
    void showPanel(int tab);
    void showNum(int mainNum, int branchNum, int dailyNum);
    void updateInfo(std::shared_ptr<utils::TaskVo> task);
    void resetMainLine();
    void updateMission();
    int curTabIndex() const { return curTabIndex_; }
    void selectTab(int index);
    void destroy();

    MainLineMissionPanel* mainLine() const { return mainLine_.get(); }
    const std::vector<std::unique_ptr<MissionTile>>& pool() const { return pool_; }
    // The tiles on the list now (the rows in its window), in row order.
    std::size_t shownRows() const { return shown_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& list() const { return content_; }
    zek::ScrollView* listScroll() const { return scroll_.get(); }

    // --- the tutorial's steps ---
    void guideProcess(const std::string& subSeq, const std::string& tips);
    void registerGuide();
    void unregisterGuide();

private:
    void onTabChange();
    // Puts the rows in the list's window on the pool's tiles (again only when
    // the window moved to other rows or `force`).
    void fillWindow(bool force);
    void mask(const std::shared_ptr<platform::DisplayObject>& target, const std::string& tips, int pointer);

    platform::LifeGuard alive_;
    Actions actions_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<MainLineMissionPanel> mainLine_;
    std::shared_ptr<platform::DisplayObjectContainer> area_, content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<MissionTile>> pool_;
    std::shared_ptr<platform::Shape> spacer_;
    TaskList tasks_;
    std::size_t first_ = 0, shown_ = 0;
    int curTabIndex_ = 0;
    bool guideRegistered_ = false;
    bool destroyed_ = false;
};

}  // namespace mission
