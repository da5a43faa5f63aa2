#pragma once
// CardUpgradeView: the card workshop screen over "card_upgrade": the tab bar
// ("tablist": 0 level-up, 1 advance, 2 deflation, 3 resolve) over the three
// tab panels, the player's silver and gold ("coinTf", "goldTf") and the
// material navigation popup built on "tipsMc". A tutorial screen ("忍者学院").
#include <memory>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/BasicView.h"

namespace utils {
class CardMatLinkCfg;
}
namespace GameLogic {
class CardGetNaviPanel;
class TabList;
}  // namespace GameLogic

namespace cardUpgrade {

class CardAdvancedPanel;
class CardResolvePanel;
class CardUpgradePanel;
class CardUpgradeProxy;

class CardUpgradeView : public basic::BasicView, public guide::IGuideComponent {
    // The proxy the panels share, kept alive until they are gone (declared
    // first, so destroyed last).
    std::shared_ptr<basic::BasicProxy> keep_;

public:
    CardUpgradeView(std::shared_ptr<basic::BasicMediator> mediator,
                    std::shared_ptr<platform::DisplayObjectContainer> ui, CardUpgradeProxy& proxy);
    ~CardUpgradeView() override;

    void initialize() override;
    void showPanel(int page, int itemId);
    void updateBase();
    void openTips(const utils::CardMatLinkCfg& row);
    // Selects a tab as the tab bar does (runs the tab change).
    void selectTab(int tab);
    int currentTab() const;
    void releaseView();

    void guideProcess(const guide::GuideStep& data) override;
    // What a guide step of that kind points at, or nullptr when it is not
    // there (no picker yet, a disabled advance button, an unknown kind).
    std::shared_ptr<platform::DisplayObject> guideTarget(const std::string& subSeq) const;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    std::unique_ptr<CardUpgradePanel> upgradePanel;
    std::unique_ptr<CardAdvancedPanel> advancePanel;
    std::unique_ptr<CardResolvePanel> resolvePanel;
    std::unique_ptr<GameLogic::TabList> tabList;
    std::unique_ptr<GameLogic::CardGetNaviPanel> cardTipsPanel;

    // Closes the screen; a running tutorial then moves on and the town opens.
    void onCloseViewHandler() override;

private:
    void changeTab();
    void showDrama(const guide::GuideStep& data);
    void advance();

    CardUpgradeProxy& proxy_;
    int resolvePreselect_ = 0;
    std::string instanceName_ = "忍者学院";
    bool released_ = false;
};

}  // namespace cardUpgrade
