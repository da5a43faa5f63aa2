/*
 * Joins the server's sign-in push with the month's prize table, shows the result in the day slots
 * and answers touches on them. updateDataInfo copies each pushed day, lays the table's prize over
 * the copy, hands it to a slot and scrolls to the current row. Touches come back as click events
 * of the slots to onDay, which sends the claim or shows the prize. coverSign works from the count
 * stored by the last updateDataInfo, so before any push it only gives the warning.
 */
#include "client/libao/view/LiBaoLoginView.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/basic/Module.h"
#include "client/libao/net/LibaoRequests.h"
#include "client/libao/view/LiBaoLoginItem.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace libao {

namespace {

constexpr int FROM_TYPE_LIBAO = 14;

}  // namespace

LiBaoLoginView::LiBaoLoginView(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared,
                               std::shared_ptr<platform::TextField> textTf)
    : art_(std::move(art)), textTf_(std::move(textTf)), shared_(std::move(shared)) {
    content_ = art_ ? art_->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    if (!content_) {
        platform::logWarning("gift packs: the calendar has no content_mc; no day is shown");
        return;
    }
    for (int i = 0; i < DAYS; ++i) {
        auto slot = content_->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (!slot) continue;
        // A slot missing from the art adds to neither vector, so slots_ and slotIds_ stay in step
        // and entry i of one belongs to entry i of the other. release() relies on that pairing.
        auto item = std::make_unique<LiBaoLoginItem>(slot);
        // The raw pointer stays good for the callback: the slot lives on the heap, so moving its
        // unique_ptr into slots_ does not move it, and release() removes the listener before
        // destroying the slot.
        auto* raw = item.get();
        slotIds_.push_back(
            item->addEventListener(platform::MouseEvent::CLICK, [this, raw](platform::Event&) { onDay(*raw); }));
        slots_.push_back(std::move(item));
    }
    try {
        scroll_ = std::make_unique<zek::ScrollView>(art_, content_, GameLogic::LayerManager::stage(),
                                                    zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.8);
    } catch (const std::invalid_argument&) {
        platform::logWarning("gift packs: the calendar has no viewport; its days do not scroll");
    }
}

LiBaoLoginView::~LiBaoLoginView() { release(); }

bool LiBaoLoginView::visible() const { return art_ && art_->visible(); }
void LiBaoLoginView::setVisible(bool on) {
    if (art_) art_->setVisible(on);
}

// Takes the last entry with a state above 0, so the days have to come in calendar order. Days
// count from 1 with five to a row: day 12 gives (12 - 1) / 5 = 2 in integer division, hence -260,
// negative because the content moves up. With no such day, or a daycnt below 1, the list stays at
// the top.
double LiBaoLoginView::scrollFor(const std::vector<utils::LoginDayPrize>& days) {
    const utils::LoginDayPrize* current = nullptr;
    for (const auto& d : days)
        if (d.state > 0) current = &d;
    if (!current || current->daycnt < 1) return 0;
    return -static_cast<double>((current->daycnt - 1) / ROW_DAYS) * ROW_HEIGHT;
}

void LiBaoLoginView::updateDataInfo() {
    auto s = shared_ ? shared_() : nullptr;
    const auto push = s ? s->libaoLoginPrizePtl : nullptr;
    if (!push) {
        platform::logInfo("gift packs: no sign-in state yet; the calendar stays empty");
        for (auto& slot : slots_) slot->setVo(std::nullopt);
        return;
    }
    coverNum_ = push->coverNum;
    const auto* prizes = utils::ConfigResManager::instance().getSignInConfig(push->month);
    if (textTf_)
        textTf_->setText(utils::CommonUtils::GetUiTipsText(
            HEADER_TEXT, GameLogic::GlobalTimeManager::Instance().month(), push->signTimes));
    const auto& days = push->dayprizeInfo;
    // Collected over the loop so that a refresh logs one warning, however many days are hidden. A
    // month without a table is handled like a table that is too short.
    bool shortRow = false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Slots beyond the pushed days are hidden, so a push of 30 days leaves the 31st slot out
        // of sight.
        if (i >= days.size()) {
            slots_[i]->setVo(std::nullopt);
            continue;
        }
        // Works on a copy, because the push is shared state and the table's values must not be
        // written into it.
        utils::LoginDayPrize day = days[i];
        // A day the month's row does not reach shows no prize.
        if (!prizes || i >= prizes->size()) {
            shortRow = true;
            slots_[i]->setVo(std::nullopt);
            continue;
        }
        day.id = (*prizes)[i].awardId;
        day.value = (*prizes)[i].value;
        // A negative level is raised to 0 before the cast; as unsigned, -1 would turn into a huge
        // level and bring up the double mark and the badge.
        day.level = static_cast<unsigned>(std::max((*prizes)[i].vipLevel, 0));
        slots_[i]->setVo(day);
        slots_[i]->douLevelHandler();
    }
    if (shortRow)
        platform::logWarning("gift packs: qiandao.xml has fewer prizes for month " + std::to_string(push->month) +
                             " than the server's days; those days are hidden");
    if (scroll_) {
        // The area is measured after the fill, which may have hidden or shown slots, and before
        // the position is set within it.
        scroll_->updateViewArea();
        scroll_->setPosition(scrollFor(days));
    }
}

void LiBaoLoginView::onDay(LiBaoLoginItem& slot) {
    if (scroll_ && scroll_->isChange()) return;  // the touch ended a drag
    const auto& day = slot.vo();
    if (!day) return;
    // Nothing is changed on screen here: the slot keeps its claimable look until updateDataInfo
    // runs again. The request is built from its id alone and does not say which day was touched.
    if (day->state == 1) {
        EmptyLibaoRequest request(LibaoRequestIds::SIGN_IN);
        GameLogic::SocketConnection::sendBin(request);
        return;
    }
    // A received day ends here, as does one whose item has no configuration; from this point on
    // the day is one of state 0.
    if (day->state != 0 || !slot.item()) return;
    const auto& cfg = *slot.item();
    if (cfg.type == LiBaoLoginItem::CARD) {
        auto card = std::dynamic_pointer_cast<GameLogic::FighterCard>(GameLogic::ItemFactory::CreateItemById(cfg.id));
        // Replaces the level the factory gave the fighter with the one from the item's
        // configuration, so the receiver of the notification sees the prize's level.
        if (card && card->fighter) card->fighter->level = cfg.level;
        std::shared_ptr<GameLogic::Item> item = card;
        utils::Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                                        com::makeRecord({{"item", item}, {"fromType", FROM_TYPE_LIBAO}}));
        return;
    }
    // The second parameter joins name and amount, so an amount of 3 ends in "x3".
    GameLogic::mathext::openWarning(
        DAY_WARNING, GameLogic::mathext::BoxParams{day->daycnt, cfg.name + "x" + std::to_string(day->value)});
}

void LiBaoLoginView::coverSign() {
    if (coverNum_ > 0) {
        // The callback captures nothing, so it can still run if this view is released while the
        // box is open.
        GameLogic::mathext::openMessageBox(COVER_CONFIRM, GameLogic::mathext::BoxParams{coverNum_, 100}, true, [](int) {
            EmptyLibaoRequest request(LibaoRequestIds::COVER_SIGN);
            GameLogic::SocketConnection::sendBin(request);
        });
        return;
    }
    GameLogic::mathext::openWarning(NO_COVER_WARNING);
}

// Listeners come off while the slots still exist, then the slots let go of their art, and only
// then are they destroyed. A repeated call, as from the destructor, finds empty vectors and a null
// scroll_.
void LiBaoLoginView::release() {
    for (std::size_t i = 0; i < slots_.size() && i < slotIds_.size(); ++i) slots_[i]->removeEventListener(slotIds_[i]);
    slotIds_.clear();
    for (auto& slot : slots_) slot->release();
    slots_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace libao
