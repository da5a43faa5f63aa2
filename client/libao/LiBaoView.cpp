/*
 * Runs the gift-pack window: initialize() finds the art's parts and builds the panels and the tab
 * strip, and onTabChange() then swaps panels as the tab index changes. shown_ names the panel on
 * show and is what hideShown() goes by, so it is updated only after the old panel has been hidden.
 * The VIP packs and the level prizes share one panel. The online and level-prize tabs can be
 * refused with a warning, and select() then goes back through the same handler.
 */
#include "client/libao/LiBaoView.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/load/LoadPicker.h"
#include "client/libao/view/LiBaoLevelPrizePanel.h"
#include "client/libao/view/LiBaoLoginView.h"
#include "client/libao/view/LibaoOnlinePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace libao {

namespace {

// These are panels, not tabs: tabs 2 and 3 both count as SHOWN_LEVEL.
enum Shown { SHOWN_CALENDAR = 0, SHOWN_ONLINE = 1, SHOWN_LEVEL = 2 };

}  // namespace

LiBaoView::LiBaoView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared)
    : basic::BasicView(std::move(mediator), std::move(art)), shared_(std::move(shared)) {}

LiBaoView::~LiBaoView() = default;  // the panels release themselves

void LiBaoView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    title_ = art->getChild<platform::MovieClip>("titileMc");
    if (title_) title_->gotoAndStop(1);
    textLine_ = art->getChild<platform::DisplayObjectContainer>("textMc");
    textTf_ = textLine_ ? textLine_->getChild<platform::TextField>("textTf") : nullptr;
    auto pick = picker();
    // Wraps a sprite name in a function the panel can call later. The picker and the name are
    // captured by value, since the locals are gone by then. Without a picker it yields null.
    auto symbol = [pick](std::string_view name) {
        return [pick, n = std::string(name)]() -> std::shared_ptr<platform::DisplayObjectContainer> {
            return pick ? pick->getSprite(n) : nullptr;
        };
    };
    loginPanel_ = std::make_unique<LiBaoLoginView>(art->getChild<platform::DisplayObjectContainer>("awardArea"),
                                                   shared_, textTf_);
    onlinePanel_ = std::make_unique<LibaoOnlinePanel>(art->getChild<platform::DisplayObjectContainer>("onlinePanel"),
                                                      shared_, symbol("Item_OnlinePrize"), textTf_, textLine_, run());
    levelPanel_ = std::make_unique<LiBaoLevelPrizePanel>(art->getChild<platform::DisplayObjectContainer>("levelPanel"),
                                                         shared_, symbol("Item_LevePrize"));
    if (auto a = art->getChildByName("onlinePanel")) a->setVisible(false);
    if (auto a = art->getChildByName("levelPanel")) a->setVisible(false);
    if (auto strip = art->getChild<platform::DisplayObjectContainer>("tabScrollMc")) {
        tabContent_ = strip->getChild<platform::DisplayObjectContainer>("contentMc");
        if (tabContent_) {
            // Caught so that art lacking a viewport costs the scrolling and not the whole window.
            try {
                tabScroll_ = std::make_unique<zek::ScrollView>(strip, tabContent_, GameLogic::LayerManager::stage());
            } catch (const std::invalid_argument&) {
                platform::logWarning("gift packs: the tab strip has no viewport; it does not scroll");
            }
        }
    }
    if (!tabContent_) platform::logWarning("gift packs: the art has no tabScrollMc/contentMc; no tab is shown");
    tabs_ = std::make_unique<GameLogic::TabList>(tabContent_);
    tabs_->init();
    // Selected before the listener is added, so onTabChange() does not run while the window is
    // still being set up.
    tabs_->setCurrIndex(0);
    tabId_ = tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
    shown_ = SHOWN_CALENDAR;
    for (int i = 0; i < 3; ++i) showBadge(i, 0);
}

void LiBaoView::showBadge(int index, int n) {
    auto badge = tabContent_
                     ? tabContent_->getChild<platform::DisplayObjectContainer>("red_sp_" + std::to_string(index))
                     : nullptr;
    if (!badge) return;
    badge->setVisible(n > 0);
    // The badge takes no mouse input, so it does not catch a tap meant for the tab.
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    if (auto tf = badge->getChild<platform::TextField>("numTf")) tf->setText(std::to_string(n));
}

// Badge indexes are not tab indexes: level prizes are tab 3 but badge 1.
void LiBaoView::showSigninNum(int n) { showBadge(0, n); }
void LiBaoView::showLevelNum(int n) { showBadge(1, n); }
void LiBaoView::showOnlineNum(int n) { showBadge(2, n); }

void LiBaoView::hideShown() {
    switch (shown_) {
    case SHOWN_CALENDAR:
        if (loginPanel_) loginPanel_->setVisible(false);
        break;
    case SHOWN_ONLINE:
        if (onlinePanel_) onlinePanel_->setVisible(false);
        break;
    // Covers SHOWN_LEVEL, for the VIP packs as well as the level prizes.
    default:
        if (levelPanel_) levelPanel_->setVisible(false);
        break;
    }
}

void LiBaoView::select(int tab) {
    if (tabs_) tabs_->setCurrIndex(tab);  // runs the tab handler again
}

void LiBaoView::onTabChange() {
    if (!tabs_) return;
    const int tab = tabs_->currIndex();
    // Looked up on each tab change, so the checks below see the current lists; s may be null.
    auto s = shared_ ? shared_() : nullptr;
    const auto setTitle = [this](int frame) {
        if (title_) title_->gotoAndStop(frame);
    };
    const auto textLine = [this](bool on) {
        if (textLine_) textLine_->setVisible(on);
    };
    switch (tab) {
    case 0:
        hideShown();
        if (loginPanel_) {
            loginPanel_->setVisible(true);
            loginPanel_->updateDataInfo();
        }
        shown_ = SHOWN_CALENDAR;
        textLine(true);
        setTitle(1);
        break;
    case 1: {
        const auto online = s ? s->libaoOnlineStatePtl : nullptr;
        // Nothing has been hidden yet, so a refused tab leaves the old panel in place. Coming from
        // the calendar, select(0) runs this handler again for tab 0, and the return keeps the
        // outer call from switching to the online panel afterwards.
        if (!online || online->prize.empty()) {
            GameLogic::mathext::openWarning(NO_ONLINE_WARNING);
            if (shown_ == SHOWN_CALENDAR)
                select(0);
            else if (shown_ == SHOWN_LEVEL)
                select(3);
            return;
        }
        hideShown();
        if (onlinePanel_) onlinePanel_->setVisible(true);
        shown_ = SHOWN_ONLINE;
        textLine(true);
        setTitle(3);
        break;
    }
    case 2:
        hideShown();
        if (onlinePanel_) onlinePanel_->setVisible(false);
        shown_ = SHOWN_LEVEL;
        textLine(false);
        setTitle(4);
        // The panel is shared with tab 3, so it is told to show the VIP packs each time this tab
        // opens.
        if (levelPanel_) {
            levelPanel_->setVisible(true);
            levelPanel_->updateVipView();
        }
        break;
    case 3:
        // Only a list that is present and empty is refused here. A missing one lets the tab open,
        // unlike tab 1, where both cases are refused.
        if (s && s->levelPrizeInfo && s->levelPrizeInfo->prize.empty()) {
            GameLogic::mathext::openWarning(NO_LEVEL_WARNING);
            if (shown_ == SHOWN_CALENDAR)
                select(0);
            else if (shown_ == SHOWN_ONLINE)
                select(1);
            return;
        }
        hideShown();
        if (levelPanel_) levelPanel_->setVisible(true);
        shown_ = SHOWN_LEVEL;
        textLine(false);
        setTitle(2);
        break;
    default: break;
    }
}

void LiBaoView::release() {
    // Keeps a second call from removing the listener and destroying the tabs again.
    if (released_) return;
    released_ = true;
    if (loginPanel_) loginPanel_->release();
    if (levelPanel_) levelPanel_->destroy();
    if (onlinePanel_) onlinePanel_->release();
    if (tabs_) {
        // The listener holds a bare this, so it goes before the tab list is destroyed.
        tabs_->removeEventListener(tabId_);
        tabs_->destroy();
    }
    if (tabScroll_) tabScroll_->destroy();
}

}  // namespace libao
