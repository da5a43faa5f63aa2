/*
 * Moves the pieces of the popup's art into one scrolled content, then fills and stacks them on
 * every updateData. Table tiles travel between shown_ and pool_: returnRows empties the table,
 * updateData takes tiles from the pool before making new ones, and release disposes them all. The
 * stacking runs down the content through height_, so texts and rows have to be filled before they
 * are placed. The view can be filled, closed and filled again until release, after which
 * updateData does nothing.
 */
#include "client/worldBoss/WorldBossAwardView.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/utils/arena/WorldBossAwardTile.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

namespace worldBoss {

namespace art = GameLogic::art;
using GameLogic::WorldBossAwardTile;
using utils::CommonUtils;

namespace {

// An id that std::stoi can't read or that overflows an int becomes 0, and the entry stays in the
// list with its number.
std::vector<WorldBossAwardTile::Reward> rewardsOf(const std::vector<utils::AwardEntry>& list) {
    std::vector<WorldBossAwardTile::Reward> out;
    for (const auto& a : list) {
        WorldBossAwardTile::Reward r;
        try {
            r.id = std::stoi(a.id);
        } catch (const std::exception&) {
            r.id = 0;
        }
        r.num = a.num;
        out.push_back(r);
    }
    return out;
}

}  // namespace

WorldBossAwardView::WorldBossAwardView(std::shared_ptr<platform::DisplayObjectContainer> ui, WorldBossView::Maker make)
    : GameLogic::PopupView(std::move(ui)), make_(std::move(make)) {
    scroller_ = art::box(panel_.get(), "scroller");
    content_ = std::make_shared<platform::Sprite>();
    content_->setName("content");
    // The pieces move from the art into the scrolled content.
    for (const char* name : {"contentTf", "rank_mc", "contentTf2", "paimingMc", "kill_mc"})
        if (auto piece = panel_ ? panel_->getChildByName(name) : nullptr) {
            basic::BasicView::removeFromParent(piece.get());
            // Positions now count from the scroller instead of the panel, so its x is taken off: a
            // piece at 120 with the scroller at 50 goes to 70. Heights are left alone because
            // updateData sets them.
            piece->setX(piece->x() - (scroller_ ? scroller_->x() : 0));
            content_->addChild(piece);
        }
    if (scroller_) scroller_->addChild(content_);
    // The tiles look their art up in content_, so the move above has to come first.
    own_ = std::make_unique<WorldBossAwardTile>(art::box(content_.get(), "rank_mc"));
    kill_ = std::make_unique<WorldBossAwardTile>(art::box(content_.get(), "kill_mc"));
    paiming_ = art::box(content_.get(), "paimingMc");
    rows_ = utils::ConfigResManager::instance().getRankAwardCfg();
    if (scroller_) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(scroller_, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("world boss: the awards do not scroll: ") + e.what());
        }
    }
}

WorldBossAwardView::~WorldBossAwardView() { release(); }

// A row's ranking is the last place of its band, and the rows have to be in ascending order. With
// rankings 1, 3 and 10, place 2 gets the second row, place 10 the third, and 0 or 11 nullptr. The
// first row has none before it and matches only its exact ranking.
std::shared_ptr<utils::WorldBossRankAwardCfg> WorldBossAwardView::getMyAward(int place) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        if (place == rows_[i]->ranking) return rows_[i];
        if (i > 0 && rows_[i - 1] && place > rows_[i - 1]->ranking && place <= rows_[i]->ranking) return rows_[i];
    }
    return nullptr;
}

void WorldBossAwardView::updateData(int myRank, int bossId) {
    if (released_) return;
    if (scroll_) scroll_->resetPos();
    // The tiles shown by the previous call go back first, so a refill reuses them instead of
    // adding a second table.
    returnRows();
    // The own band.
    auto contentTf = art::field(content_.get(), "contentTf");
    const auto mine = getMyAward(myRank);
    std::vector<WorldBossAwardTile::Reward> ownRewards;
    if (mine) {
        ownRewards = rewardsOf(mine->awards);
        own_->updateData(&ownRewards, "");
        // The band's name is escaped because it goes into a field that reads HTML.
        art::setHtml(contentTf, CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(TEXT_MINE),
                                                         {GameLogic::mathext::escapeHtml(mine->rank)}));
    } else {
        art::setHtml(contentTf, CommonUtils::GetUiTipsText(TEXT_NONE));
    }
    // The table: a row per band, from the pool first.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        std::unique_ptr<WorldBossAwardTile> tile;
        if (!pool_.empty()) {
            tile = std::move(pool_.back());
            pool_.pop_back();
        } else {
            auto sprite = make_ ? make_("rankaward_tile") : nullptr;
            if (!sprite) {
                platform::logWarning("world boss: the art has no rankaward_tile; the award table is empty");
                // Without the symbol no further tile can be made, so the loop ends; rows already
                // placed from the pool stay.
                break;
            }
            tile = std::make_unique<WorldBossAwardTile>(sprite);
        }
        const auto rewards = rewardsOf(rows_[i]->awards);
        tile->updateData(&rewards, GameLogic::mathext::escapeHtml(rows_[i]->rank));
        tile->ui()->setX(ROW_X);
        // The third row (i = 2) lies at 3 + 33 * 2 = 69.
        tile->ui()->setY(ROW_Y + ROW_STEP * static_cast<double>(i));
        if (paiming_) paiming_->addChild(tile->ui());
        shown_.push_back(std::move(tile));
    }
    // The kill award of the boss.
    const auto killRow = utils::ConfigResManager::instance().getWorldBossKillCfg(bossId);
    const std::string killName = CommonUtils::GetUiTipsText(9004) + CommonUtils::GetUiTipsText(9005);
    if (killRow) {
        const auto rewards = rewardsOf(killRow->awards);
        kill_->updateData(&rewards, killName);
    } else {
        kill_->updateData(nullptr, killName);
    }
    // The layout, from the top.
    height_ = 0;
    // Puts a piece at the current height and moves the height down by h, or by the piece's own
    // height when h is negative. A null piece takes no room. With a text 40 high and an own row 33
    // high, the next heading starts at 40 + 33 + 10 = 83.
    const auto place = [this](const std::shared_ptr<platform::DisplayObject>& d, double h) {
        if (!d) return;
        d->setY(height_);
        height_ += h >= 0 ? h : d->height();
    };
    place(contentTf, -1);
    auto ownUi = own_->ui();
    // No band and a band without rewards end the same way: the own row is hidden and leaves no
    // gap.
    if (!ownRewards.empty()) {
        art::show(ownUi, true);
        place(ownUi, -1);
        height_ += OWN_GAP;
    } else {
        art::show(ownUi, false);
    }
    auto heading = art::field(content_.get(), "contentTf2");
    art::setHtml(heading, CommonUtils::GetUiTipsText(9001) + CommonUtils::GetUiTipsText(9002) +
                              CommonUtils::GetUiTipsText(9003));
    place(heading, -1);
    // The table's height is computed from its rows: five rows take 3 + 33 * 5 = 168, an empty
    // table 0.
    place(paiming_, shown_.empty() ? 0 : ROW_Y + ROW_STEP * static_cast<double>(shown_.size()));
    place(kill_->ui(), -1);
    content_->setX(-SHIFT_LEFT);
    content_->setCacheAsBitmap(true);
    if (scroll_) {
        // The scroller measures again only now, when the new heights are set.
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
}

void WorldBossAwardView::returnRows() {
    for (auto& t : shown_) {
        if (t->ui()) basic::BasicView::removeFromParent(t->ui().get());
        pool_.push_back(std::move(t));
    }
    // The loop leaves moved-from null pointers in shown_, which have to go before the next fill.
    shown_.clear();
}

// Undoes the shift and the bitmap cache that updateData set; the next updateData sets both again.
void WorldBossAwardView::onClickClose(platform::Event& e) {
    GameLogic::PopupView::onClickClose(e);
    height_ = 0;
    if (content_) {
        content_->setX(0);
        content_->setCacheAsBitmap(false);
    }
    returnRows();
}

void WorldBossAwardView::release() {
    if (released_) return;
    released_ = true;
    GameLogic::PopupView::release();
    // Brings the shown tiles into pool_, so that the one loop below disposes every table tile.
    returnRows();
    for (auto& t : pool_) {
        if (t->ui()) basic::BasicView::removeFromParent(t->ui().get());
        t->dispose();
    }
    pool_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (content_) content_->removeChildren();
    if (own_) own_->dispose();
    if (kill_) kill_->dispose();
    own_.reset();
    kill_.reset();
    rows_.clear();
    if (paiming_) paiming_->removeChildren();
    paiming_.reset();
}

}  // namespace worldBoss
