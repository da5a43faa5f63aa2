/*
 * Shows one leaderboard at a time in ten fixed rows. A tab change puts up the loading bar and asks
 * for a board through a callback; the reply comes in through updateData, which takes the bar down
 * and refills the rows and the player's own place and value. Callbacks handed to the tabs and rows
 * check a life guard that release revokes.
 */
#include "client/billboard/BillboardView.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace billboard {

BillboardView::BillboardView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void(int)> ask,
                             std::function<void(const std::string&)> lookUp)
    : basic::BasicView(std::move(mediator), std::move(art)), ask_(std::move(ask)), lookUp_(std::move(lookUp)) {}

BillboardView::~BillboardView() { release(); }

// The rest is not padded, so 1205 becomes "12-5" and 1210 becomes "12-10". Text that does not
// start with a number, or a number too large for long long, is returned unchanged.
std::string BillboardView::formatValue(int kind, const std::string& value) {
    if (kind != FLOOR_KIND) return value;
    long long v = 0;
    try {
        v = std::stoll(value);
    } catch (const std::exception&) {
        return value;
    }
    return std::to_string(v / 100) + "-" + std::to_string(v % 100);
}

void BillboardView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    if (!a) return;
    tabs_ = std::make_unique<GameLogic::TabList>(a->getChild<platform::DisplayObjectContainer>("tablist"));
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this, alive = alive_.watch()](platform::Event&) {
        if (!alive.expired()) onTabChange();
    });
    auto scroller = a->getChild<platform::DisplayObjectContainer>("scroller");
    auto content = scroller ? scroller->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    // Scrolling needs both the content and its mask. If the scroll view cannot be built, scroll_
    // stays null and the rows are still filled.
    if (content && scroller->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(scroller, content, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("leaderboards: the rows do not scroll: ") + e.what());
        }
    }
    if (!content) platform::logWarning("leaderboards: the art has no scroller/content_mc; no rows are shown");
    for (int i = 0; i < ROWS; ++i) {
        auto clip = content ? content->getChild<platform::DisplayObjectContainer>("billboard_tile_" + std::to_string(i))
                            : nullptr;
        auto& tile = rows_[static_cast<std::size_t>(i)];
        // A tile is made even when its clip is null, so after initialize has run with art, row(i)
        // gives an object for each index from 0 to 9.
        tile =
            std::make_unique<GameLogic::BillboardTile>(clip, [this, alive = alive_.watch()](const arena::RankElem& e) {
                if (!alive.expired() && lookUp_) lookUp_(e.guid);
            });
        // Grid numbers count from 1, so row 0 gets 1 and row 9 gets 10.
        tile->setGrid(i + 1);
        tile->setVo(std::nullopt);
    }
    if (auto t = a->getChild<platform::TextField>("rankTf")) t->setText("");
}

void BillboardView::selectTab(int index) {
    if (!tabs_) return;
    // The index alone is not enough: with no tab chosen yet, it could already equal the wanted
    // one, and the first board would never be requested.
    if (tabs_->currTab() && tabs_->currIndex() == index) return;
    tabs_->setCurrIndex(index);
}

void BillboardView::onTabChange() {
    utils::LoadingBar::show();
    if (ask_) ask_(tabs_ ? tabs_->currIndex() + 2 : 2);
}

// Entries past the tenth are ignored, and rows past the end of the reply are emptied: with 7
// entries, rows 7 to 9 lose what the previous board left there.
void BillboardView::updateData(const arena::ReturnRankInfoSrvPtl& r) {
    utils::LoadingBar::hide();
    if (scroll_) scroll_->resetPos();
    for (int i = 0; i < ROWS; ++i) {
        auto& tile = rows_[static_cast<std::size_t>(i)];
        if (!tile) continue;
        if (static_cast<std::size_t>(i) < r.elems.size()) {
            // Works on a copy because the reply is const and the value is rewritten for display.
            arena::RankElem e = r.elems[static_cast<std::size_t>(i)];
            e.value = formatValue(r.rankId, e.value);
            tile->setVo(e);
            tile->setType(r.rankId);
        } else {
            tile->setVo(std::nullopt);
        }
    }
    const auto& a = ui();
    if (!a) return;
    auto my = a->getChild<platform::DisplayObjectContainer>("my_type");
    if (my) {
        // The board kind is also the frame number of the caption.
        if (auto caption = my->getChild<platform::MovieClip>("mytypeMc")) caption->gotoAndStop(r.rankId);
        if (auto value = my->getChild<platform::TextField>("rpTf"))
            value->setText(formatValue(r.rankId, std::to_string(r.myvalue)));
        my->setVisible(r.rankId != ARENA_KIND);
    }
    if (auto t = a->getChild<platform::TextField>("rankTf")) t->setText(std::to_string(r.myrank));
}

// Revokes the guard first, so a callback fired during the teardown finds it expired. It can run
// twice, from the mediator and again from the destructor, because each step accepts parts that are
// already gone.
void BillboardView::release() {
    alive_.revoke();
    scroll_.reset();
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    for (auto& r : rows_) r.reset();
}

}  // namespace billboard
