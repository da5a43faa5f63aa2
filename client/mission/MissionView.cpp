/*
 * Lays the task screen out over its art and fills it on demand. A tab change, from a tap or from
 * selectTab, ends in onTabChange, which shows either the main-line panel or the list. The list is
 * copied by updateMission and drawn by fillWindow, which also runs on each scroll move. Taps leave
 * through Actions, so the view itself sends nothing to the server. destroy ends all of this and
 * may run more than once.
 */
#include "client/mission/MissionView.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/guide/TutorialScreen.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/RowWindow.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/mission/view/MainLineMissionPanel.h"
#include "client/mission/view/MissionTile.h"
#include "client/ports/TutorialPort.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mission {

MissionView::MissionView(std::shared_ptr<basic::BasicMediator> mediator,
                         std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)) {}

// Covers a view dropped without an explicit destroy; after one, the flag makes this a no-op.
MissionView::~MissionView() { destroy(); }

void MissionView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    // Without art the members below stay null, which is why the other methods test them before
    // use.
    if (!a) return;
    tabs_ = std::make_unique<GameLogic::TabList>(a->getChild<platform::DisplayObjectContainer>("tablist"));
    // The watch expires when destroy revokes alive_, so a tab event that arrives late no longer
    // touches the view.
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this, alive = alive_.watch()](platform::Event&) {
        if (!alive.expired()) onTabChange();
    });
    MainLineMissionPanel::Handlers h;
    h.onGoto = [this](const utils::TaskVo& t, const TraceText& trace) {
        // The function is copied before the call because a go-to closes this screen. If the view
        // goes away meanwhile, actions_ goes with it, but the copy keeps running.
        if (const auto call = actions_.onGoto) call(t, trace, true);
    };
    h.onPrize = [this](const utils::TaskVo& t) {
        if (actions_.onClaim) actions_.onClaim(t, true);
    };
    h.onSlot = [this](const std::shared_ptr<GameLogic::Item>& item) {
        if (actions_.onSlot) actions_.onSlot(item);
    };
    mainLine_ = std::make_unique<MainLineMissionPanel>(a->getChild<platform::DisplayObjectContainer>("main_line"), h);
    area_ = a->getChild<platform::DisplayObjectContainer>("taskArea");
    content_ = area_ ? area_->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    if (!content_) platform::logWarning("tasks: the art has no taskArea/content_mc; the lists are not shown");
    if (content_ && area_->getChildByName("maskArea")) {
        // A scroll view that can't be built is logged and left null; the list is then drawn
        // without scrolling.
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area_, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
            // Registered under this view as the key, so that destroy can remove it with
            // removeEventListenersOf.
            scroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this), [this](platform::Event&) {
                if (!destroyed_) fillWindow(false);
            });
        } catch (const std::exception& e) {
            platform::logWarning(std::string("tasks: the list does not scroll: ") + e.what());
        }
    }
    if (area_) area_->setVisible(false);
}

void MissionView::showPanel(int tab) {
    setVisible(true);
    if (auto drag = ui() ? ui()->getChildByName("DragSp") : nullptr) {
        // Measured in the art's own space, so the offset r.x has to be taken off again. With a
        // visible width of 1000 and a frame 600 wide starting at -20, x becomes (1000 - 600) / 2 +
        // 20 = 220. The floor keeps whole points.
        const auto r = drag->getBounds(ui().get());
        ui()->setX(std::floor((visibleWidth() - r.width) / 2 - r.x));
        ui()->setY(std::floor((visibleHeight() - r.height) / 2 - r.y));
    }
    // No tab has index -1, so the selection that follows always counts as a change, even for the
    // tab shown last.
    curTabIndex_ = -1;
    selectTab(tab);
}

void MissionView::selectTab(int index) {
    if (tabs_ && !tabs_->tabArray.empty()) {
        // The tab list already stands on this tab, so the handler is called directly when the
        // view's own index differs, as it does after showPanel. Otherwise setCurrIndex changes the
        // tab and its event leads to onTabChange.
        if (tabs_->currIndex() == index && tabs_->currTab()) {
            if (curTabIndex_ != index) onTabChange();
            return;
        }
        tabs_->setCurrIndex(index);
    } else if (curTabIndex_ != index) {
        curTabIndex_ = index;
    }
}

void MissionView::onTabChange() {
    const int index = tabs_ ? tabs_->currIndex() : curTabIndex_;
    // Stops a repeated event for the same tab from reading the list and resetting its scroll
    // again.
    if (index == curTabIndex_) return;
    curTabIndex_ = index;
    const bool main = index == 0;
    if (mainLine_) mainLine_->setVisible(main);
    if (area_) area_->setVisible(!main);
    if (!main) updateMission();
}

// The dots follow the tab order. Counts of 1, 0 and 3 show dots 0 and 2 with "1" and "3", while
// dot 1 is hidden.
void MissionView::showNum(int mainNum, int branchNum, int dailyNum) {
    const int counts[] = {mainNum, branchNum, dailyNum};
    auto strip = ui() ? ui()->getChild<platform::DisplayObjectContainer>("tablist") : nullptr;
    for (int i = 0; i < 3; ++i) {
        auto dot = strip ? strip->getChild<platform::DisplayObjectContainer>("red_sp_" + std::to_string(i)) : nullptr;
        if (!dot) continue;
        dot->setVisible(counts[i] > 0);
        if (auto tf = dot->getChild<platform::TextField>("numTf")) tf->setText(std::to_string(counts[i]));
    }
}

void MissionView::updateInfo(std::shared_ptr<utils::TaskVo> task) {
    if (mainLine_) mainLine_->setVo(std::move(task));
}

void MissionView::resetMainLine() {
    if (mainLine_) mainLine_->resetPanel();
}

// The order matters: the scroll goes back to the top, the new tasks give the spacer its height,
// the rows are drawn, and only then does the scroll measure its area. Four tasks give 3 + 126 * 4
// = 507 points, an empty list 0.
void MissionView::updateMission() {
    if (!content_) return;
    if (scroll_) scroll_->resetPos();
    tasks_ = actions_.list ? actions_.list(curTabIndex_) : TaskList{};
    GameLogic::sizeSpacer(spacer_, *content_,
                          tasks_.empty() ? 0 : ROW_Y + ROW_PITCH * static_cast<double>(tasks_.size()));
    // Forced, because the window may cover the same row numbers while the tasks in them are new.
    fillWindow(true);
    if (scroll_) scroll_->updateViewArea();
}

void MissionView::fillWindow(bool force) {
    const auto [first, count] = GameLogic::rowsInWindow(scroll_.get(), ROW_Y, ROW_PITCH, tasks_.size());
    if (!force && first == first_ && count == shown_) return;
    // All tiles come off first, so those a smaller window no longer needs don't stay behind on the
    // list.
    for (auto& t : pool_) t->removeParent();
    first_ = first;
    shown_ = 0;
    // Tile k shows row first + k. With first = 5, tile 0 takes row 5 and sits at y = 3 + 126 * 5 =
    // 633.
    for (std::size_t k = 0; k < count; ++k) {
        if (k == pool_.size()) {
            auto clip = actions_.makeTile ? actions_.makeTile() : nullptr;
            // shown_ then stays below count, so the next scroll move doesn't pass for unchanged
            // and tries again.
            if (!clip) break;
            MissionTile::Handlers h;
            h.onGoto = [this](const utils::TaskVo& t, const TraceText& trace) {
                if (const auto call = actions_.onGoto) call(t, trace, false);
            };
            h.onReceive = [this](const utils::TaskVo& t) {
                if (actions_.onClaim) actions_.onClaim(t, false);
            };
            pool_.push_back(std::make_unique<MissionTile>(clip, h));
        }
        const std::size_t row = first + k;
        auto& tile = *pool_[k];
        tile.setVo(tasks_[row]);
        tile.ui()->setX(ROW_X);
        tile.ui()->setY(ROW_Y + ROW_PITCH * static_cast<double>(row));
        content_->addChild(tile.ui());
        ++shown_;
    }
}

// ---------------------------------------------------------------- the tutorial's steps

void MissionView::registerGuide() {
    // guideRegistered_ is handed over here and again in unregisterGuide, so both calls work on the
    // same flag.
    guide::registerTutorialScreen(actions_.tutorial, std::string(GUIDE_NAME), guideRegistered_,
                                  std::static_pointer_cast<const void>(shared_from_this()),
                                  [this](const guide::GuideStep& step) { guideProcess(step.subSeq, step.tips); });
}

void MissionView::unregisterGuide() { guide::unregisterTutorialScreen(std::string(GUIDE_NAME), guideRegistered_); }

void MissionView::mask(const std::shared_ptr<platform::DisplayObject>& target, const std::string& tips, int pointer) {
    auto* t = actions_.tutorial;
    auto* parentOfView = parent();
    // The mask is laid on the view's parent and its window is measured in that parent's space, so
    // a view that isn't on a layer shows none.
    if (!t || !parentOfView) return;
    client::TutorialMask m;
    if (target) m.window = target->getBounds(parentOfView);
    m.pointer = pointer;
    m.caption = tips;
    t->showMask(parentOfView, m);
}

// The step names are matched exactly: the go-to button, the reward button and the story. Other
// names do nothing.
void MissionView::guideProcess(const std::string& subSeq, const std::string& tips) {
    if (destroyed_ || !mainLine_) return;
    if (subSeq == "前往按钮") {
        mask(mainLine_->gotoBtn(), tips, 0);
    } else if (subSeq == "领取奖励") {
        mask(mainLine_->prizeBtn(), tips, 0);
    } else if (subSeq == "剧情") {
        if (actions_.tutorial) actions_.tutorial->showDialogue(tips);
        // A story step points at no button: no target leaves the window at its default, and the
        // pointer is -1.
        mask(nullptr, {}, -1);
    }
}

void MissionView::destroy() {
    if (destroyed_) return;
    // Set before anything is released, so a call back into destroy, a scroll move or a tutorial
    // step during the teardown returns at once.
    destroyed_ = true;
    alive_.revoke();
    unregisterGuide();
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    if (mainLine_) mainLine_->release();
    mainLine_.reset();
    for (auto& t : pool_) t->destory();
    pool_.clear();
    if (scroll_) {
        // The listener goes before the scroll view does, as it refers to this view.
        scroll_->removeEventListenersOf(this);
        scroll_->destroy();
    }
    scroll_.reset();
    tasks_.clear();
}

}  // namespace mission
