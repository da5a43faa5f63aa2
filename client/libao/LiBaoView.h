#pragma once
// LiBaoView: the gift-pack window over "libao_loginUI": the title clip
// "titileMc" (4 frames), the text line "textMc"/"textTf", the four tabs
// "tab_0".."tab_3" with the badges "red_sp_0".."red_sp_2" inside the scrolled
// "tabScrollMc"/"contentMc", and the three panels: the calendar on
// "awardArea", the online prizes on "onlinePanel" and the level prizes or VIP
// packs on "levelPanel".
//
//   tab  content          title  text line  badge
//   0    sign-in          1      shown      red_sp_0: days in state 1
//   1    online prizes    3      shown      red_sp_2: prizes that can be claimed
//   2    VIP packs        4      hidden     -
//   3    level prizes     2      hidden     red_sp_1: prizes that can be claimed
#include <functional>
#include <memory>

#include "client/basic/BasicView.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace GameLogic {
class TabList;
}

namespace shareDataModule {
class ShareDataProxy;
}

namespace libao {

class LiBaoLoginView;
class LibaoOnlinePanel;
class LiBaoLevelPrizePanel;

class LiBaoView : public basic::BasicView {
public:
    using SharedState = std::function<std::shared_ptr<shareDataModule::ShareDataProxy>()>;
    static constexpr int NO_ONLINE_WARNING = 3901;
    static constexpr int NO_LEVEL_WARNING = 3900;

    LiBaoView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
              SharedState shared);
    ~LiBaoView() override;

    void initialize() override;
    void showSigninNum(int n);
    void showLevelNum(int n);
    void showOnlineNum(int n);
    // Releases the panels, the tab strip and its scroll view (the base view
    // goes with the mediator's removal).
    void release();

    LiBaoLoginView* loginPanel() const { return loginPanel_.get(); }
    LibaoOnlinePanel* onlinePrizePanel() const { return onlinePanel_.get(); }
    LiBaoLevelPrizePanel* levelPrizePanel() const { return levelPanel_.get(); }
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    const std::shared_ptr<platform::TextField>& textTf() const { return textTf_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ctextCt() const { return textLine_; }
    const std::shared_ptr<platform::MovieClip>& title() const { return title_; }
    // The shown content: 0 calendar, 1 online, 2 level/VIP.
    int shown() const { return shown_; }

private:
    void onTabChange();
    void hideShown();
    void showBadge(int index, int n);
    void select(int tab);

    SharedState shared_;
    std::shared_ptr<platform::MovieClip> title_;
    std::shared_ptr<platform::DisplayObjectContainer> textLine_, tabContent_;
    std::shared_ptr<platform::TextField> textTf_;
    std::unique_ptr<LiBaoLoginView> loginPanel_;
    std::unique_ptr<LibaoOnlinePanel> onlinePanel_;
    std::unique_ptr<LiBaoLevelPrizePanel> levelPanel_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<zek::ScrollView> tabScroll_;
    platform::ListenerId tabId_ = 0;
    int shown_ = 0;
    bool released_ = false;
};

}  // namespace libao
