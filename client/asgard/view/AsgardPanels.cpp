/*
 * Fills the cultivation popups from parsed replies and turns their button clicks into calls on the
 * shared AsgardActions. A panel's constructor binds its buttons, updateData writes the texts and
 * button states, and release unbinds before the base class lets go. Nearly every action is tested
 * before use, so one left unset skips its step. Paid choices compare the player's gold with the
 * price first and lead to the recharge prompt when it falls short.
 */
#include "client/asgard/view/AsgardPanels.h"

#include <cmath>

#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace asgard {

namespace art = GameLogic::art;

namespace {

// A label clip's "txtTf".
void label(const platform::DisplayObjectContainer* in, std::string_view name, const std::string& text) {
    art::setText(art::field(art::box(in, name).get(), "txtTf"), text);
}

}  // namespace

// ------------------------------------------------------------------ beast choice

AsgardCultivationPanel::AsgardCultivationPanel(std::shared_ptr<platform::DisplayObjectContainer> clip,
                                               AsgardActions& actions)
    : GameLogic::PopupView(std::move(clip)), actions_(actions) {
    auto* p = ui().get();
    grow_ = buttons_.add(p, "growBtn", [this] { refresh(); });
    call_ = buttons_.add(p, "oneCallBtn", [this] { quickCall(); });
    start_ = buttons_.add(p, "startBtn", [this] {
        if (actions_.spinner) actions_.spinner();
        if (actions_.send) actions_.send(AsgardIds::AsgardRequestStartCultivation);
        remove();
        if (actions_.sound) actions_.sound("asgard_small_mp3");
        if (actions_.guideNext) actions_.guideNext();
    });
    for (int i = 0; i < HEADS; ++i) {
        auto head = art::box(p, "p" + std::to_string(i) + "Mc");
        if (!head) continue;
        // The key ties the listener to this panel and head index, which lets release() take it off
        // again through removeEventListenersOf(this).
        head->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, static_cast<std::uintptr_t>(i)),
                               [this, i](platform::Event&) {
                                   if (actions_.openTips) actions_.openTips(i);
                               });
    }
}

// A confirm box can outlive the panel; revoking the guard makes its pending callback return before
// it touches the dead object.
AsgardCultivationPanel::~AsgardCultivationPanel() {
    alive_.revoke();
    buttons_.clear();
}

// The head listeners are looked up through ui(), so they come off before the base release. The
// button pointers become null, which setEnable tolerates.
void AsgardCultivationPanel::release() {
    for (int i = 0; i < HEADS; ++i)
        if (auto head = art::box(ui().get(), "p" + std::to_string(i) + "Mc")) head->removeEventListenersOf(this);
    buttons_.clear();
    start_ = grow_ = call_ = nullptr;
    GameLogic::PopupView::release();
}

// Finds the offered beast whose look is curappr; with looks 3, 7, 9 and curappr 7, current_
// becomes 1. The first match wins when looks repeat.
void AsgardCultivationPanel::updateData(const AsgardReturnCultivationInfo& info) {
    refreshmoney_ = info.refreshmoney;
    quickrefresh_ = info.quickrefresh;
    const AsgardBeast* shown = nullptr;
    current_ = -1;
    for (std::size_t i = 0; i < info.beasts.size(); ++i)
        if (info.beasts[i].appr == info.curappr) {
            current_ = static_cast<int>(i);
            shown = &info.beasts[i];
            break;
        }
    // Without a match the row falls back to the first beast, but current_ stays -1, so no head is
    // lit. With an empty list the row keeps its earlier texts.
    if (!shown && !info.beasts.empty()) shown = &info.beasts.front();
    auto row = art::box(art::box(art::box(ui().get(), "scroller").get(), "content_mc").get(), "item");
    if (shown) {
        // Whole minutes only: the integer division shows 150 s as 2.
        label(row.get(), "item1",
              std::to_string(shown->duration / 60) + utils::CommonUtils::GetUiTipsText(TEXT_MINUTES));
        label(row.get(), "item2", std::to_string(shown->getmoney));
        label(row.get(), "item3", std::to_string(shown->getrp));
    }
    for (int i = 0; i < HEADS; ++i) {
        auto head = art::box(ui().get(), "p" + std::to_string(i) + "Mc");
        if (!head) continue;
        const bool on = i == current_;
        art::show(head->getChildByName("cloudMc"), on);
        head->setColorTransform(on ? platform::ColorTransform() : platform::ColorTransform(0.5, 0.5, 0.5, 1));
    }
    // A fresh offer is the answer that makes the buttons usable again if setEnable(false) was
    // called while waiting.
    setEnable(true);
}

void AsgardCultivationPanel::setEnable(bool on) {
    for (const auto& b : {start_, grow_, call_, closeBtn()})
        if (b) b->setEnabled(on);
}

// A refresh ticket in the bag picks the ticket box and waives the gold check. Ticket and price are
// fixed when the box opens, so the player pays on the terms shown even if a new offer arrives
// meanwhile.
void AsgardCultivationPanel::refresh() {
    const bool ticket = actions_.items && actions_.items(TICKET_REFRESH) > 0;
    const int box = ticket ? BOX_REFRESH_TICKET : BOX_REFRESH;
    const std::int32_t price = refreshmoney_;
    if (!actions_.confirm) return;
    actions_.confirm(box, {std::to_string(price)}, [this, alive = alive_.watch(), ticket, price] {
        if (alive.expired()) return;
        // Gold is read at confirmation, not when the box opens, because it may have changed in
        // between. Having exactly the price is enough.
        if (!ticket && actions_.gold && actions_.gold() < price) {
            if (actions_.charge) actions_.charge();
            return;
        }
        if (actions_.spinner) actions_.spinner();
        if (actions_.send) actions_.send(AsgardIds::AsgardRequestFreshCultivation);
    });
}

// Needs either a call ticket or the VIP grant, and warns when both are lacking. A hasVipRow that
// answers false ends the call silently, even with a ticket in the bag. A ticket is preferred to
// gold when both are possible.
void AsgardCultivationPanel::quickCall() {
    if (actions_.hasVipRow && !actions_.hasVipRow()) return;
    const bool ticket = actions_.items && actions_.items(TICKET_CALL) > 0;
    const bool vip = actions_.wentai && actions_.wentai();
    if (!ticket && !vip) {
        if (actions_.warn) actions_.warn(WARNING_NO_CALL);
        return;
    }
    const int box = ticket ? BOX_CALL_TICKET : BOX_CALL;
    const std::int32_t price = quickrefresh_;
    if (!actions_.confirm) return;
    // As in refresh(), the guard is tested before any member is read, and ticket and price are the
    // values the box was opened with.
    actions_.confirm(box, {std::to_string(price)}, [this, alive = alive_.watch(), ticket, price] {
        if (alive.expired()) return;
        if (!ticket && actions_.gold && actions_.gold() < price) {
            if (actions_.charge) actions_.charge();
            return;
        }
        if (actions_.spinner) actions_.spinner();
        if (actions_.send) actions_.send(AsgardIds::AsgardRequestQuickCultivationInfo);
    });
}

// ------------------------------------------------------------------ rub

AsgardRubPanel::AsgardRubPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, AsgardActions& actions)
    : GameLogic::PopupView(std::move(clip)), actions_(actions) {
    rubBtn_ = buttons_.add(ui().get(), "rubBtn", [this] {
        // The guid is read at the click, so the rub goes to the target of the latest updateData.
        if (actions_.rub) actions_.rub(rubtarget.guid);
    });
}

AsgardRubPanel::~AsgardRubPanel() { buttons_.clear(); }

void AsgardRubPanel::release() {
    if (auto icon = art::box(ui().get(), "iconMc")) GameLogic::IconServices::clear(*icon);
    buttons_.clear();
    rubBtn_ = nullptr;
    GameLogic::PopupView::release();
}

void AsgardRubPanel::updateData(const CultivationReport& target) {
    rubtarget = target;
    // Only a reading of exactly 0 frees the button, so the -1 used when no countdown is set keeps
    // it disabled.
    const std::int64_t cooldown =
        actions_.countdown ? actions_.countdown(AsgardReturnCultivationReportInfo::RUB_TIME_NAME) : -1;
    // Ownership is decided by guid, not by name; without a roleId action the target counts as
    // someone else's.
    const bool own = actions_.roleId && target.guid == actions_.roleId();
    if (rubBtn_) rubBtn_->setEnabled(!own && cooldown == 0 && target.berubcnt != MAX_RUB_COUNT);
    auto* p = ui().get();
    label(p, "line0Mc",
          std::to_string(target.berubcnt) + "/" + std::to_string(MAX_RUB_COUNT) +
              utils::CommonUtils::GetUiTipsText(TEXT_TIMES));
    art::setText(art::field(p, "P2lvTf"), "Lv:" + std::to_string(target.level));
    art::setText(art::field(p, "nameTf"), target.playername);
    art::setText(art::field(p, "rpTf"), std::to_string(target.rp));
    art::setText(art::field(p, "moneyTf"), std::to_string(target.money));
    // The target player's own look, from the creature icon archive.
    if (auto icon = art::box(p, "iconMc")) GameLogic::IconServices::creature(target.playerappr, ICON_KIND, *icon);
}

// ------------------------------------------------------------------ beast tip

PetTipsPanel::PetTipsPanel(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : GameLogic::PopupView(std::move(clip)) {
    // A touch on its dim closes the tip as its close button does.
    if (const auto& dim = mask())
        dim->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onClickClose(e); });
}

// Can be called again for another beast: the old picture is removed first, and if the maker has
// none for the new look, only the background remains.
void PetTipsPanel::updateData(const AsgardBeast& beast, const Maker& make) {
    auto* p = ui().get();
    if (auto icon = art::box(p, "iconMc")) {
        // The holder's first child is its background; a picture shown before goes first.
        while (icon->numChildren() > 1) icon->removeChildAt(1);
        if (auto pic = make ? make("a_beast_" + std::to_string(beast.appr)) : nullptr) icon->addChild(pic);
    }
    // The name's text id is the base plus the look id, so look 12 reads text 80612.
    art::setText(art::field(p, "petName"), utils::CommonUtils::GetUiTipsText(TEXT_NAME + beast.appr));
    art::setText(art::field(p, "petTime"), std::to_string(beast.duration / 60) +
                                               utils::CommonUtils::GetUiTipsText(AsgardCultivationPanel::TEXT_MINUTES));
    art::setText(art::field(p, "petMoney"), std::to_string(beast.getmoney));
    art::setText(art::field(p, "petRp"), std::to_string(beast.getrp));
}

// ------------------------------------------------------------------ big bless

AsgardSummonerPanel::AsgardSummonerPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, AsgardActions& actions)
    : GameLogic::PopupView(std::move(clip)), actions_(actions) {
    btn_ = buttons_.add(ui().get(), "btnMc", [this] {
        // The price is worked out again at the click, so a discount that changed after updateData
        // counts here even if costTf still shows the older figure.
        const int cost = price();
        if (actions_.gold && actions_.gold() < cost) {
            if (actions_.charge) actions_.charge();
            return;
        }
        if (actions_.send) actions_.send(AsgardIds::AsgardReqBigBless);
        if (actions_.sound) actions_.sound("asgard_big_mp3");
        remove();
    });
}

AsgardSummonerPanel::~AsgardSummonerPanel() { buttons_.clear(); }

void AsgardSummonerPanel::release() {
    buttons_.clear();
    btn_ = nullptr;
    GameLogic::PopupView::release();
}

// A factor of 0.8125 gives 812.5 and so costs 812; without a discount action the full 1000
// applies.
int AsgardSummonerPanel::price() const {
    const double f = actions_.discount ? actions_.discount() : 1.0;
    return static_cast<int>(std::floor(PRICE * f));
}

// A null report is allowed and shows 0 waiters; the cost and the button do not depend on it.
void AsgardSummonerPanel::updateData(const CultivationHead* report) {
    auto* p = ui().get();
    art::setText(art::field(p, "ta1Tf"),
                 utils::CommonUtils::GetUiTipsText(TEXT_WAITERS, report ? report->waitbigblessnum : 0));
    art::setHtml(art::field(p, "costTf"), "x" + std::to_string(price()));
    if (btn_) btn_->setEnabled(true);
}

}  // namespace asgard
