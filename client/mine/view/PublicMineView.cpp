/*
 * Shows the public rooms one page at a time on a fixed set of tiles. updateMinesInfo keeps the
 * rooms and sets up the page control, whose page change event leads to onPageChanged, which loads
 * the room's slots into the tiles. Pages count from 1 and rooms from 0, so page_ - 1 is the room
 * index throughout. Without a page control the view stays on its first page.
 */
#include "client/mine/view/PublicMineView.h"

#include <algorithm>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace mine {

namespace art = GameLogic::art;

PublicMineView::PublicMineView(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<MineViewer()> viewer,
                               std::function<void(const MineVoPtr&)> pressed)
    : ui_(std::move(ui)) {
    if (!ui_) return;
    for (int i = 0; i < MAX_TILES; ++i) {
        auto clip = art::box(ui_.get(), "mine_tile_" + std::to_string(i));
        // A clip missing from the art leaves a null entry, so every loop over tiles_ has to test
        // for it.
        if (!clip) continue;
        tiles_[static_cast<std::size_t>(i)] = std::make_unique<MineTile>(clip, i, viewer, [pressed](MineTile& t) {
            // A tile that has no record yet does nothing.
            if (t.vo() && pressed) pressed(t.vo());
        });
    }
    if (auto skin = art::box(ui_.get(), "flipPage")) {
        flip_ = std::make_unique<GameLogic::FlipPage>();
        flip_->setSkin(skin);
        flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, platform::ListenerKey(this),
                                [this](platform::Event&) { onPageChanged(); });
        flip_->setTotalPage(1);
        flip_->setCurrPage(page_);
    }
}

PublicMineView::~PublicMineView() { release(); }

void PublicMineView::updateMinesInfo(const std::vector<MineRoomVoPtr>& rooms) {
    rooms_ = rooms;
    if (!flip_) {
        onPageChanged();
        return;
    }
    // The page is then clamped to the new total: page 4 with 2 rooms becomes 2. With no rooms the
    // upper bound is still 1, which keeps the clamp range valid.
    flip_->setTotalPage(static_cast<int>(rooms_.size()));
    // Keeps the page shown so far (a page beyond the rooms that came shows the last one).
    flip_->setCurrPage(std::clamp(page_, 1, std::max(1, static_cast<int>(rooms_.size()))));
}

void PublicMineView::onPageChanged() {
    if (flip_) page_ = flip_->currPage();
    const std::size_t room = static_cast<std::size_t>(std::max(0, page_ - 1));
    // Null when the page has no room or the room pointer is null; all tiles are then cleared and
    // hidden. Page 3 reads rooms_[2].
    const std::vector<MineVoPtr>* slots = room < rooms_.size() && rooms_[room] ? &rooms_[room]->miners : nullptr;
    for (int i = 0; i < MAX_TILES; ++i) {
        auto& t = tiles_[static_cast<std::size_t>(i)];
        if (!t) continue;
        // A room with fewer slots leaves the rest of its tiles empty of records.
        const bool has = slots && static_cast<std::size_t>(i) < slots->size();
        // Passing null drops the record of the room shown before, so a click cannot report a slot
        // from another page.
        t->setVo(has ? (*slots)[static_cast<std::size_t>(i)] : nullptr);
        art::show(t->clip(), has);
    }
    if (flip_) art::setText(flip_->pageTf, utils::CommonUtils::GetUiTipsText(TEXT_PAGE, page_));
}

void PublicMineView::updateTime(int slotIndex, int roomIndex, double seconds) {
    // Only the room on screen has tiles, so times for other rooms are ignored: with page 2 shown,
    // just roomIndex 1 passes. Negative seconds and slots outside 0 to 9 are ignored as well.
    if (seconds < 0 || roomIndex != page_ - 1 || slotIndex < 0 || slotIndex >= MAX_TILES) return;
    if (auto& t = tiles_[static_cast<std::size_t>(slotIndex)]) t->updateTime(seconds);
}

// Can run twice, first by a caller and then from the destructor, since each pointer is tested
// before use and reset afterwards.
void PublicMineView::release() {
    for (auto& t : tiles_)
        if (t) t->destroy();
    for (auto& t : tiles_) t.reset();
    if (flip_) {
        // The page listener captures this, so it is removed before the control is destroyed.
        flip_->removeEventListenersOf(this);
        flip_->destroy();
    }
    flip_.reset();
    if (ui_) {
        if (auto* p = ui_->parent()) p->removeChild(*ui_);
    }
    ui_.reset();
    rooms_.clear();
}

}  // namespace mine
