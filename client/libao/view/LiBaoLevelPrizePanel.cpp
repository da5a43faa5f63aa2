/*
 * Fills one scrolling list with either the level prizes or the VIP packs, drawing both from a
 * single pool of rows addressed by index. A fill resets a row, places it, gives it its data, then
 * detaches the rows past the end and rewinds the scroll. The level list depends on a server reply,
 * so updateView only sends a request when no list is held and has to be called again once one has
 * arrived.
 */
#include "client/libao/view/LiBaoLevelPrizePanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/libao/net/LibaoRequests.h"
#include "client/libao/view/LiBaoLevelItem.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace libao {

using shareDataModule::VipState;

LiBaoLevelPrizePanel::LiBaoLevelPrizePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared,
                                           RowMaker makeRow)
    : art_(std::move(art)), shared_(std::move(shared)), makeRow_(std::move(makeRow)) {
    content_ = art_ ? art_->getChild<platform::DisplayObjectContainer>("contentMc") : nullptr;
    if (!content_) {
        platform::logWarning("gift packs: the level panel has no contentMc; no prize is listed");
        return;
    }
    // A panel without a scroll view still works: scroll_ stays null, which toTop and destroy
    // check, and the rows are listed in content_ all the same.
    try {
        scroll_ = std::make_unique<zek::ScrollView>(art_, content_, GameLogic::LayerManager::stage());
    } catch (const std::invalid_argument&) {
        platform::logWarning("gift packs: the level panel has no viewport; its rows do not scroll");
    }
}

LiBaoLevelPrizePanel::~LiBaoLevelPrizePanel() { destroy(); }

bool LiBaoLevelPrizePanel::visible() const { return art_ && art_->visible(); }

void LiBaoLevelPrizePanel::setVisible(bool on) {
    if (art_) art_->setVisible(on);
    if (on) updateView();
}

bool LiBaoLevelPrizePanel::hasLevelPrize() const {
    auto s = shared_ ? shared_() : nullptr;
    return s && s->levelPrizeInfo;
}

// Grows the pool until index k exists, so k may lie more than one past the end, as when the VIP
// list skips a level. The row is reset on each call because it may still hold data from the other
// list. The reference points at a heap object, so growth of rows_ does not invalidate it; clear()
// does.
LiBaoLevelItem& LiBaoLevelPrizePanel::rowAt(std::size_t k) {
    while (rows_.size() <= k) rows_.push_back(std::make_unique<LiBaoLevelItem>(makeRow_ ? makeRow_() : nullptr));
    rows_[k]->reset();
    return *rows_[k];
}

void LiBaoLevelPrizePanel::put(LiBaoLevelItem& row, std::size_t k) {
    const auto& ui = row._ui();
    if (!ui || !content_) return;
    ui->setY(static_cast<double>(k) * row.pitch());
    if (!content_->contains(ui.get())) content_->addChild(ui);
}

// Detached rows stay in rows_, so a short list followed by a longer one reuses them. With n at or
// past the pool size nothing happens.
void LiBaoLevelPrizePanel::takeOutFrom(std::size_t n) {
    for (std::size_t k = n; k < rows_.size(); ++k)
        if (const auto& ui = rows_[k]->_ui(); ui && ui->parent()) ui->parent()->removeChild(*ui);
}

void LiBaoLevelPrizePanel::toTop() {
    if (!scroll_) return;
    scroll_->updateViewArea();
    scroll_->resetPos();
}

void LiBaoLevelPrizePanel::updateView() {
    utils::LoadingBar::hide();
    auto s = shared_ ? shared_() : nullptr;
    // A null levelPrizeInfo means nothing was received; an empty prize vector is a valid list and
    // just detaches the rows.
    if (!s || !s->levelPrizeInfo) {
        EmptyLibaoRequest request(LibaoRequestIds::LEVEL_PRIZES);
        GameLogic::SocketConnection::sendBin(request);
        // This spinner is taken down by the hide() that opens the next updateView or
        // updateVipView.
        utils::LoadingBar::show();
        return;
    }
    const auto& prizes = s->levelPrizeInfo->prize;
    for (std::size_t k = 0; k < prizes.size(); ++k) {
        auto& row = rowAt(k);
        put(row, k);
        row.updateData(prizes[k]);
    }
    takeOutFrom(prizes.size());
    toTop();
}

void LiBaoLevelPrizePanel::updateVipView() {
    utils::LoadingBar::hide();
    const auto& packs = VipState::vipPrizeDic();
    for (int v = 1; v <= shareDataModule::ShareDataProxy::vipMaxLevel; ++v) {
        const auto pack = packs.find(v);
        if (pack == packs.end()) continue;  // a gap keeps what the level list left there
        // The row follows the level, not the count of packs found: with packs for levels 1 and 3
        // only, the second one sits two pitches down. That is also why the cut below uses
        // vipMaxLevel.
        const auto k = static_cast<std::size_t>(v - 1);
        auto& row = rowAt(k);
        put(row, k);
        row.updateList(pack->second.prizeArr, v);
    }
    takeOutFrom(static_cast<std::size_t>(shareDataModule::ShareDataProxy::vipMaxLevel));
    toTop();
}

std::vector<LiBaoLevelItem*> LiBaoLevelPrizePanel::listed() const {
    std::vector<LiBaoLevelItem*> out;
    // Being a child of content_ is the test, since rows taken out of the list are still in rows_.
    for (const auto& row : rows_)
        if (row->_ui() && content_ && row->_ui()->parent() == content_.get()) out.push_back(row.get());
    return out;
}

void LiBaoLevelPrizePanel::clear() {
    takeOutFrom(0);
    for (auto& row : rows_) row->release();
    rows_.clear();
}

// Runs again from the destructor after an explicit call; by then the pool is empty and scroll_ is
// null, so nothing is done twice.
void LiBaoLevelPrizePanel::destroy() {
    clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace libao
