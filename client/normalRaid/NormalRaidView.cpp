/*
 * Builds the campaign screen from its art and keeps the pager, tabs, chapter menu, stage map and
 * stage detail in step. Choosing a chapter runs through the pager: a page number is a chapter id,
 * and a page change asks the server for that chapter's stages. The map is drawn separately, when
 * showDetailFubenMap is handed a chapter. curId remembers a chapter picked from the menu and
 * outranks the player's progress in later refreshes. Parts missing from the art are mostly
 * skipped, so most methods check their pointers before use.
 */
#include "client/normalRaid/NormalRaidView.h"

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/normalRaid/view/RaidDetailPanel.h"
#include "client/normalRaid/view/RaidMapView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace normalRaid {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Chapter ids count from 1 while the list counts from 0: id 3 gives element 2. Id 0, a negative
// id, an id past the end or a missing list gives null, which callers treat as no chapter.
std::shared_ptr<GameLogic::RaidChapterInfo> at(const std::shared_ptr<NormalRaidView::ChapterList>& list,
                                               std::int32_t chapterId) {
    if (!list || chapterId < 1 || static_cast<std::size_t>(chapterId) > list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(chapterId - 1)];
}

}  // namespace

NormalRaidView::NormalRaidView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui, CampaignPorts ports)
    : basic::BasicView(std::move(mediator), std::move(ui)), ports_(ports) {}

// Covers a view destroyed without an explicit release; releaseView does its work once, so calling
// both is harmless.
NormalRaidView::~NormalRaidView() { releaseView(); }

// Looks up each part of the art by name and wires its events to this view. The base class runs
// first, and without any art nothing further is built.
void NormalRaidView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    auto pick = picker();
    // The role bar, filled from the shared player.
    if (auto bar = art->getChild<platform::DisplayObjectContainer>("roleUI")) {
        roleUI = ports_.roleBars.make(bar);
        updatePlayer(utils::CommonUtils::GetPlayer());
    }
    // The chapter map.
    std::shared_ptr<platform::MovieClip> highlight = pick ? pick->getMovieClip("selraid_effect") : nullptr;
    raidMapView =
        std::make_unique<RaidMapView>(art->getChild<platform::DisplayObjectContainer>("raid_map"), highlight, stage());
    // Evaluated at each call, so the map follows a change of raidType without being rebuilt.
    raidMapView->eliteKind = [] {
        auto s = sharedData();
        return s && s->raidType == 1;
    };
    // The award box, 90 above its art position.
    awardBox_ = art->getChild<platform::MovieClip>("award_box");
    if (awardBox_) {
        // The art position is saved before the box is moved, because the shifted position below is
        // worked out from it.
        awardBaseY_ = awardBox_->y();
        notifyMc_ = awardBox_->getChildByName("notifyMc");
        if (notifyMc_) notifyMc_->setVisible(false);
        awardBtn_ = std::make_shared<zek::TouchButton>(awardBox_, nullptr, false);
        awardBox_->stop();
        // The handler reads _currChapter at the moment of the tap, so the module opens for the
        // chapter current then, which may be null before the list has come.
        awardBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            auto layer = std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer());
            Module::OpenModule(utils::ModuleDefined::FullStarModule,
                               com::makeRecord({{"layer", layer}, {"chapter", _currChapter}, {"star", 0}}));
            com::SoundPlayer::playBtnDakaiBaoxiang();
        });
        awardBox_->setY(awardBaseY_ - BOX_DISTANCE_Y);
        if (roleUI && roleUI->ui()) awardBox_->setX(roleUI->ui()->x());
    }
    // The chapter drop-down.
    if (auto menu = art->getChild<platform::DisplayObjectContainer>("menu_mc")) {
        menuTitle_ = menu->getChild<platform::TextField>("title");
        if (auto btn = menu->getChild<platform::DisplayObjectContainer>("selectBtn")) {
            menuBtn_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
            menuBtn_->addEventListener(platform::MouseEvent::CLICK,
                                       [](platform::Event&) { Module::SendNotification(NormalRaidProxy::CLICK_MENU); });
        }
        scrollArea_ = menu->getChildByName("scrollArea");
        titleBg_ = menu->getChildByName("titleBg");
        if (auto area = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scrollArea_)) {
            menuContent_ = area->getChild<platform::DisplayObjectContainer>("content");
            if (menuContent_) {
                // The row height is measured from the placeholder named pos, so it has to be read
                // before removeChildren empties the container.
                if (auto pos = menuContent_->getChildByName("pos")) rowHeight_ = pos->height();
                menuContent_->removeChildren();
            }
        }
        if (scrollArea_) scrollArea_->setVisible(false);
        if (titleBg_) titleBg_->setVisible(false);
    }
    // The page control stays hidden.
    flipPage_ = std::make_unique<GameLogic::FlipPage>();
    if (auto flip = art->getChild<platform::DisplayObjectContainer>("flipPage")) {
        flipPage_->setSkin(flip);
        flip->setVisible(false);
    }
    flipPage_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) { onPageChange(); });
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
}

void NormalRaidView::onCloseViewHandler() {
    Module::CloseModule(utils::ModuleDefined::NormalRaidModule);
    Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

// Returns early when the tab is already the current one, which also ends a nested call if setting
// the index back below raises the event again.
void NormalRaidView::onTabChange() {
    if (!tabs_ || tabs_->currIndex() == curTabIdx) return;
    utils::LoadingBar::show();
    GameLogic::ReqDupOpenStateCntPtl req(tabs_->currIndex() == 1 ? 1 : 0);
    GameLogic::SocketConnection::sendBin(req);
    // The elite stages open only after the third chapter: the tab goes back to normal.
    auto s = sharedData();
    // Progress chapter 3 or lower returns to tab 0, and so does missing shared data, which counts
    // as chapter 0. Progress chapter 4 keeps the elite tab.
    if ((s ? s->chapterId : 0) <= 3) tabs_->setCurrIndex(0);
    curTabIdx = tabs_->currIndex();
    // showDetailFubenMap skips a chapter that is already on the map. Forgetting it here lets the
    // same chapter be drawn again for the other kind of stages.
    if (raidMapView) raidMapView->chapterInfo.reset();
}

void NormalRaidView::showRaid(int type) {
    if (tabs_) tabs_->setCurrIndex(type);
}

// A chapter picked from the menu wins over the one passed in: with curId 2 and chapterId 5 the
// screen stays on chapter 2. With curId 0 it goes to chapter 5. The last two arguments are not
// used.
void NormalRaidView::updatePanel(std::shared_ptr<ChapterList> list, std::int32_t chapterId, std::int32_t,
                                 std::int32_t) {
    _chapterInfoList = std::move(list);
    std::int32_t page = 0;
    if (curId > 0) {
        _currChapter = at(_chapterInfoList, curId);
        page = curId;
    } else {
        _currChapter = at(_chapterInfoList, chapterId);
        page = _currChapter ? _currChapter->id : chapterId;
    }
    if (flipPage_) {
        // The list is stored and the page count set before the page itself, since onPageChange
        // looks the page up in the list.
        flipPage_->setTotalPage(_chapterInfoList ? static_cast<int>(_chapterInfoList->size()) : 0);
        flipPage_->setCurrPage(page);
    }
    if (auto s = sharedData()) s->currChapterIndex = -1;
}

// Turns the page into the current chapter and requests its stages for the selected tab. An unknown
// page leaves _currChapter null and sends no request.
void NormalRaidView::onPageChange() {
    const int page = flipPage_ ? flipPage_->currPage() : 0;
    _currChapter = at(_chapterInfoList, page);
    if (!_currChapter) {
        // The pager reports page 0 before the chapter list has come: there is
        // no chapter to show yet, and nothing is wrong.
        if (page <= 0)
            platform::logDebug("campaign: no chapter to show before the chapter list");
        else
            platform::logWarning("campaign: the server's chapter list has no chapter " + std::to_string(page));
        return;
    }
    _currPage = _currChapter->id;
    showChapterMap(_currChapter->id, tabs_ ? tabs_->currIndex() : 0);
}

void NormalRaidView::showChapterMap(std::int32_t chapterId, int kind) {
    utils::LoadingBar::show();
    GameLogic::ReqMysticalDupInfoPtl req(chapterId, kind);
    GameLogic::SocketConnection::sendBin(req);
}

void NormalRaidView::showDetailFubenMap(const std::shared_ptr<GameLogic::RaidChapterInfo>& chapter) {
    if (!chapter || !raidMapView) return;
    // Compares the objects, not their ids, so a new chapter object with the same id is still
    // drawn.
    if (raidMapView->chapterInfo && raidMapView->chapterInfo == chapter) return;
    if (menuTitle_) menuTitle_->setText(chapter->name);
    auto pick = picker();
    std::shared_ptr<platform::Sprite> map = pick ? pick->getSprite("raid_map_" + std::to_string(chapter->id)) : nullptr;
    if (!map) platform::logWarning("campaign: the art has no map for chapter " + std::to_string(chapter->id));
    // The old map drops its listener before the pointer is replaced; afterwards this view could no
    // longer reach it, and a tap on it would still call back here. It also prevents a second
    // listener if the picker hands out the same sprite again.
    if (_currMap) _currMap->removeEventListenersOf(this);
    _currMap = map;
    if (_currMap)
        _currMap->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                   [this](platform::Event&) { onMapTouch(); });
    raidMapView->resetMap();
    raidMapView->setMapInfo(map, chapter);
}

void NormalRaidView::onMapTouch() {
    if (isShowList_) Module::SendNotification(NormalRaidProxy::CLOSE_CHAPTER_SELECT);
}

// Searches the current chapter from its last stage to its first, so the last entry wins if an id
// occurs twice. The stage record itself is sent along, and an unknown id sends nothing.
void NormalRaidView::searchSweep(std::int32_t stageId, std::int32_t) {
    if (!_currChapter || !_currChapter->difficulty) return;
    const auto& stages = _currChapter->difficulty->sections;
    for (auto it = stages.rbegin(); it != stages.rend(); ++it) {
        if (*it && (*it)->id == stageId) {
            Module::SendNotification(ShareDataProxy::CONST_REQ_FIGHTERSWEEP, *it);
            return;
        }
    }
}

void NormalRaidView::openDetail(const std::shared_ptr<GameLogic::RaidSectionInfo>& stage) {
    // One panel at a time: a second tap is ignored until closeDetail has emptied detailPanel.
    if (!stage || detailPanel) return;
    if (raidMapView && raidMapView->scrollView && raidMapView->scrollView->isChange()) return;
    auto pick = picker();
    // The stage type chooses the art: type 0 takes raidnormal_mc, type 1 or higher takes
    // raidBoss_mc.
    auto art = pick ? pick->getSprite(stage->type > 0 ? "raidBoss_mc" : "raidnormal_mc") : nullptr;
    if (!art) {
        platform::logWarning("campaign: the art has no stage detail panel");
        return;
    }
    detailPanel = std::make_shared<RaidDetailPanel>(art, ports_.store, ports_.tutorial, [this] { closeDetail(); });
    if (auto* p = parent()) detailPanel->setParent(*p);
    detailPanel->setVisible(true);
    detailPanel->showPanel();
    detailPanel->updateRaid(stage);
    // The map must not scroll beneath the open panel; closeDetail enables it again.
    if (raidMapView && raidMapView->scrollView) raidMapView->scrollView->setEnable(false);
}

// Moving the pointer out first empties detailPanel at once, so a new detail can open before the
// old panel has been released.
void NormalRaidView::closeDetail() {
    if (raidMapView && raidMapView->scrollView) raidMapView->scrollView->setEnable(true);
    // The panel is released after its close handler has returned.
    auto panel = std::move(detailPanel);
    if (panel) panel->hide();
    // The posted task holds its own reference to the panel and none to the view, so the panel
    // lives until the task runs even if the view is gone by then.
    if (auto* loop = platform::EventLoop::currentOrNull())
        loop->post([panel] {
            if (panel) panel->release();
        });
}

// With toggle false the list keeps its open or closed state and is just refreshed. The rows are
// thrown away on each call and rebuilt only while the list is open, so a closed menu holds none.
void NormalRaidView::showMenuList(const std::vector<GameLogic::NormalRaidManager::Rows>& rows,
                                  std::int32_t progressChapter, bool toggle) {
    auto progress = at(_chapterInfoList, progressChapter);
    if (toggle) isShowList_ = !isShowList_;
    if (scrollArea_) scrollArea_->setVisible(isShowList_);
    if (titleBg_) titleBg_->setVisible(isShowList_);
    if (menuContent_) {
        for (int i = 0; i < menuContent_->numChildren(); ++i) menuContent_->getChildAt(i)->removeEventListenersOf(this);
        menuContent_->removeChildren();
    }
    rows_.clear();
    if (isShowList_) buildMenuRows(progress ? progress->id : progressChapter, rows);
}

// The index into rows is the chapter id, so the loop starts at 1. Chapters without a first stage
// or a name get no row.
void NormalRaidView::buildMenuRows(std::int32_t progressChapter,
                                   const std::vector<GameLogic::NormalRaidManager::Rows>& rows) {
    auto pick = picker();
    if (!pick || !menuContent_) return;
    int k = 0;
    for (std::size_t c = 1; c < rows.size(); ++c) {
        if (rows[c].empty() || !rows[c].front()) continue;
        const auto& first = *rows[c].front();
        if (first.chapterName.empty()) continue;
        auto row = pick->getSprite("selectBox");
        if (!row) return;
        auto tf = row->getChild<platform::TextField>("chapterTf");
        if (auto bg = row->getChild<platform::InteractiveObject>("chapterBg")) bg->setMouseEnabled(false);
        const auto id = static_cast<std::int32_t>(c);
        // With progress at chapter 3, chapters 1 to 3 are yellow and can be tapped, while chapter
        // 4 is white and ignores the mouse.
        const bool reachable = id <= progressChapter;
        if (tf) {
            tf->setText(first.chapterName);
            tf->setTextColor(reachable ? 0xFFFF00 : 0xFFFFFF);
            tf->setMouseEnabled(reachable);
        }
        // k counts the rows drawn, not the chapters, so a skipped chapter leaves no gap: if
        // chapter 3 is missing, chapter 4 sits two row heights below chapter 1.
        row->setY(row->y() + k * rowHeight_);
        ++k;
        rows_.push_back({id, first.chapterName});
        if (tf && reachable)
            tf->addEventListener(
                platform::MouseEvent::CLICK, platform::ListenerKey(this), [this, tf](platform::Event&) {
                    // The tapped text is matched by name against rows_ to find the id. Returning
                    // right after the notification matters, because a receiver may call
                    // showMenuList, which clears rows_ while this loop would still be walking it.
                    for (const auto& r : rows_)
                        if (r.name == tf->text()) {
                            Module::SendNotification(NormalRaidProxy::SHOW_ITEM, com::makeRecord({{"id", r.id}}));
                            return;
                        }
                });
        menuContent_->addChild(row);
    }
}

// Moves the pager to the chosen chapter and records it in curId, which updatePanel then prefers.
// The menu is hidden but its rows stay until the next showMenuList.
void NormalRaidView::showSelectedChapter(std::int32_t chapterId) {
    if (flipPage_) flipPage_->setCurrPage(chapterId);
    curId = chapterId;
    isShowList_ = false;
    if (scrollArea_) scrollArea_->setVisible(false);
    if (titleBg_) titleBg_->setVisible(false);
}

void NormalRaidView::updateBox(bool on) {
    if (notifyMc_) notifyMc_->setVisible(on);
}

void NormalRaidView::updatePlayer(const std::shared_ptr<GameLogic::Player>& player) {
    if (roleUI && player) roleUI->updatePlayer(player->baseInfo);
}

void NormalRaidView::addMissionMark() {
    if (roleUI) roleUI->showMissionState();
}

void NormalRaidView::updateUI() {
    if (roleUI && client::Const::CUR_VERSION_TYPE != GameLogic::DeviceType::DEVICE_IOS_IPAD)
        roleUI->update(getBoundRect());
    // Placed after the role bar's update, so the box follows wherever the bar ends up: a bar at x
    // 100 puts the box at 120.
    if (awardBox_ && roleUI && roleUI->ui()) awardBox_->setX(roleUI->ui()->x() + 20);
    basic::BasicView::updateUI();
}

void NormalRaidView::setEnable(bool on) {
    if (raidMapView) raidMapView->setEnable(on);
}

// Finds the display object that a tutorial step points at and frames it with a mask. A step that
// is unknown, or whose target is not on the screen, does nothing and leaves the previous
// _guideTarget in place.
void NormalRaidView::guideProcess(const std::string& step, const std::string& tips) {
    auto* layer = parent();
    if (!layer) return;
    if (step == "剧情") {
        // A dialogue over the dimmed screen; tapping it away moves the tutorial on.
        ports_.tutorial.showMask(layer, {std::nullopt, 0.5, 0, -1, tips});
        ports_.tutorial.showDialogue(tips);
        return;
    }
    std::shared_ptr<platform::DisplayObject> target;
    int effect = 0;
    bool stopScroll = false;
    if (step.rfind("1-", 0) == 0) {
        // Only on chapter 1's map: the touch area of the step's stage cell.
        int n = 0;
        try {
            // Text after the dash that does not begin with a number, or is too large for an int,
            // throws; such a step is ignored.
            n = std::stoi(step.substr(2));
        } catch (const std::exception&) {
            return;
        }
        if (n < 1 || n > 10 || !raidMapView || !raidMapView->chapterInfo || raidMapView->chapterInfo->id != 1 ||
            !raidMapView->currentMap())
            return;
        // Steps count from 1 and map cells from 0, so step 1-5 points at raid_cell_4. Step 1-3
        // normally points at raid_cell_2, but moves on to raid_cell_3 once stage 103 has been
        // passed.
        int cell = n - 1;
        if (n == 3) {
            auto s = sharedData();
            GameLogic::RaidProgress progress;
            if (s) progress = {s->chapterId, s->sectionId, s->eliteChapterId, s->eliteSectionId};
            if (ports_.store.isDupPassedByDupId(103, progress)) cell = 3;
        }
        auto c =
            raidMapView->currentMap()->getChild<platform::DisplayObjectContainer>("raid_cell_" + std::to_string(cell));
        target = c ? c->getChildByName("raid_mc") : nullptr;
        effect = 1;
        stopScroll = true;
    } else if (step == "战斗按钮") {
        // The challenge button exists only while a stage detail is open.
        if (!detailPanel || !detailPanel->challengeBtn) return;
        target = detailPanel->challengeBtn->skin;
    } else if (step == "角色头像") {
        if (!roleUI) return;
        target = roleUI->guidMc();
        if (roleUI->skillBtn()) roleUI->skillBtn()->cancelMouseInGuide(true);
        stopScroll = true;
    } else if (step == "技能") {
        if (!roleUI || !roleUI->skillBtn()) return;
        target = roleUI->skillBtn()->skin;
        stopScroll = true;
    } else if (step == "任务按钮") {
        if (!roleUI || !roleUI->missionBtn()) return;
        target = roleUI->missionBtn()->skin;
    } else {
        return;
    }
    if (!target) return;
    _guideTarget = target;
    // The mask is given the target's bounds as measured now, so the map must hold still or the
    // target would slide out of its frame.
    if (stopScroll && raidMapView && raidMapView->scrollView) raidMapView->scrollView->setEnable(false);
    // The challenge button lies on the stage detail, which already dims the
    // screen under itself: the guide's mask then only frames the button and
    // takes the touches, so that the screen is dimmed once.
    const double dim = step == "战斗按钮" ? 0.0 : 0.5;
    ports_.tutorial.showMask(layer, {target->getBounds(this), dim, 0, effect, tips});
}

// Takes the screen apart once; further calls return at once. The parts are released while the art
// still exists, and the base class, which the view shares with them, goes last.
void NormalRaidView::releaseView() {
    if (released_) return;
    released_ = true;
    if (detailPanel) detailPanel->release();
    detailPanel.reset();
    if (flipPage_) flipPage_->destroy();
    flipPage_.reset();
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    awardBtn_.reset();
    menuBtn_.reset();
    if (menuContent_) menuContent_->removeChildren();
    if (raidMapView) raidMapView->release();
    raidMapView.reset();
    if (roleUI) roleUI->release();
    roleUI.reset();
    _chapterInfoList.reset();
    _currChapter.reset();
    // The map's click listener captures this view, so it has to be removed before the view goes,
    // in case the sprite outlives it.
    if (_currMap) _currMap->removeEventListenersOf(this);
    _currMap.reset();
    _guideTarget.reset();
    basic::BasicView::release();
}

}  // namespace normalRaid
