#pragma once
// NormalRaidView: the campaign screen over "NormalRaid_ui": the normal and
// elite tabs, the chapter drop-down, the scrolling chapter map with one tile
// per stage, the star-reward box and, on demand, a stage's detail panel. It
// sends the requests that choose a campaign kind (4487) and load a chapter's
// stage list (4857); the mediator drives it from the server's answers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/BasicView.h"
#include "client/normalRaid/CampaignPorts.h"

namespace com {
class LoadPicker;
}

namespace GameLogic {
class TabList;
class FlipPage;
}  // namespace GameLogic

namespace zek {
class TouchButton;
}

namespace client {
class RoleBar;
}

namespace GameLogic {
class Player;
}

namespace platform {
class TextField;
class MovieClip;
}  // namespace platform

namespace normalRaid {

class RaidMapView;
class RaidDetailPanel;

class NormalRaidView : public basic::BasicView {
public:
    static constexpr double BOX_DISTANCE_Y = 90;
    // The guide name under which the screen hosts the tutorial's steps.
    static constexpr std::string_view INSTANCE_NAME = "副本";
    using ChapterList = GameLogic::NormalRaidManager::ChapterList;

    NormalRaidView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                   CampaignPorts ports);
    ~NormalRaidView() override;

    void initialize() override;
    // The close button leaves for the town.
    void onCloseViewHandler() override;

    void updatePanel(std::shared_ptr<ChapterList> list, std::int32_t chapterId, std::int32_t stageId = 0,
                     std::int32_t sweep = 0);
    void showRaid(int type);
    void showChapterMap(std::int32_t chapterId, int kind);
    void showDetailFubenMap(const std::shared_ptr<GameLogic::RaidChapterInfo>& chapter);
    void searchSweep(std::int32_t stageId, std::int32_t sweep = 0);
    void openDetail(const std::shared_ptr<GameLogic::RaidSectionInfo>& stage);
    void showMenuList(const std::vector<GameLogic::NormalRaidManager::Rows>& rows, std::int32_t progressChapter,
                      bool toggle);
    void showSelectedChapter(std::int32_t chapterId);
    void updateBox(bool on);
    // The role bar: filled from the player's base information (nothing for
    // none), and its mission button's red dot.
    void updatePlayer(const std::shared_ptr<GameLogic::Player>& player);
    void addMissionMark();
    // The campaign's layout after the base view's: the role bar at the
    // top-left of the visible stage (not on a tablet), the award box 20 to
    // the right of it, then the edge margins.
    void updateUI();
    void setEnable(bool on);
    void releaseView();

    // Tutorial steps on this screen: "1-1" to "1-10" point at a stage tile of
    // chapter 1's map, "战斗按钮" at the open detail panel's challenge button,
    // "剧情" shows the guide dialogue, "角色头像", "技能" and "任务按钮" point at
    // the role bar's head, skill button and mission button.
    void guideProcess(const std::string& subSeq, const std::string& tips);
    // What the running tutorial step points at (null when none).
    const std::shared_ptr<platform::DisplayObject>& guideTarget() const { return _guideTarget; }

    int curTabIdx = -1;
    std::int32_t curId = 0;
    std::shared_ptr<RaidDetailPanel> detailPanel;
    std::unique_ptr<RaidMapView> raidMapView;
    // The role bar (null without its art).
    std::shared_ptr<client::RoleBar> roleUI;
    bool isShowList() const { return isShowList_; }
    const std::shared_ptr<GameLogic::RaidChapterInfo>& currChapter() const { return _currChapter; }
    const std::shared_ptr<platform::DisplayObjectContainer>& menuContent() const { return menuContent_; }
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    const std::shared_ptr<zek::TouchButton>& awardBox() const { return awardBtn_; }

private:
    void onTabChange();
    void onPageChange();
    void closeDetail();
    void onMapTouch();
    void buildMenuRows(std::int32_t progressChapter, const std::vector<GameLogic::NormalRaidManager::Rows>& rows);

    std::shared_ptr<ChapterList> _chapterInfoList;
    std::shared_ptr<GameLogic::RaidChapterInfo> _currChapter;
    std::int32_t _currPage = 0;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<GameLogic::FlipPage> flipPage_;
    std::shared_ptr<zek::TouchButton> awardBtn_;
    std::shared_ptr<platform::MovieClip> awardBox_;
    std::shared_ptr<platform::DisplayObject> notifyMc_;
    double awardBaseY_ = 0;
    std::shared_ptr<platform::TextField> menuTitle_;
    std::shared_ptr<zek::TouchButton> menuBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> menuContent_;
    std::shared_ptr<platform::DisplayObject> scrollArea_, titleBg_;
    double rowHeight_ = 0;
    bool isShowList_ = false;
    struct Row {
        std::int32_t id;
        std::string name;
    };
    std::vector<Row> rows_;
    std::shared_ptr<platform::Sprite> _currMap;
    std::shared_ptr<platform::DisplayObject> _guideTarget;
    CampaignPorts ports_;
    bool released_ = false;
};

}  // namespace normalRaid
