/*
 * Shows the stages of one chapter as tiles on a horizontally scrolling map and marks the furthest
 * open one with a highlight clip. setMapInfo gathers the tiles from the cells of the map art, then
 * updateChapterInfo binds them by position to the chapter's stages and finds curRaid, from which
 * the scroll position follows. curRaid only borrows a tile that raidTiles_ owns. resetMap takes
 * the map away but keeps the view usable for the next one, whereas release gives up the scroller
 * and the highlight too.
 */
#include "client/normalRaid/view/RaidMapView.h"

#include "client/basic/Module.h"
#include "client/normalRaid/view/RaidTile.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"

namespace normalRaid {

RaidMapView::RaidMapView(std::shared_ptr<platform::DisplayObjectContainer> mapArea,
                         std::shared_ptr<platform::MovieClip> highlight, platform::Stage* stage)
    : mapArea_(std::move(mapArea)), highlight_(std::move(highlight)) {
    if (highlight_) {
        highlight_->stop();
        highlight_->setBlendMode(platform::BlendMode::Add);
        // The clip is laid over a tile's icon, so it must not take the touches meant for the tile.
        highlight_->setMouseEnabled(false);
        highlight_->setMouseChildren(false);
    }
    if (!mapArea_) return;
    viewport_ = mapArea_->getChild<platform::DisplayObjectContainer>("raidMapArea");
    if (viewport_) {
        content_ = viewport_->getChild<platform::Sprite>("content_mc");
        areaWidth_ = viewport_->width();
        auto mask = viewport_->getChildByName("maskArea");
        if (content_ && mask) {
            // A scroller that cannot be built costs only the scrolling: scrollView stays null, and
            // its users test for that.
            try {
                scrollView = std::make_unique<zek::ScrollView>(viewport_, content_, stage,
                                                               zek::ScrollView::CONST_DIRCETION_HORIZONTAL, 0.8, false,
                                                               80, nullptr, mask, false);
            } catch (const std::exception& e) {
                platform::logWarning(std::string("campaign: the chapter map does not scroll: ") + e.what());
            }
        }
    }
    // Hidden until updateChapterInfo has a chapter to show.
    mapArea_->setVisible(false);
}

RaidMapView::~RaidMapView() { release(); }

void RaidMapView::setMapInfo(std::shared_ptr<platform::Sprite> map,
                             std::shared_ptr<GameLogic::RaidChapterInfo> chapter) {
    chapterInfo = std::move(chapter);
    raidTiles_.clear();
    if (map) {
        map_ = std::move(map);
        if (content_) content_->addChild(map_);
        // The child count is only an upper bound for the cell numbers, as the map may hold other
        // art. Missing numbers are skipped and the tiles close up: raid_cell_0 and raid_cell_2
        // become tiles 0 and 1.
        const int n = map_->numChildren();
        for (int i = 0; i < n; ++i) {
            auto cell = map_->getChild<platform::Sprite>("raid_cell_" + std::to_string(i));
            if (!cell) continue;
            auto tile = std::make_unique<RaidTile>();
            tile->setSkin(cell);
            // Tiles stay hidden until a stage is bound, so surplus cells of the map never show.
            tile->setVisible(false);
            raidTiles_.push_back(std::move(tile));
        }
    }
    // Has to run before the scroll position is worked out, since it sets curRaid.
    updateChapterInfo();
    double position = 0;
    if (curRaid && curRaid->skin()) {
        const auto& cell = *curRaid->skin();
        // Scrolls just far enough to bring the right edge of the current cell to that of the
        // viewport. With an area of 900, a cell of width 100 at x 1000 gives 900 - 1000 - 100 =
        // -200; one at x 700 already fits and leaves 0.
        if (cell.x() > areaWidth_ - cell.width()) position = areaWidth_ - cell.x() - cell.width();
    }
    if (scrollView) scrollView->setPosition(position);
    utils::Module::SendNotification(shareDataModule::ShareDataProxy::CHAPTER_MAP_DRAW);
}

// Binds tile n to stage n and stops at the shorter of the two lists. A chapter without difficulty
// data counts as having no stages.
void RaidMapView::updateChapterInfo() {
    if (!chapterInfo) return;
    if (mapArea_) mapArea_->setVisible(true);
    static const std::vector<std::shared_ptr<GameLogic::RaidSectionInfo>> none;
    const auto& stages = chapterInfo->difficulty ? chapterInfo->difficulty->sections : none;
    curRaid = nullptr;
    std::size_t lastOpen = 0;
    const bool elite = eliteKind && eliteKind();
    for (std::size_t n = 0; n < raidTiles_.size() && n < stages.size(); ++n) {
        auto& tile = raidTiles_[n];
        const auto& stage = stages[n];
        if (!stage) continue;
        tile->setVisible(true);
        // Writes the stage's number, counted from 1, into the shared record before the tile is
        // given it.
        stage->totalRaid = std::to_string(n + 1);
        tile->setVo(stage, elite);
        if (stage->open) {
            // Overwritten by each later open stage, so after the loop curRaid is the last open one
            // and lastOpen its number from 1.
            curRaid = tile.get();
            lastOpen = n + 1;
        }
        // A boss cell is drawn behind both neighbours.
        if (map_ && stage->type == 2 && tile->skin()) {
            auto& cell = *tile->skin();
            if (n > 0 && raidTiles_[n - 1]->skin()) {
                auto& prev = *raidTiles_[n - 1]->skin();
                // Swapping only when the boss lies above a neighbour means its index can only
                // fall, so the second swap cannot undo the first. A boss at 4 with its predecessor
                // at 3 ends at 3, below it.
                if (map_->getChildIndex(cell) > map_->getChildIndex(prev)) map_->swapChildren(cell, prev);
            }
            if (n + 1 < stages.size() && n + 1 < raidTiles_.size() && raidTiles_[n + 1]->skin()) {
                auto& next = *raidTiles_[n + 1]->skin();
                if (map_->getChildIndex(cell) > map_->getChildIndex(next)) map_->swapChildren(cell, next);
            }
        }
    }
    // The highlight marks a stage still to be played. Of 10 stages, with 7 open it sits on the
    // seventh; with all 10 open it sits on the tenth only while that has no stars.
    const bool place = curRaid && (lastOpen < stages.size() ||
                                   (lastOpen == stages.size() && curRaid->vo() && curRaid->vo()->star == 0));
    placeHighlight(place);
}

void RaidMapView::placeHighlight(bool on) {
    if (!highlight_) return;
    if (!on) {
        highlight_->stop();
        if (highlight_->parent()) highlight_->parent()->removeChild(*highlight_);
        return;
    }
    highlight_->play();
    if (curRaid && curRaid->iconMc) {
        curRaid->iconMc->addChild(highlight_);
        // The offset is relative to the icon, which is now the clip's parent.
        highlight_->setPosition(35, 35);
    }
}

void RaidMapView::resetMap() {
    // The highlight comes off first because it hangs on the icon of a tile that is about to be
    // destroyed.
    placeHighlight(false);
    for (auto it = raidTiles_.rbegin(); it != raidTiles_.rend(); ++it) (*it)->destroy();
    raidTiles_.clear();
    curRaid = nullptr;
    if (map_ && map_->parent()) map_->parent()->removeChild(*map_);
    map_.reset();
}

// Pauses or resumes scrolling and the highlight's animation; the tiles themselves are not touched.
void RaidMapView::setEnable(bool on) {
    if (scrollView) scrollView->setEnable(on);
    if (!highlight_) return;
    if (on)
        highlight_->play();
    else
        highlight_->stop();
}

// May run twice, as the destructor calls it too: everything it destroys is also cleared, so a
// second pass finds nothing left to do. The highlight is detached before the tiles go, as in
// resetMap.
void RaidMapView::release() {
    if (highlight_ && highlight_->parent()) highlight_->parent()->removeChild(*highlight_);
    highlight_.reset();
    for (auto& t : raidTiles_) t->destroy();
    raidTiles_.clear();
    curRaid = nullptr;
    if (map_ && map_->parent()) map_->parent()->removeChild(*map_);
    map_.reset();
    if (scrollView) scrollView->destroy();
    scrollView.reset();
    if (mapArea_) mapArea_->setVisible(false);
    chapterInfo.reset();
}

}  // namespace normalRaid
