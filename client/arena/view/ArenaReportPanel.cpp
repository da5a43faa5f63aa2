/*
 * Shows the fight reports as a windowed list: only the reports inside the scroll window have a row
 * on the display list. updateData stores the reports, measures the row pitch, stretches the
 * content to the full list and fills the window; each scroll move then calls fillWindow again. Row
 * k of items_ shows report first_ + k, and rows are reused rather than rebuilt. A tap on a row
 * goes through its view or revenge action to the panel's enterWar.
 */
#include "client/arena/view/ArenaReportPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/RowWindow.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/arena/ArenaRules.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/CacheMatrix.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"

namespace arena {

using GameLogic::mathext;
using utils::CommonUtils;

namespace {
constexpr int BOX_REVENGE = 1500;
constexpr int TEXT_AGE = 2008, TEXT_TREND_UP = 2021, TEXT_TREND_DOWN = 2009;
// The row texts by report type: lost (isWin 0), won.
constexpr int kRowTexts[4][2] = {{2012, 2020}, {2010, 2011}, {2022, 2023}, {2024, 2025}};
}  // namespace

ArenaReportItem::ArenaReportItem(std::shared_ptr<platform::DisplayObjectContainer> clip, Action view, Action revenge)
    : ui(std::move(clip)), view_(std::move(view)), revenge_(std::move(revenge)) {
    // The expiry check comes before any member is read, because a tap may arrive after the row was
    // released.
    buttons_.add(ui.get(), "viewBtn", [this, alive = alive_.watch()] {
        if (!alive.expired() && view_) view_(data);
    });
    buttons_.add(ui.get(), "revengeBtn", [this, alive = alive_.watch()] {
        if (!alive.expired()) onRevenge();
    });
    // Scrolling the list moves pictures of the two texts instead of laying
    // them out again: each is kept as drawn with a fixed matrix, so a move of
    // the list by any amount reuses it, and only a new text draws it again.
    for (const char* name : {"infoTf", "timeTf"})
        if (auto tf = art::field(ui.get(), name)) {
            tf->setCacheAsBitmap(true);
            platform::setCacheAsBitmapMatrix(*tf, platform::Matrix::identity());
        }
}

ArenaReportItem::~ArenaReportItem() { release(); }

// Picks the text by type and result, then lets a trend of 1 or 2 replace it. Type 1 with isWin 1
// gives text 2011. A type outside 0 to 3 must not index the table, and without a trend its text
// stays empty.
std::string ArenaReportItem::infoText(const FightReportInfo& r) {
    std::string text;
    if (r.type >= 0 && r.type <= 3) {
        const int id = kRowTexts[r.type][r.isWin != 0 ? 1 : 0];
        text = r.type == 0 && r.isWin != 0 ? CommonUtils::GetUiTipsText(id, r.place) : CommonUtils::GetUiTipsText(id);
    }
    if (r.trend == 1) text = CommonUtils::GetUiTipsText(TEXT_TREND_UP);
    if (r.trend == 2) text = CommonUtils::GetUiTipsText(TEXT_TREND_DOWN);
    // "|param2|" is the other player's name, "|param3|" the place, each at its first place.
    const std::string name = mathext::escapeHtml(r.enemyName);
    if (const auto at = text.find("|param2|"); at != std::string::npos) text.replace(at, 8, name);
    if (const auto at = text.find("|param3|"); at != std::string::npos) text.replace(at, 8, std::to_string(r.place));
    return text;
}

std::string ArenaReportItem::ageText(std::int64_t seconds) {
    const ArenaRules::Age age = ArenaRules::reportAge(seconds);
    return CommonUtils::GetUiTipsText(TEXT_AGE, std::to_string(age.n) + CommonUtils::GetUiTipsText(age.unitText));
}

// Also called on a row that showed another report, so each part is set again, including the
// button's visibility. The tap handlers read data, which makes a reused row act on its new report.
void ArenaReportItem::updateDatas(const FightReportInfo& r, std::int64_t now) {
    if (auto icon = art::clip(ui.get(), "icomMc")) icon->gotoAndStop(r.isWin == 0 ? 1 : 2);
    art::show(art::box(ui.get(), "revengeBtn"), r.isWin != 0 && r.canrevenge);
    art::setHtml(art::field(ui.get(), "infoTf"), infoText(r));
    art::setText(art::field(ui.get(), "timeTf"), ageText(now - r.activeTime));
    data = r;
}

// A revenge with a price is confirmed first, a free one starts at once. The box can outlast the
// row, hence the expiry check in its answer.
void ArenaReportItem::onRevenge() {
    if (data.revengemoney > 0) {
        mathext::openMessageBox(BOX_REVENGE, mathext::BoxParams{std::any(data.revengemoney)}, true,
                                [this, alive = alive_.watch()](int) {
                                    if (!alive.expired() && revenge_) revenge_(data);
                                });
        return;
    }
    if (revenge_) revenge_(data);
}

// The guard is revoked first, so that pending taps and box answers do nothing from here on. The
// destructor calls this again after an explicit release, which is why ui is tested.
void ArenaReportItem::release() {
    alive_.revoke();
    buttons_.clear();
    if (ui) basic::BasicView::removeFromParent(ui.get());
    ui.reset();
}

ArenaReportPanel::ArenaReportPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art,
                                   const ArenaActions& actions)
    : GameLogic::PopupView(clip), art_(art), actions_(actions) {
    scroller_ = art::box(clip.get(), "scroller");
    content_ = art::box(scroller_.get(), "content_mc");
    // Without "content_mc" the rows go straight into the scroller, or into the panel's clip if
    // there is no scroller either. In both cases updateData builds no scroll view.
    if (!content_) content_ = scroller_ ? scroller_ : clip;
}

ArenaReportPanel::~ArenaReportPanel() { clearRows(); }

// pitch_ is kept, as it depends on the row art and not on the reports.
void ArenaReportPanel::clearRows() {
    for (auto& row : items_) row->release();
    items_.clear();
    reports_.clear();
    first_ = shown_ = 0;
    spacer_.reset();
    if (content_) content_->removeChildren();
}

// The actions hold the panel's this, so rows must not outlive the panel; items_ owns them. The
// revenge call passes the fight id ahead of the sequence number, the view call has no fight id.
std::unique_ptr<ArenaReportItem> ArenaReportPanel::makeRow() {
    auto clip = art_.createSprite("Arena_item_reportItem");
    if (!clip) return nullptr;
    return std::make_unique<ArenaReportItem>(
        clip,
        [this](const FightReportInfo& report) {
            if (actions_.enterWar)
                actions_.enterWar(BATTLE_IN_ARENA_VIEW, {std::any(report.sequenceNum), std::any(report)});
            utils::LoadingBar::show();
        },
        [this](const FightReportInfo& report) {
            if (actions_.enterWar)
                actions_.enterWar(BATTLE_IN_ARENA_REVENGE,
                                  {std::any(report.fightID), std::any(report.sequenceNum), std::any(report)});
            utils::LoadingBar::show();
        });
}

void ArenaReportPanel::updateData(const ArenaGetAllFightReprotResp& reply) {
    for (auto& row : items_) basic::BasicView::removeFromParent(row->ui.get());
    reports_ = reply.reports;
    now_ = actions_.now ? actions_.now() : 0;
    // The rows' pitch: a row's height and the gap below it.
    if (pitch_ <= 0 && !reports_.empty()) {
        if (items_.empty())
            if (auto row = makeRow()) items_.push_back(std::move(row));
        if (!items_.empty()) {
            items_.front()->updateDatas(reports_.front(), now_);
            pitch_ = items_.front()->ui->height() + ROW_GAP;
        }
    }
    // The spacer gives the content the height of the whole list, though few rows exist. If a pitch
    // of 80 includes a gap of 5, 10 reports take 795, as the last row has no gap below. It must be
    // sized before the scroll view reads the content.
    if (content_)
        GameLogic::sizeSpacer(spacer_, *content_,
                              reports_.empty() ? 0 : pitch_ * static_cast<double>(reports_.size()) - ROW_GAP);
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    } else if (scroller_ && content_ != scroller_ && scroller_->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(scroller_, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
            // The listener is keyed by this, so release can remove it before the panel's rows go.
            scroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                      [this](platform::Event&) { fillWindow(false); });
            scroll_->resetPos();
        } catch (const std::exception& e) {
            platform::logWarning(std::string("arena: the reports do not scroll: ") + e.what());
        }
    }
    // Forced, because the window may cover the same indexes as before while the reports behind
    // them are new.
    fillWindow(true);
    if (closeBtn()) closeBtn()->setEnabled(true);
}

void ArenaReportPanel::fillWindow(bool force) {
    const auto [first, count] = GameLogic::rowsInWindow(scroll_.get(), 0, pitch_, reports_.size());
    // Moves within the same window end here, so rows are refilled only when the first index or the
    // count changes.
    if (!force && first == first_ && count == shown_) return;
    first_ = first;
    shown_ = 0;
    // The reports in the window, on rows that are kept and filled again.
    for (std::size_t k = 0; k < count; ++k) {
        // Rows are made on demand, so items_ grows to the largest window seen. If a row cannot be
        // made, shown_ stays below count and the next move tries again.
        if (k == items_.size()) {
            auto row = makeRow();
            if (!row) break;
            items_.push_back(std::move(row));
        }
        auto& row = *items_[k];
        const std::size_t i = first + k;
        row.updateDatas(reports_[i], now_);
        row.ui->setName("report_" + std::to_string(i));
        // Placed by the report's index in the whole list, not by k: at a pitch of 80, report 12
        // sits at 960 whichever row draws it.
        row.ui->setY(pitch_ * static_cast<double>(i));
        if (content_ && row.ui->parent() != content_.get()) content_->addChild(row.ui);
        ++shown_;
    }
    // Rows beyond the window leave the display list but stay in items_ for a larger window.
    for (std::size_t k = shown_; k < items_.size(); ++k) basic::BasicView::removeFromParent(items_[k]->ui.get());
}

// The move listener goes first, so no scroll event can call fillWindow while the rows are being
// released.
void ArenaReportPanel::release() {
    if (scroll_) scroll_->removeEventListenersOf(this);
    scroll_.reset();
    clearRows();
    GameLogic::PopupView::release();
}

}  // namespace arena
