/*
 * Shows a quick climb's results line by line, and a veil with an effect while the results are
 * awaited. Reports are queued first by addReport, and then one playReport call takes the next of
 * them, fills a pooled or new tile, adds it below the last and scrolls the content. The caller
 * sets the pace: the shown callback follows a taken report, and the ended callback answers a call
 * that finds the queue used up. Tiles, their bottoms and the running height describe the same list
 * and have to change together; clearData resets them for another run and keeps the tiles for
 * reuse.
 */
#include "client/lostTower/view/QuickClimbTowerPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/BasicView.h"
#include "client/com/bmd/BmdClip.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace lostTower {

namespace {
// Text ids for reports that are neither a win nor a loss: result 2 takes the first, and a value
// other than 0, 1 or 2 takes the second.
constexpr int TEXT_END_QUICK = 80106, TEXT_END_OTHER = 80107;
constexpr int kRewardLabel = 0;
}  // namespace

TowerReportTile::TowerReportTile(std::shared_ptr<platform::DisplayObjectContainer> ui,
                                 std::function<void(std::string)> replay)
    : ui_(std::move(ui)) {
    const auto* a = ui_.get();
    // The handler reads seqId_ at the click and not when it is built, so a tile refilled from the
    // pool replays the fight of the report it shows now.
    buttons_.add(a, "checkBtn", [this, replay = std::move(replay)] {
        if (replay) replay(seqId_);
    });
    if (auto slot = art::box(a, "slot")) slot_ = std::make_unique<GameLogic::ItemLabel>(slot, kRewardLabel);
}

TowerReportTile::~TowerReportTile() { destroy(); }

// Tiles are reused, so both the shown and the hidden state of the parts is set on each call; a
// part left alone would keep the look of an earlier report.
void TowerReportTile::updateData(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward,
                                 std::string seqId) {
    reportType_ = result;
    seqId_ = std::move(seqId);
    const auto* a = ui_.get();
    auto floorMc = art::box(a, "floor_mc");
    art::setText(art::field(floorMc.get(), "floorTf"), std::to_string(floor));
    auto check = art::box(a, "checkBtn");
    auto icon = art::clip(a, "icon");
    auto content = art::field(a, "contentTf");
    auto exp = art::box(a, "exp");
    auto money = art::box(a, "money");
    auto slot = art::box(a, "slot");
    // Result 0 is a win with exp, silver and perhaps an item, and 1 is a loss with the check
    // button. Other values make a plain text line without floor or icon.
    const bool won = result == 0, lost = result == 1, line = !won && !lost;
    art::show(floorMc, !line);
    art::show(check, lost);
    art::show(icon, !line);
    if (icon) icon->gotoAndStop(won ? 1 : 2);
    art::show(content, line);
    if (line) art::setText(content, utils::CommonUtils::GetUiTipsText(result == 2 ? TEXT_END_QUICK : TEXT_END_OTHER));
    art::show(exp, won);
    art::show(money, won);
    if (won) {
        art::setText(art::field(exp.get(), "valueTf"), "+" + std::to_string(reward.exp));
        art::setText(art::field(money.get(), "valueTf"), "+" + std::to_string(reward.silver));
    }
    // The tile has one slot, so just the first item award is shown, and a null first entry hides
    // the slot even if others follow.
    const bool hasItem = won && !reward.itemAwards.empty() && reward.itemAwards.front();
    art::show(slot, hasItem);
    if (hasItem && slot_) slot_->setItemVo(reward.itemAwards.front(), {}, false);
}

// Also run by the destructor. The label is released before it is dropped, and the null check keeps
// a second call from releasing it again.
void TowerReportTile::destroy() {
    buttons_.clear();
    if (slot_) {
        slot_->relase();
        slot_.reset();
    }
    if (ui_) basic::BasicView::removeFromParent(ui_.get());
}

QuickClimbTowerPanel::QuickClimbTowerPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = ui_.get();
    auto area = art::box(a, "area");
    content_ = art::box(area.get(), "content_mc");
    // The window's height comes from the mask; if the mask is absent or has no height, the height
    // of the whole area stands in.
    if (auto mask = area ? area->getChildByName("maskArea") : nullptr) visibleHeight_ = mask->height();
    if (visibleHeight_ <= 0 && area) visibleHeight_ = area->height();
    ok_ = buttons_.add(a, "okBtn", [this] {
        if (actions_.ok) actions_.ok();
    });
}

QuickClimbTowerPanel::~QuickClimbTowerPanel() { destroy(); }

void QuickClimbTowerPanel::addReport(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward,
                                     std::string seqId) {
    // The reward is copied into the queue, so the caller's record need not outlive the call.
    reports_.push_back({floor, result, reward, std::move(seqId)});
}

void QuickClimbTowerPanel::playReport() {
    if (next_ >= reports_.size()) {
        if (actions_.ended) actions_.ended();
        return;
    }
    // The index moves on before the tile is made, so a report whose line can't be made still
    // counts as taken and the next call goes to the following one.
    const Report& report = reports_[next_++];
    std::unique_ptr<TowerReportTile> tile;
    if (!pool_.empty()) {
        tile = std::move(pool_.back());
        pool_.pop_back();
    } else if (auto line = actions_.makeLine ? actions_.makeLine() : nullptr) {
        tile = std::make_unique<TowerReportTile>(line, actions_.replay);
    }
    if (!tile) {
        // No line art: the walk goes on without its line.
        if (actions_.shown) actions_.shown(report.result);
        return;
    }
    tile->updateData(report.floor, report.result, report.reward, report.seqId);
    if (auto& ui = tile->ui(); ui && content_) {
        ui->setX(10);
        ui->setY(y_);
        content_->addChild(ui);
        y_ += ui->height();
        // Once the lines are taller than the window, the content moves up so that the newest
        // line's bottom meets the window's bottom. With a window of 100 and lines of 30, the fifth
        // line makes y_ 150 and the content sits at -50.
        content_->setY(y_ > visibleHeight_ ? visibleHeight_ - y_ : 0);
    }
    tiles_.push_back(std::move(tile));
    // Pushed even when nothing was placed, since bottoms_ and tiles_ share their indices.
    bottoms_.push_back(y_);
    // The lines the list has moved above its window go back to the pool.
    const double top = content_ ? -content_->y() : 0;
    // Counts the leading lines that lie wholly above the window. With the content at -50 and
    // bottoms 30, 60, 90, 120 and 150, only the first has gone. The bound keeps the newest line in
    // any case, so tiles_.back() below is valid.
    std::size_t gone = 0;
    while (gone + 1 < tiles_.size() && bottoms_[gone] <= top) ++gone;
    for (std::size_t k = 0; k < gone; ++k) {
        if (auto& ui = tiles_[k]->ui()) basic::BasicView::removeFromParent(ui.get());
        pool_.push_back(std::move(tiles_[k]));
    }
    // The moved-out entries are null by now and leave both lists together. y_ stays as it is,
    // because the remaining lines keep their places in the content.
    tiles_.erase(tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(gone));
    bottoms_.erase(bottoms_.begin(), bottoms_.begin() + static_cast<std::ptrdiff_t>(gone));
    if (actions_.shown) actions_.shown(tiles_.back()->reportType());
}

// Rewinds the list for a new run. The tiles go to the pool with their art and labels intact, so
// the next run can fill them again.
void QuickClimbTowerPanel::clearData() {
    for (auto& tile : tiles_) {
        if (auto& ui = tile->ui()) basic::BasicView::removeFromParent(ui.get());
        pool_.push_back(std::move(tile));
    }
    tiles_.clear();
    bottoms_.clear();
    reports_.clear();
    next_ = 0;
    y_ = 0;
    if (content_) content_->setY(0);
}

double QuickClimbTowerPanel::contentY() const { return content_ ? content_->y() : 0; }
bool QuickClimbTowerPanel::visible() const { return ui_ && ui_->visible(); }
void QuickClimbTowerPanel::setVisible(bool v) { art::show(ui_, v); }

void QuickClimbTowerPanel::destroy() {
    // Comes first because it moves the shown tiles into the pool, and clearing the pool then
    // destroys all of them.
    clearData();
    pool_.clear();
    buttons_.clear();
    ok_ = nullptr;
}

WaitQuickTowerAni::WaitQuickTowerAni(std::shared_ptr<com::BmdClip> effect) : effect_(std::move(effect)) {
    veil_ = std::make_shared<platform::Shape>();
    veil_->setName("waitQuickVeil");
}

WaitQuickTowerAni::~WaitQuickTowerAni() { destroy(); }

void WaitQuickTowerAni::show() {
    auto tips = GameLogic::LayerManager::tipsLayer();
    if (!tips || !veil_) return;
    const double w = basic::BasicView::visibleWidth(), h = basic::BasicView::visibleHeight();
    // The stage size is read on each call, so the old rectangle is cleared and drawn anew.
    veil_->graphics().clear();
    veil_->graphics().beginFill(0x000000, 0.7);
    veil_->graphics().drawRect(-100, -100, w * 2, h * 2);
    veil_->graphics().endFill();
    // Drawn from (-100, -100), twice the stage: centred on it.
    veil_->setX(100 - w / 2);
    veil_->setY(100 - h / 2);
    tips->addChild(veil_);
    if (effect_) {
        tips->addChild(effect_);
        effect_->setVisible(true);
        effect_->setX(w / 2);
        effect_->setY(h / 2);
        effect_->play();
    }
}

void WaitQuickTowerAni::hide() {
    if (veil_) basic::BasicView::removeFromParent(veil_.get());
    if (effect_) {
        basic::BasicView::removeFromParent(effect_.get());
        effect_->setVisible(false);
    }
}

bool WaitQuickTowerAni::shown() const { return veil_ && veil_->parent(); }

void WaitQuickTowerAni::destroy() {
    // Goes before the resets, since hide needs both pointers to take the veil and the effect off
    // the stage.
    hide();
    if (veil_) veil_->graphics().clear();
    veil_.reset();
    if (effect_) effect_->stop();
    effect_.reset();
}

}  // namespace lostTower
