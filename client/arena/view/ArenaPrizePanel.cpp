/*
 * Lays out the day prizes from top to bottom on each reply. updateDayPrize drops the old tiles,
 * stacks the blocks with a running y, fills the ranking and reach holders with new tiles and then
 * creates or refreshes the scroll view. tiles_ holds the clips and rows_ the objects that draw on
 * them; both grow together in tile and are emptied together in clearTiles. current_ and maxRank_
 * live from the constructor to release, and updateDayPrize uses current_ unchecked, so no reply
 * may be drawn after release.
 */
#include "client/arena/view/ArenaPrizePanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/arena/WorldBossAwardTile.h"
#include "client/arena/ArenaRules.h"
#include "client/arena/view/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"

namespace arena {

using utils::CommonUtils;

namespace {
constexpr int TEXT_NOW = 9100, TEXT_BEST = 9101, TEXT_PLACE = 9200, TEXT_REACH = 9201, TEXT_RANGE = 9202;
constexpr double kGap = 8;
}  // namespace

ArenaPrizePanel::ArenaPrizePanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art)
    : GameLogic::PopupView(clip), art_(art) {
    scroller_ = art::box(clip.get(), "scroller");
    content_ = art::box(scroller_.get(), "content_mc");
    paiming_ = art::box(content_.get(), "paimingMc");
    dabiao_ = art::box(content_.get(), "dabiaoMc");
    current_ = std::make_unique<GameLogic::WorldBossAwardTile>(art::box(content_.get(), "rank_mc"));
    maxRank_ = std::make_unique<GameLogic::NumberBitmapRanger>(
        art::box(art::box(content_.get(), "maxrank_mc").get(), "digits"));
}

ArenaPrizePanel::~ArenaPrizePanel() { clearTiles(); }

// Builds and records one reward row but does not attach it: the caller sets its y and adds it to a
// holder. If the symbol is missing it returns null and records nothing, so the caller leaves no
// gap. A prize without an award gives a row with an empty item list.
std::shared_ptr<platform::DisplayObjectContainer> ArenaPrizePanel::tile(const BillboardPrize& prize,
                                                                        const std::string& label) {
    std::shared_ptr<platform::DisplayObjectContainer> t = art_.createSprite("rankaward_tile");
    if (!t) return nullptr;
    auto row = std::make_unique<GameLogic::WorldBossAwardTile>(t);
    row->updateData(prize.award ? prize.award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{}, label);
    rows_.push_back(std::move(row));
    tiles_.push_back(t);
    return t;
}

void ArenaPrizePanel::updateDayPrize(const BillboardDayPrizeResp& reply, int myRank) {
    clearTiles();
    const auto* c = content_.get();
    double y = 0;
    // Puts a part at y and moves y on by its height and the gap. The first part, counted as 30,
    // sits at 0, the next at 38, and after its 60 the third sits at 106. A height of 0 means the
    // part's own measured height, and a missing part takes no room.
    const auto place = [&y](const std::shared_ptr<platform::DisplayObject>& d, double h) {
        if (!d) return;
        d->setY(y);
        y += (h > 0 ? h : d->height()) + kGap;
    };
    auto now = art::field(c, "contentTf");
    art::setHtml(now, CommonUtils::GetUiTipsText(TEXT_NOW, myRank));
    place(now, 30);
    auto current = art::box(c, "rank_mc");
    current_->updateData(reply.item1.award ? reply.item1.award->itemList()
                                           : std::vector<std::shared_ptr<GameLogic::Item>>{});
    place(current, 60);
    auto best = art::box(c, "maxrank_mc");
    art::setText(art::field(best.get(), "nameTf"), CommonUtils::GetUiTipsText(TEXT_BEST));
    if (maxRank_) maxRank_->setNumber(reply.maxRank);
    place(best, 36);
    auto rankText = art::field(c, "contentTf2");
    art::setHtml(rankText, CommonUtils::GetUiTipsText(9102) + CommonUtils::GetUiTipsText(9103) +
                               CommonUtils::GetUiTipsText(9104));
    // Measured, so the text has to be set before this call; a longer text pushes the ranking down.
    place(rankText, 0);
    std::vector<int> values;
    for (const auto& p : reply.paimingPrize) values.push_back(p.value);
    double rowY = 0;
    for (const auto& row : ArenaRules::rankingRows(values)) {
        // A negative entry is a tier the reply does not hold; it is skipped without using up
        // height.
        if (row.entry < 0) continue;
        const std::string label = row.from == row.to ? CommonUtils::GetUiTipsText(TEXT_PLACE) + std::to_string(row.to) +
                                                           CommonUtils::GetUiTipsText(TEXT_REACH)
                                                     : CommonUtils::GetUiTipsText(TEXT_RANGE, row.from, row.to);
        // Rows are placed in the holder's own coordinates, from 0. With tiles 50 high they sit at
        // 0, 54 and 108.
        if (auto t = tile(reply.paimingPrize[static_cast<std::size_t>(row.entry)], label)) {
            t->setY(rowY);
            rowY += t->height() + 4;
            if (paiming_) paiming_->addChild(t);
        }
    }
    // rowY carries a trailing 4 on top of the usual gap. With no tiles it is 0, and place falls
    // back to the holder's measured height.
    place(paiming_, rowY);
    place(art::field(c, "shenglueTf0"), 24);
    auto reachText = art::field(c, "contentTf3");
    art::setHtml(reachText, CommonUtils::GetUiTipsText(9105) + CommonUtils::GetUiTipsText(9106));
    place(reachText, 0);
    rowY = 0;
    auto ellipsis = art::field(dabiao_.get(), "shenglueTf1");
    for (int e : ArenaRules::reachRows(static_cast<int>(reply.prize.size()))) {
        // A negative row stands for the ellipsis, which is drawn only below a row already placed.
        // After three tiles 50 high it sits at 162 and the next tile at 190.
        if (e < 0) {
            if (ellipsis && rowY > 0) {
                ellipsis->setY(rowY);
                rowY += 28;
            }
            continue;
        }
        const auto& p = reply.prize[static_cast<std::size_t>(e)];
        if (auto t = tile(p, CommonUtils::GetUiTipsText(TEXT_REACH) + std::to_string(p.value))) {
            t->setY(rowY);
            rowY += t->height() + 4;
            if (dabiao_) dabiao_->addChild(t);
        }
    }
    place(dabiao_, rowY);
    // The content scrolls inside the scroller's mask area, from the top.
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    } else if (scroller_ && content_ && scroller_->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(scroller_, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
            scroll_->resetPos();
        } catch (const std::exception& e) {
            platform::logWarning(std::string("arena: the day prizes do not scroll: ") + e.what());
        }
    }
}

// The rows are disposed while their clips still exist, then the clips leave their holders. Calling
// it on empty lists does nothing, so close, release and the destructor may follow one another.
void ArenaPrizePanel::clearTiles() {
    for (auto& r : rows_) r->dispose();
    rows_.clear();
    for (auto& t : tiles_) basic::BasicView::removeFromParent(t.get());
    tiles_.clear();
}

// Closing drops the ranking and reach rows, so a panel shown again lacks them until the next
// updateDayPrize.
void ArenaPrizePanel::onClickClose(platform::Event& e) {
    clearTiles();
    GameLogic::PopupView::onClickClose(e);
}

// The scroll view goes first, since it works on the scroller and content that the base class is
// about to let go.
void ArenaPrizePanel::release() {
    scroll_.reset();
    clearTiles();
    if (maxRank_) maxRank_->destroy();
    maxRank_.reset();
    if (current_) current_->dispose();
    current_.reset();
    GameLogic::PopupView::release();
}

}  // namespace arena
