/*
 * Turns the shared notice list into rows and shows the chosen notice in the reading pane.
 * updateList drops the old rows, builds new ones and shows the first; a row's callback leads
 * through onSelect to showContent. Scrolling is attached separately, because it needs a stage that
 * initialize may not have yet.
 */
#include "client/gonggao/GonggaoView.h"

#include <exception>

#include "client/GameLogic/utils/mathext.h"
#include "client/gonggao/view/GonggaoList.h"
#include "client/gonggao/view/GonggaoText.h"
#include "client/gonggao/view/GonggaoTile.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace gonggao {

namespace {
// Gives null for a null container, a missing child or a child of another type, so lookups can be
// chained without checks between them.
template <class T>
std::shared_ptr<T> part(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}
}  // namespace

GonggaoView::GonggaoView(std::shared_ptr<basic::BasicMediator> mediator,
                         std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

GonggaoView::~GonggaoView() { destroy(); }

void GonggaoView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    list_ = std::make_unique<GonggaoList>(part<platform::DisplayObjectContainer>(art, "scroller_mc"));
    scrollContent_ = part<platform::DisplayObjectContainer>(art, "scroll_content");
    contentMc_ = part<platform::DisplayObjectContainer>(scrollContent_, "content_mc");
    content_ = part<platform::TextField>(contentMc_, "content");
    title_ = part<platform::TextField>(art, "title");
}

void GonggaoView::attachScrolls() {
    auto* s = stage();
    if (!s) return;
    if (list_) list_->attach(s);
    // Once built, the scroll view is kept; if building it failed, the next updateList tries again.
    if (scroll_ || !scrollContent_ || !contentMc_) return;
    auto area = scrollContent_->getChildByName("maskArea");
    try {
        scroll_ = std::make_unique<zek::ScrollView>(
            scrollContent_, contentMc_, s, zek::ScrollView::CONST_DIRCETION_VERTICAL, FRICTION, false, 0, nullptr,
            area ? zek::ScrollView::ScrollRectSource(area) : zek::ScrollView::ScrollRectSource(), false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("announcements: the notice text does not scroll: ") + e.what());
    }
}

void GonggaoView::updateList(const std::shared_ptr<std::vector<GonggaoData>>& list) {
    attachScrolls();
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
    if (list_ && list_->contents()) list_->contents()->removeChildren();
    if (list && list_) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto clip = art().createMovieClip("gonggaoItem");
            if (!clip) {
                platform::logWarning("announcements: the module art has no gonggaoItem symbol");
                // The remaining rows need the same symbol, so the loop ends here.
                break;
            }
            // The callback holds a bare `this`, so tiles must not outlive the view; destroy clears
            // them.
            auto tile = std::make_unique<GonggaoTile>(clip, [this](const GonggaoData& n) { onSelect(n); });
            tile->update((*list)[i]);
            // With ITEM_Y 10 and CAP_Y 60, row 2 lies at y 130.
            clip->setPosition(list_->ITEM_X, list_->ITEM_Y + static_cast<double>(i) * list_->CAP_Y);
            list_->contents()->addChild(clip);
            if (i == 0) {
                showContent((*list)[i]);
                clip->gotoAndStop(2);
            }
            tiles_.push_back(std::move(tile));
        }
    }
    // Runs after the rows are added, so that the view area is measured with them.
    if (list_) list_->resetPos();
}

void GonggaoView::onSelect(const GonggaoData& notice) {
    for (const auto& t : tiles_) {
        const auto& mc = t->mc();
        if (!mc || !list_) continue;
        // notice.index has to equal the row's place in the list, counted from 0; the row at that
        // index keeps its frame and the others return to frame 1.
        if (list_->contents()->getChildIndex(*mc) != notice.index) mc->gotoAndStop(1);
    }
    showContent(notice);
}

void GonggaoView::showContent(const GonggaoData& notice) {
    // The title is shown as plain text, so its markup is escaped, whereas the content keeps the
    // markup that textSubset lets through.
    if (title_) title_->setHtmlText(GameLogic::mathext::escapeHtml(notice.title));
    if (content_) {
        content_->setHtmlText(textSubset(notice.content, currentTextLimits.get()));
        // The height follows the text just set: 10 lines give (10 + 5) * 35 = 525. It must be set
        // before the scroll area is updated below.
        content_->setHeight((content_->numLines() + EXTRA_LINES) * LINE_HEIGHT);
    }
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
}

// Can run twice, as the destructor repeats it: the tiles are cleared and the scroll view is reset.
void GonggaoView::destroy() {
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
    if (list_) list_->destroy();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace gonggao
