#pragma once
// LifeSoulView: the life-soul screen over "lifeSoul_ui": three tabs
// ("tablist": life cells, hunting, devouring), each panel made the first time
// its tab shows at "bgMC"; three team-slot tabs ("tablist2"); the coin and
// gold figures; the soul bag in pages of 16 slots ("slot_0".."slot_15", rows
// of 4) with a lock over each closed row ("unlock_0".."unlock_3"), the page
// control ("flipPage") and the sort button ("bagBtn"). Bag souls are carried
// by drag and drop to the life cells or made the devour panel's main soul;
// the view hosts the devour material chooser and the one-key devour popup.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "client/basic/BasicView.h"
#include "client/utils/FeatureCfg.h"

namespace platform {
class MovieClip;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace GameLogic {
class FlipPage;
class ItemLabel;
class TabList;
}  // namespace GameLogic

namespace zek {
class TouchButton;
}

namespace client {
class TutorialPort;
}

namespace lifeSoul {

class AKeyDevour;
class ChoosePanel;
class DevourPanel;
class LifePanel;
class LifeSoulProxy;
class SoulPanel;

class LifeSoulView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int TAB_LIFE = 0, TAB_SOUL = 1, TAB_DEVOUR = 2;

    LifeSoulView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                 LifeSoulProxy& proxy, client::TutorialPort* tutorial = nullptr);
    ~LifeSoulView() override;

    void initialize() override;

    // The operations of the mediator.
    void showPanel(const GameLogic::ItemPtr& item, int type);
    void updateBaseInfo();
    void FilePageMsg();
    void cellLifeInfo();
    void openLifeCellResuleInfo();
    void lifeSoulUpdate();
    void collectLifeSoulResult();
    void getLifeSoulResult();
    void pkgResult();
    void putCellRes();
    void devourRes();
    void openDevourChoosePanel();
    void closeDevourChoosePanel();
    void okDevourChoosePanel();
    void lifeCellOpenDevourPanel(const GameLogic::ItemPtr& soul);
    void openDevourPanel();
    void aKeySend(const std::vector<GameLogic::ItemPtr>& souls);
    void isSelected(int quality);
    void updateZhenwei();
    int zhenwei() const { return _bagTabIdx; }
    LifeSoulProxy& lifeSoulProxy() const { return proxy_; }
    void setEnable(bool able);
    void release();

    // The guide steps "收集命魂" (the hunt button) and "召唤按钮" (the summon button).
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    // The bag page fill and what it drew.
    void updateFilePage(int page);
    int curPage() const { return _curPage; }
    int tabIndex() const { return _tabIndex; }
    GameLogic::ItemPtr itemAt(int slot) const;
    GameLogic::ItemLabel* slotLabel(int slot) const;
    const std::shared_ptr<platform::DisplayObjectContainer>& lockAt(int row) const;
    int markedSlot() const { return _curLabel; }
    std::string pageText() const;
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    GameLogic::TabList* reelTabs() const { return reelTabs_.get(); }
    LifePanel* lifeMc() const { return lifeMc_.get(); }
    SoulPanel* soulMc() const { return soulMc_.get(); }
    DevourPanel* devourMc() const { return devourMc_.get(); }
    ChoosePanel* choosePanel() const { return choose_.get(); }
    AKeyDevour* aKeyPopup() const { return aKey_.get(); }
    const std::shared_ptr<zek::TouchButton>& sortButton() const { return bagBtn_; }

    // The player's presses: a tap on the lock of a page row, a bag slot
    // pressed, dragged and released.
    void tapLock(int row);
    void pressSlot(int slot);
    void dragMove();
    void releaseDrag();
    // The name of the drop target under a stage point ("" when none).
    std::string targetAt(double x, double y) const;
    // Closes the one-key popup (its close function).
    void closeAKey();

private:
    void onTabChange();
    void onReelTabChange();
    void drawReelTab(int i);
    std::shared_ptr<platform::DisplayObjectContainer> panelArt(const char* symbol);
    void markSlot(int slot);
    void unmark();
    void stopDrag();

    LifeSoulProxy& proxy_;
    client::TutorialPort* tutorial_;
    std::string instanceName_ = "命魂";
    int _tabIndex = 0, _bagTabIdx = 0, _curPage = 1;
    int _curLabel = -1;
    std::vector<utils::LifeSoulPackageOpenVo> soulCostVec;
    std::string lockStr;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 16> labels_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 4> locks_;
    std::unique_ptr<GameLogic::TabList> tabs_, reelTabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::shared_ptr<zek::TouchButton> bagBtn_;
    std::shared_ptr<platform::TextField> coinTf_, goldTf_;
    std::shared_ptr<platform::MovieClip> bg_;
    std::shared_ptr<platform::DisplayObject> dragBagArea_;
    std::unique_ptr<LifePanel> lifeMc_;
    std::unique_ptr<SoulPanel> soulMc_;
    std::unique_ptr<DevourPanel> devourMc_;
    std::unique_ptr<ChoosePanel> choose_;
    std::shared_ptr<AKeyDevour> aKey_;
    bool isPkgOpenBool = false;
    GameLogic::ItemPtr cellNeedUpgItem;
    // The drag.
    int pressed_ = -1;
    GameLogic::IconDrag drag_;
    bool released_ = false;
};

}  // namespace lifeSoul
