/*
 * Shows a ranking as rows inside a content container that scrolls. The constructor empties the
 * container and sets up the scroll view through scrollOf(); each updateTiles() then replaces the
 * rows with new ones from makeRow_ and has the scroll view update its area. Art without a usable
 * scroll area costs the scrolling, not the program: a warning is logged and scroll_ stays null.
 */
#include "client/OpActivity/view/RankList.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"

namespace OpActivity {

namespace art = GameLogic::art;

namespace {
constexpr double ROW_X = 3, ROW_Y = 3;
}

std::unique_ptr<zek::ScrollView> scrollOf(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                          const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                          const std::string& owner) {
    if (!area || !content || !area->getChildByName("maskArea")) {
        platform::logWarning(owner + ": its art has no scrolled list; the rows do not scroll");
        return nullptr;
    }
    // A failure in the scroll view's constructor becomes a warning and a null result, so callers
    // must test what they get.
    try {
        return std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage());
    } catch (const std::exception& e) {
        platform::logWarning(owner + ": the rows do not scroll: " + e.what());
        return nullptr;
    }
}

RankList::RankList(const std::shared_ptr<platform::DisplayObjectContainer>& area, MakeRow makeRow, std::string owner)
    : area_(area), content_(art::box(area.get(), "content")), makeRow_(std::move(makeRow)), owner_(std::move(owner)) {
    if (content_) content_->removeChildren();
    scroll_ = scrollOf(area_, content_, owner_);
}

RankList::~RankList() { destroy(); }

void RankList::updateTiles(const std::vector<opActivity::IncomeRank>& ranks) {
    // The rows must leave the container before rows_ is cleared, since that list is what
    // identifies them.
    if (content_)
        for (const auto& row : rows_) content_->removeChild(*row);
    rows_.clear();
    if (!content_ || !makeRow_) return;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        auto row = makeRow_();
        if (!row) {
            platform::logWarning(owner_ + ": its art has no ranking row; the ranking is not shown");
            // Stops at the first row that cannot be made; the scroll area is still updated below.
            break;
        }
        art::setText(art::field(row.get(), "rankTf"), std::to_string(i + 1));
        art::setText(art::field(row.get(), "nameTf"), ranks[i].name);
        art::setText(art::field(row.get(), "totalTf"), std::to_string(ranks[i].score));
        // With rows 40 high, the first three sit at y 3, 43 and 83.
        row->setPosition(ROW_X, ROW_Y + static_cast<double>(i) * row->height());
        content_->addChild(row);
        rows_.push_back(std::move(row));
    }
    if (scroll_) scroll_->updateViewArea();
}

// The destructor calls this too; by then rows_ is empty and scroll_ null if it has already run.
void RankList::destroy() {
    if (content_) content_->removeChildren();
    rows_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace OpActivity
