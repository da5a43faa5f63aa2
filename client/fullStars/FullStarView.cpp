/*
 * Lays out the star-prize ladder from marks in the art, fills its rows and scrolls to the first
 * rung that can be claimed. drawAllData() draws nothing unless initialize() has found the list's
 * content. It builds the rows on first use and then only refills them while the ladder keeps its
 * length. The scroll view is made after the rows, and destroy() takes rows, pop-in and scroll view
 * down once.
 */
#include "client/fullStars/FullStarView.h"

#include <exception>

#include "client/GameLogic/utils/animate/Effects.h"
#include "client/fullStars/view/ProgressBoxTile.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace fullStars {

FullStarView::FullStarView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

FullStarView::~FullStarView() { destroy(); }

void FullStarView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    progressTf_ = art->getChild<platform::TextField>("progressTf");
    area_ = art->getChild<platform::DisplayObjectContainer>("BoxArea");
    content_ = area_ ? area_->getChild<platform::Sprite>("content_mc") : nullptr;
    if (!content_) {
        platform::logWarning("full stars: the art has no BoxArea with content_mc; the ladder is not listed");
        return;
    }
    // The marks only lend their positions: box_0 gives the first row's place, box_1 the distance
    // to the next. With marks at y 10 and y 74 the step is 64, and row 3 lands at 10 + 3 * 64 =
    // 202. Both are removed so that they do not show beneath the rows.
    auto first = content_->getChildByName("box_0");
    auto second = content_->getChildByName("box_1");
    if (first) {
        x0_ = first->x();
        y0_ = first->y();
        content_->removeChild(*first);
    }
    if (second) {
        step_ = second->y() - y0_;
        content_->removeChild(*second);
    }
}

// A failure leaves scroll_ null: the ladder stays drawn but fixed, and the next drawAllData()
// tries again.
void FullStarView::attachScroll() {
    if (scroll_ || !area_ || !content_) return;
    try {
        scroll_ =
            std::make_unique<zek::ScrollView>(area_, content_, stage(), zek::ScrollView::CONST_DIRCETION_VERTICAL,
                                              FRICTION, false, 0, nullptr, zek::ScrollView::ScrollRectSource{}, false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("full stars: the ladder does not scroll: ") + e.what());
    }
}

void FullStarView::drawAllData(const std::vector<GameLogic::StarPrize>& prizes, int myStar) {
    if (!content_) return;
    // Rows are made once; a later ladder of another length is laid out anew
    // so that every rung has its row.
    if (!rows_.empty() && rows_.size() != prizes.size()) {
        for (auto& row : rows_) row->destroy();
        rows_.clear();
    }
    if (rows_.empty()) {
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            auto sprite = art().createSprite("bxPrizeItem");
            if (!sprite) {
                platform::logWarning("full stars: the art has no bxPrizeItem; the ladder is not listed");
                break;
            }
            sprite->setPosition(x0_, y0_ + static_cast<double>(i) * step_);
            content_->addChild(sprite);
            rows_.push_back(std::make_unique<ProgressBoxTile>(sprite, static_cast<int>(i)));
        }
    }
    attachScroll();
    if (scroll_) scroll_->updateViewArea();
    bool scrolled = false;
    for (std::size_t i = 0; i < prizes.size() && i < rows_.size(); ++i) {
        // setVo() must come first: setGetStats() compares myStar with the threshold stored there,
        // and hasGetPrizeBtn() reads the visibility that setGetStats() sets.
        rows_[i]->setVo(prizes[i]);
        rows_[i]->setGetStats(myStar);
        if (!scrolled && rows_[i]->hasGetPrizeBtn()) {
            scrolled = true;
            const auto& sprite = rows_[i]->sprite();
            // The content moves up by i rows: for rung 3 and a row height of 60 the position is
            // -180.
            if (scroll_ && sprite) scroll_->setPosition(-static_cast<double>(i) * sprite->height());
        }
    }
    if (progressTf_) progressTf_->setText(std::to_string(myStar));
}

// The spinner goes down when the pop-in ends, or at once when there is no art to animate, so
// neither path leaves it standing.
void FullStarView::showAni() {
    const auto& art = ui();
    if (!art) {
        utils::LoadingBar::hide();
        return;
    }
    if (!fade_) fade_ = std::make_unique<GameLogic::FadeEffect>();
    fade_->ui = art;
    fade_->_scale = 0.5;
    fade_->_duration = 0.1;
    fade_->_or = platform::Rectangle{art->x(), art->y(), art->width(), art->height()};
    fade_->onShowEnd = [] { utils::LoadingBar::hide(); };
    fade_->defaultShowEffect();
}

// May be called ahead of the destructor, which calls it again; destroyed_ makes the later call
// return at once.
void FullStarView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (fade_) fade_->release();
    fade_.reset();
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace fullStars
