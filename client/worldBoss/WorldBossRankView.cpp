/*
 * Binds the rows found in the art to ranking tiles and fills them through fillRankRows, which the
 * main screen shares. Filling can be repeated, and the scroll area is measured again after each
 * one. After release no rows are left, so a further updateData has no effect.
 */
#include "client/worldBoss/WorldBossRankView.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/worldBoss/WorldBossView.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"

namespace worldBoss {

namespace art = GameLogic::art;

WorldBossRankView::WorldBossRankView(std::shared_ptr<platform::DisplayObjectContainer> ui)
    : GameLogic::PopupView(std::move(ui)) {
    auto area = art::box(panel_.get(), "rank_area");
    content_ = art::box(area.get(), "content_mc");
    // A row missing from the art is skipped and the later ones move up, so rows_ can be shorter
    // than ROWS.
    for (int i = 0; i < ROWS; ++i)
        if (auto row = art::box(content_.get(), "billboard_tile_" + std::to_string(i)))
            rows_.push_back(std::make_unique<GameLogic::BillboardTile>(row));
    if (area && content_) {
        // A scroller that can't be built costs only the scrolling; the rows still fill.
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("world boss: the ranking does not scroll: ") + e.what());
        }
    }
}

WorldBossRankView::~WorldBossRankView() { release(); }

void WorldBossRankView::updateData(const std::vector<WorldBossRankVo>& list) {
    fillRankRows(rows_, list, true);
    if (scroll_) scroll_->updateViewArea();
}

// The mediator calls it and the destructor calls it again, so the flag lets it run once. The tiles
// are destroyed while their art still hangs in content_.
void WorldBossRankView::release() {
    if (released_) return;
    released_ = true;
    for (auto& r : rows_)
        if (r) r->destroy();
    rows_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (content_) content_->removeChildren();
    content_.reset();
    GameLogic::PopupView::release();
}

}  // namespace worldBoss
