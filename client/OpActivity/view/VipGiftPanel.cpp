/*
 * Lets the player look through VIP gift packs and buy one. updateData stores the record's packs
 * and chooses the first; a tap on another tab goes through choose. Both call showPack, which fills
 * the items, prices and remaining count and decides whether the buy button is enabled. onBuy
 * relies on that button state, checks the gold and asks for confirmation before it sends the
 * claim. chosen_ is either -1 or an index into packs_, and the handlers test a watch on alive_,
 * which destroy revokes.
 */
#include "client/OpActivity/view/VipGiftPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"

namespace OpActivity {

namespace art = GameLogic::art;
using GameLogic::mathext;

VipGiftPanel::VipGiftPanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions)
    : art_(std::move(a)), actions_(actions) {
    if (!art_) return;
    // Each handler tests this watch before it touches the panel, since a callback may still be
    // held elsewhere after destroy.
    auto alive = alive_.watch();
    // These texts ignore the mouse, so they do not take clicks meant for what lies beneath them.
    for (const char* f : {"titleTf", "contentTf", "timeTf"})
        if (auto tf = art::field(art_.get(), f)) tf->setMouseEnabled(false);
    buy_ = buttons_.add(art_.get(), "receiveBtn", [this, alive] {
        if (!alive.expired()) onBuy();
    });
    recharge_ = buttons_.add(art_.get(), "gotoRechargeBtn", [this, alive] {
        if (!alive.expired() && actions_.openRecharge) actions_.openRecharge();
    });
    for (int i = 0; i < CONST_BOXNUM; ++i) {
        auto tab = art::clip(art_.get(), "vipBtn_" + std::to_string(i));
        tabs_[static_cast<std::size_t>(i)] = tab;
        if (!tab) continue;
        // Until updateData brings packs, every tab stands at "no pack" and choose refuses it.
        tab->gotoAndStop(FRAME_NONE);
        // The tab's index is its name's number.
        tab->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, static_cast<std::uintptr_t>(i)),
                              [this, alive, name = tab->name()](platform::Event&) {
                                  if (alive.expired()) return;
                                  // Cutting off the prefix turns "vipBtn_3" into 3.
                                  choose(std::stoi(name.substr(std::string("vipBtn_").size())));
                              });
    }
    for (int i = 0; i < CONST_NUM; ++i) {
        auto slot = art::box(art_.get(), "slot_" + std::to_string(i));
        if (!slot) continue;
        slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(slot, 1);
        // Slot keys run from 100 to 104, apart from the tabs' 0 to 7 under the same owner.
        slot->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(this, 100 + i),
                               [this, alive, i](platform::Event&) {
                                   // A pack can hold fewer items than there are slots, so the
                                   // index is checked against the current items at the time of the
                                   // click.
                                   if (alive.expired() || i >= static_cast<int>(items_.size())) return;
                                   if (actions_.tip) actions_.tip(items_[static_cast<std::size_t>(i)]);
                               });
    }
}

VipGiftPanel::~VipGiftPanel() { destroy(); }

std::string VipGiftPanel::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

int VipGiftPanel::tabFrame(int i) const {
    // An index outside 0 to 7 throws std::out_of_range; a tab the art lacks reads as frame 0,
    // which is none of the three tab frames.
    const auto& t = tabs_.at(static_cast<std::size_t>(i));
    return t ? t->currentFrame() : 0;
}

bool VipGiftPanel::slotShown(int i) const {
    const auto& s = slots_.at(static_cast<std::size_t>(i));
    return s && s->ui && s->ui->visible();
}

void VipGiftPanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record, std::int32_t income) {
    // Kept for the claim, which names the event as well as the pack.
    income_ = income;
    const auto* a = art_.get();
    art::setText(art::field(a, "timeTf"), periodMDHM(record.startTime, record.endTime));
    packs_ = record.vipgift.units;
    art::setText(art::field(a, "contentTf"), record.content);
    // Each update goes back to the first pack, whichever one was chosen before.
    chosen_ = packs_.empty() ? -1 : 0;
    if (packs_.empty()) platform::logWarning("the VIP gift packs: the record holds no pack; nothing can be bought");
    showPack();
    // With three packs the eight tabs stand at frames 2, 1, 1, 3, 3, 3, 3, 3.
    for (int i = 0; i < CONST_BOXNUM; ++i)
        if (auto& t = tabs_[static_cast<std::size_t>(i)])
            t->gotoAndStop(i < static_cast<int>(packs_.size()) ? (i == 0 ? FRAME_CHOSEN : FRAME_PACK) : FRAME_NONE);
}

void VipGiftPanel::choose(int i) {
    if (i < 0 || i >= CONST_BOXNUM || i >= static_cast<int>(packs_.size())) return;
    // Only a tab at frame 1 can be chosen, so a tap on the chosen tab or an index whose clip is
    // missing changes nothing.
    if (tabFrame(i) != FRAME_PACK) return;
    chosen_ = i;
    showPack();
    for (int k = 0; k < CONST_BOXNUM; ++k)
        if (auto& t = tabs_[static_cast<std::size_t>(k)])
            t->gotoAndStop(k == i ? FRAME_CHOSEN : (k < static_cast<int>(packs_.size()) ? FRAME_PACK : FRAME_NONE));
}

void VipGiftPanel::updateGifts() {
    // Visits every slot, so a pack with two items hides the three slots the previous pack may have
    // filled. Items past the fifth are not shown.
    for (int i = 0; i < CONST_NUM; ++i) {
        auto& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot || !slot->ui) continue;
        const bool shown = i < static_cast<int>(items_.size());
        slot->ui->setVisible(shown);
        if (shown) slot->setItemVo(items_[static_cast<std::size_t>(i)]);
    }
}

void VipGiftPanel::showPack() {
    const auto* a = art_.get();
    // This branch has to come before the lookup below, as -1 is no index into packs_.
    if (chosen_ < 0) {
        // No pack: empty slots and texts, and nothing to buy.
        items_.clear();
        updateGifts();
        for (const char* f : {"originalTf", "presentTf", "titleTf"}) art::setText(art::field(a, f), "");
        if (buy_) buy_->setEnabled(false);
        return;
    }
    const auto& pack = packs_[static_cast<std::size_t>(chosen_)];
    // A pack without awards gives an empty list, which hides all the slots.
    items_ = pack.awards ? pack.awards->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    updateGifts();
    art::setText(art::field(a, "originalTf"), std::to_string(pack.original));
    art::setText(art::field(a, "presentTf"), std::to_string(pack.present));
    // A limit of 5 with 2 bought leaves 3; at zero or below the buy button is disabled.
    const std::int32_t left = pack.limit - pack.times;
    art::setText(art::field(a, "titleTf"), utils::CommonUtils::GetUiTipsText(TITLE_TEXT, left, pack.desc));
    // Without a vip function the level counts as 0, so only packs that ask for no level can be
    // bought.
    const int vip = actions_.vip ? actions_.vip() : 0;
    if (buy_) buy_->setEnabled(vip >= pack.vip && left > 0);
}

void VipGiftPanel::onBuy() {
    // The button's state carries the VIP level and remaining count tests made in showPack; they
    // are not repeated here.
    if (!buy_ || !buy_->enabled() || chosen_ < 0) return;
    const auto& pack = packs_[static_cast<std::size_t>(chosen_)];
    const int gold = actions_.gold ? actions_.gold() : 0;
    // Gold equal to the price is enough. Without a gold function the balance counts as 0.
    if (gold < pack.present) {
        mathext::openWarning(WARNING_NO_GOLD);
        return;
    }
    auto alive = alive_.watch();
    // The event and pack id are copied into the callback, because an update may replace packs_
    // while the box is open. The claim then still names the pack the player was asked about.
    mathext::openMessageBox(BOX_BUY, mathext::BoxParams{pack.present}, true,
                            [this, alive, income = income_, id = pack.id](int) {
                                if (!alive.expired() && actions_.claim) actions_.claim(income, id, 0);
                            });
}

void VipGiftPanel::destroy() {
    // Revoked first, so a handler that runs during the teardown finds its watch expired.
    alive_.revoke();
    buttons_.clear();
    buy_.reset();
    recharge_.reset();
    // The art is shared and may outlive the panel, so listeners registered under this owner must
    // come off. Resetting each pointer lets the destructor call destroy again without effect.
    for (auto& t : tabs_) {
        if (t) t->removeEventListenersOf(this);
        t.reset();
    }
    for (auto& s : slots_) {
        if (s && s->ui) s->ui->removeEventListenersOf(this);
        if (s) s->destroy();
        s.reset();
    }
    items_.clear();
    packs_.clear();
}

}  // namespace OpActivity
