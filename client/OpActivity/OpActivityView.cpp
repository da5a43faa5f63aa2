/*
 * Shows the content of one event at a time under a strip of tabs. Choosing a tab sets selected_
 * and asks for content; a reply for another event is dropped, and a matching one hides everything
 * and then shows either a title with reward rows or a panel of its own. Reward rows go through
 * resetRows, addRow and endRows in that order. They are kept as data in rowData_, and fillWindow
 * puts a small pool of tiles on the rows in sight. release ends it all and may be called more than
 * once.
 */
#include "client/OpActivity/OpActivityView.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/RowWindow.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"

namespace OpActivity {

namespace art = GameLogic::art;
using opActivity::IncomeId;

namespace {
constexpr double ROW_X = 3, ROW_Y = 3;
}

OpActivityView::OpActivityView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui, OpActivityActions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)) {}

OpActivityView::~OpActivityView() { release(); }

void OpActivityView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    // The callbacks below hold this watch and test it before they touch the view; release revokes
    // it first, so an event that comes late does nothing.
    auto alive = alive_.watch();
    auto holder = art::box(a, "tableScroview");
    auto strip = art::box(holder.get(), "tablist");
    tabList_ = std::make_unique<GameLogic::TabList>(strip);
    tabList_->init();
    tabList_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this, alive](platform::Event&) {
        if (!alive.expired()) onTabChange();
    });
    tabList_->updateTabList({}, 0, 0);
    // The strip stays hidden until updateTabel has the open events and makes the tab list's
    // container visible.
    if (strip) strip->setVisible(false);
    if (holder && strip && holder->getChildByName("maskArea")) {
        // Building the scroll can throw. The screen then goes on without it, and the later code
        // tests tabScroll_ and rowScroll_ for null.
        try {
            tabScroll_ = std::make_unique<zek::ScrollView>(holder, strip, GameLogic::LayerManager::stage());
        } catch (const std::exception& e) {
            platform::logWarning(std::string("the events screen: the tabs do not scroll: ") + e.what());
        }
    }
    scrollArea_ = art::box(a, "scrollArea");
    content_ = art::box(scrollArea_.get(), "content");
    if (content_) {
        // The `pos` child in the art serves as a sample of a row: its height must be read before
        // removeChildren takes it away.
        if (auto pos = content_->getChildByName("pos")) rowHeight_ = pos->height();
        content_->removeChildren();
    } else {
        platform::logWarning("the events screen: its art has no scrollArea/content; no reward rows are shown");
    }
    if (scrollArea_ && content_ && scrollArea_->getChildByName("maskArea")) {
        try {
            rowScroll_ = std::make_unique<zek::ScrollView>(scrollArea_, content_, GameLogic::LayerManager::stage());
            // The listener is keyed by this view, which is what lets release remove it with
            // removeEventListenersOf(this).
            rowScroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                         [this, alive](platform::Event&) {
                                             // Not forced, so small moves that keep the same rows
                                             // in sight cost no refill.
                                             if (!alive.expired()) fillWindow(false);
                                         });
        } catch (const std::exception& e) {
            platform::logWarning(std::string("the events screen: the rows do not scroll: ") + e.what());
        }
    }
    title_ = std::make_unique<ActivityTitlePanel>(art::box(a, "title_mc"), actions_.title);
    const auto& pa = actions_.panels;
    continuous_ = std::make_unique<ContinuousPanel>(art::box(a, "continuous_mc"), pa, actions_.tile);
    welfare_ = std::make_unique<WelfarePanel>(art::box(a, "welfare_mc"), pa, actions_.tile);
    draw_ = std::make_unique<LimitTimeDrawPanel>(art::box(a, "limitDraw_mc"), pa);
    exchange_ = std::make_unique<LimitExchangePanel>(art::box(a, "limitExchange_mc"), pa);
    vipGift_ = std::make_unique<VipGiftPanel>(art::box(a, "vipGift_mc"), pa);
    rank_ = std::make_unique<RechargeRankPanel>(art::box(a, "rechargeRank_mc"), pa);
    art::show(art::box(a, "fund_mc"), false);
    hideContent();
}

bool OpActivityView::rowsShown() const { return scrollArea_ && scrollArea_->visible(); }

// Clears the stage for the next content: each method that draws an event calls this first and then
// shows just the parts it needs, so two events never overlap.
void OpActivityView::hideContent() {
    const auto* a = ui().get();
    for (const char* p : PANELS) art::show(art::box(a, p), false);
    if (title_) title_->setVisible(false);
    art::show(scrollArea_, false);
}

void OpActivityView::updateTabel(const std::vector<OpenEntry>& open) {
    tabs_ = tabsOf(open);
    if (!tabList_) return;
    std::vector<GameLogic::TabList::OpenTab> shown;
    for (const auto& t : tabs_) shown.push_back({t.slot, t.red});
    tabList_->updateTabList(shown, 0, 0);
    if (tabScroll_) tabScroll_->updateViewArea();
    if (!tabs_.empty()) {
        // If the tab list already stands on the first open tab, only selected_ is brought in line.
        // Otherwise the index is moved there, and a change reported by the tab list reaches
        // onTabChange, which sets selected_ and asks for the content.
        const int first = tabs_.front().slot;
        if (tabList_->currTab() && tabList_->currIndex() == first)
            selected_ = tabs_.front().income;
        else
            tabList_->setCurrIndex(first);
    }
    if (tabList_->container) tabList_->container->setVisible(true);
}

void OpActivityView::onTabChange() {
    if (!tabList_) return;
    // A tab chosen at the end of a drag of the strip asks for its content as a tap does.
    if (tabScroll_) tabScroll_->setIsChange(false);
    // selected_ is set before the request, because the reply is compared with it. An id of 0 means
    // the tab has no event, so nothing is asked for.
    selected_ = openIdOfTab(tabList_->currIndex());
    if (selected_ == 0) return;
    if (actions_.request) actions_.request(selected_);
}

// The tiles now in sight, from top to bottom. The pointers stay owned by the pool and are valid
// until release.
std::vector<OpActivityTile*> OpActivityView::rows() const {
    std::vector<OpActivityTile*> out;
    for (std::size_t k = 0; k < shown_ && k < pool_.size(); ++k) out.push_back(pool_[k].get());
    return out;
}

// Starts a new set of rows. The caller then adds its rows and must finish with endRows, which is
// what puts tiles on them.
void OpActivityView::resetRows() {
    art::show(scrollArea_, true);
    // Emptied first, so that the scroll's return to the top fills no tile with the old rows.
    rowData_.clear();
    if (rowScroll_) rowScroll_->resetPos();
}

void OpActivityView::addRow(const opActivity::AwardState& award, std::int32_t income, std::int32_t value,
                            const std::optional<TileExtra>& extra) {
    Row row{award, income, value, extra.value_or(TileExtra{})};
    // A tile is filled again for other rows: a row without a position claims as position 0, as a new tile does.
    if (!row.extra.id) row.extra.id = 0;
    rowData_.push_back(std::move(row));
}

// Makes the content as tall as all rows together, although only those in sight have tiles. With a
// row height of 100, five rows give 3 + 500 = 503; no rows give 0.
void OpActivityView::endRows() {
    if (!content_) return;
    GameLogic::sizeSpacer(spacer_, *content_,
                          rowData_.empty() ? 0 : ROW_Y + rowHeight_ * static_cast<double>(rowData_.size()));
    // Forced, because new data can fall on the same window as the old: rows 0 to 4 before and
    // after would otherwise keep the old rewards.
    fillWindow(true);
    if (rowScroll_) rowScroll_->updateViewArea();
}

// Puts pool tiles on the rows in sight. Tile k shows row first + k, so with first 4 and a row
// height of 100, tile 0 shows row 4 at y 3 + 400 = 403. The window must lie within rowData_, as
// the rows are read without a check.
void OpActivityView::fillWindow(bool force) {
    if (!content_) return;
    const auto [first, count] = GameLogic::rowsInWindow(rowScroll_.get(), ROW_Y, rowHeight_, rowData_.size());
    if (!force && first == first_ && count == shown_) return;
    // All tiles are taken off first, so that those beyond a smaller new window do not stay on
    // screen.
    for (auto& t : pool_)
        if (auto* p = t->art() ? t->art()->parent() : nullptr) p->removeChild(*t->art());
    first_ = first;
    shown_ = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // The pool grows by one when k reaches its end and is never shrunk while scrolling, so k
        // is at most the pool's size here.
        if (k == pool_.size()) {
            auto clip = actions_.makeTile ? actions_.makeTile() : nullptr;
            // Without a new tile the window stays short. shown_ is then below count, so the next
            // call does not take the early return and tries again.
            if (!clip) break;
            pool_.push_back(std::make_unique<OpActivityTile>(clip, actions_.tile));
        }
        const std::size_t at = first + k;
        const auto& row = rowData_[at];
        auto& tile = *pool_[k];
        tile.updateData(row.award, row.income, row.value, row.extra);
        tile.art()->setPosition(ROW_X, ROW_Y + static_cast<double>(at) * rowHeight_);
        content_->addChild(tile.art());
        ++shown_;
    }
}

// Flattens entries into rows, one for each award step: entries with two and three steps give five
// rows, each with the text, id and total of its entry.
void OpActivityView::showRowsOfEntries(const opActivity::RechargeIncome& income, std::int32_t id) {
    resetRows();
    for (const auto& entry : income.infos)
        for (const auto& step : entry.award)
            addRow(step, id, income.param, TileExtra{entry.desc, entry.id, entry.total, {}, {}, {}});
    endRows();
}

void OpActivityView::showActivityInfo(const opActivity::ReturnOpActivityInfoSrvPtl& c) {
    // Another event's content (the wheels' among them) is not this screen's.
    if (c.incomeId != selected_) return;
    hideContent();
    // Start and end time travel with the text, so the title can show the period of the event.
    const ActivityTitlePanel::Record record{c.content, std::pair{c.startTime, c.endTime}};
    // The cases that show a panel of their own do not call this, so the shared title stays hidden
    // for them.
    auto titled = [&](int style) {
        if (title_) title_->updateData(record, style);
    };
    switch (c.incomeId) {
    case IncomeId::UPGRADE:
    case IncomeId::LOGIN: {
        titled(0);
        resetRows();
        // Both events have rows of the same shape and differ only in the list they come from. The
        // package id becomes the row's position for claiming.
        const auto& list = c.incomeId == IncomeId::UPGRADE ? c.upgrade : c.login.packages;
        for (const auto& p : list) addRow(p.award, c.incomeId, 0, TileExtra{{}, p.id, {}, {}, {}, {}});
        endRows();
        break;
    }
    case IncomeId::RECHARGE:
        titled(9);
        showRowsOfEntries(c.recharge, c.incomeId);
        break;
    case IncomeId::COST:
        titled(4);
        showRowsOfEntries(c.cost, c.incomeId);
        break;
    case IncomeId::DAILY:
        titled(5);
        showRowsOfEntries(c.daily, c.incomeId);
        break;
    case IncomeId::REBATE:
        titled(6);
        showRowsOfEntries(c.rebate, c.incomeId);
        break;
    case IncomeId::FEEDBACK: {
        titled(7);
        resetRows();
        const auto& f = c.feedback;
        // These awards have no id of their own, so the index serves as one: the first row claims
        // as 0. The text and the counters belong to the whole event and are repeated on each row.
        for (std::size_t i = 0; i < f.awards.size(); ++i)
            addRow(f.awards[i], c.incomeId, 0,
                   TileExtra{f.desc, static_cast<std::int32_t>(i), f.total, f.awardnum, f.takednum, f.maxnum});
        endRows();
        break;
    }
    case IncomeId::DROP:
        titled(10);
        // This event has text only. The rows are emptied without resetRows, so the scroll area
        // stays hidden.
        rowData_.clear();
        endRows();
        break;
    case IncomeId::CONTINUE_RECHARGE:
        if (continuous_) {
            continuous_->setVisible(true);
            continuous_->updateData(c);
        }
        break;
    case IncomeId::VIP_BENEFIT:
        if (welfare_) {
            welfare_->setVisible(true);
            welfare_->updateData(c);
        }
        break;
    case IncomeId::DRAW:
        if (draw_) {
            draw_->setVisible(true);
            draw_->updateData(c, c.incomeId);
        }
        break;
    case IncomeId::VIP_GIFT:
        if (vipGift_) {
            vipGift_->setVisible(true);
            vipGift_->updateData(c, c.incomeId);
        }
        break;
    case IncomeId::RECHARGE_RANK:
        if (rank_) {
            rank_->setVisible(true);
            rank_->updateData(c);
        }
        break;
    case IncomeId::EXCHANGE:
        if (exchange_) {
            exchange_->setVisible(true);
            exchange_->updateData(c);
        }
        break;
    // The growth plan and the two kings have no case above, as their content comes through
    // showGrowthPlan and updateKingOfArena.
    default: break;
    }
}

void OpActivityView::showGrowthPlan(const opActivity::LevelGrowthPlanInfo& plan) {
    if (plan.incomeId != selected_) return;
    hideContent();
    if (title_) title_->updateData({plan.content, std::nullopt}, 3, plan.hasbuy, plan.buymoney);
    resetRows();
    // The level is read once, when the plan arrives, and goes into each row as its value. Without
    // the callback it is 0.
    const int level = actions_.level ? actions_.level() : 0;
    for (std::size_t i = 0; i < plan.planVec.size(); ++i)
        addRow(plan.planVec[i], plan.incomeId, level, TileExtra{{}, static_cast<std::int32_t>(i), {}, {}, {}, {}});
    endRows();
}

// Fills in the title and the rows of one king and ends the set; the caller must have called
// resetRows before.
void OpActivityView::showKing(const opActivity::TimerIncome& record, int style) {
    if (title_)
        title_->updateData(
            {record.content, std::pair{static_cast<double>(record.startTime), static_cast<double>(record.endTime)}},
            style);
    for (const auto& info : record.infos)
        addRow(info.award, record.incomeId, 0, TileExtra{info.desc, {}, {}, {}, {}, {}});
    endRows();
}

void OpActivityView::updateKingOfArena(const opActivity::TimerIncome& arenaMaster,
                                       const opActivity::TimerIncome& towerking) {
    // The reply holds both records whichever tab asked for it, so it is ignored unless one of the
    // two tabs is still selected.
    if (selected_ != IncomeId::TOWER_KING && selected_ != IncomeId::ARENA_MASTER) return;
    hideContent();
    resetRows();
    if (selected_ == IncomeId::TOWER_KING) {
        // A copy, because the marker in the text is filled in below and the message itself must
        // stay as it came.
        opActivity::TimerIncome king = towerking;
        // The first row's first item names the prize in the text; without one the marker is left out.
        std::string prize;
        if (!king.infos.empty() && king.infos[0].award.awards && !king.infos[0].award.awards->itemAwards.empty())
            prize = king.infos[0].award.awards->itemAwards[0]->Name();
        // The name is escaped so that a character such as < in it is shown as text and not read as
        // markup.
        king.content = utils::CommonUtils::fillMarkers(king.content, {GameLogic::mathext::escapeHtml(prize)});
        showKing(king, 1);
    } else {
        showKing(arenaMaster, 2);
    }
}

// Applies a claim result in two parts. The content changes only if the event is the selected one,
// and for events without a case not at all; the red mark on its tab is updated in either case.
void OpActivityView::updateReceiveRes(std::int32_t income, std::int32_t pos, bool hasget, bool hasRed) {
    switch (income) {
    case IncomeId::GROWTH_PLAN:
    case IncomeId::LOGIN:
    case IncomeId::UPGRADE:
    case IncomeId::RECHARGE:
    case IncomeId::COST:
    case IncomeId::DAILY:
    case IncomeId::REBATE:
        if (income != selected_) break;
        for (std::size_t at = 0; at < rowData_.size(); ++at) {
            auto& row = rowData_[at];
            // Rows are found by the position they claim with, which may differ from their index in
            // the list. The search stops at the first match.
            if (row.extra.id.value_or(0) != pos) continue;
            // The row data is changed as well as the tile, so the row still shows as claimed when
            // it is scrolled away and a tile is filled from it again.
            if (hasget) row.award.state = opActivity::AwardState::CLAIMED;
            // Only a row in sight has a tile: with first_ 4 and shown_ 6, row 7 is on pool tile 3,
            // while row 12 has none.
            if (at >= first_ && at < first_ + shown_) pool_[at - first_]->updateReceiveAward(hasget);
            break;
        }
        break;
    case IncomeId::CONTINUE_RECHARGE:
        if (income != selected_ || !continuous_) break;
        // Position 0 stands for the daily award here, and any other position for one of the super
        // awards.
        if (pos == 0)
            continuous_->updateDailyAward(pos, hasget);
        else
            continuous_->updatesuperAward(pos, hasget);
        break;
    case IncomeId::VIP_BENEFIT:
        if (income == selected_ && welfare_) welfare_->updateSimpleTile(pos, hasget);
        break;
    default: break;
    }
    const int slot = getTabByOpenId(income);
    // A negative slot means the event has no tab, so there is no mark to change.
    if (slot >= 0 && tabList_) tabList_->updateSimpleTabState(slot, hasRed);
    // tabs_ keeps the same red state as the strip.
    for (auto& t : tabs_)
        if (t.income == income) t.red = hasRed;
}

// Takes the view apart once; released_ turns the second call, from the destructor after the
// mediator's own, into a no-op. Callbacks are cut off first, so nothing refills the rows while
// they are being removed.
void OpActivityView::release() {
    if (released_) return;
    released_ = true;
    alive_.revoke();
    rowData_.clear();
    for (auto& t : pool_) t->destroy();
    pool_.clear();
    // Keeps rows() and the window test in updateReceiveRes from reaching into the emptied pool.
    shown_ = 0;
    if (content_) content_->removeChildren();
    spacer_.reset();
    if (tabList_) {
        tabList_->destroy();
    }
    if (rowScroll_) {
        // The listener goes before the scroll is destroyed, so that the scroll cannot call back
        // into this view on its way out.
        rowScroll_->removeEventListenersOf(this);
        rowScroll_->destroy();
    }
    if (tabScroll_) tabScroll_->destroy();
    rowScroll_.reset();
    tabScroll_.reset();
    if (title_) title_->destroy();
    if (continuous_) continuous_->destroy();
    if (welfare_) welfare_->destroy();
    if (draw_) draw_->destroy();
    if (exchange_) exchange_->destroy();
    if (vipGift_) vipGift_->destroy();
    if (rank_) rank_->destroy();
}

}  // namespace OpActivity
