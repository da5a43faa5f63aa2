#include "client/mainUI/view/CenterUI.h"

#include <utility>

#include "client/GameLogic/Player/Player.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/TownModules.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

std::shared_ptr<ShareDataProxy> centerStore() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

struct Row {
    std::string_view name;    // art name
    std::string_view parent;  // the currency box holding it, or ""
    bool hidden;              // hidden when built
    bool cached;              // the widget's bitmap cache
    bool onRelease;           // acts on the release event, else on the click
};

constexpr Row kRows[] = {
    {"addCoinBtn", "coin_mc", false, false, false}, {"addGoldBtn", "gold_mc", false, false, false},
    {"addEngBtn", "eng_mc", false, false, false},   {"mallBtn", "", false, false, true},
    {"shouchongMc", "", false, true, false},        {"FortuneCat", "", false, false, false},
    {"loginBtn", "", false, false, false},          {"huodong", "", false, false, false},
    {"SevenBtn", "", false, false, false},          {"zhuanPanBtn", "", true, false, false},
    {"luckyBtn", "", true, false, false},           {"festivalShopBtn", "", false, false, true},
    {"teamInvite", "", true, false, false},         {"APKBtn", "", true, false, false},
};

// The entry buttons of the bar's first row, in the art's order: the shown
// ones take the row's places from the first on, so a hidden one leaves no gap.
constexpr std::string_view kRow[] = {"mallBtn",  "shouchongMc", "FortuneCat", "loginBtn",       "huodong",
                                     "SevenBtn", "zhuanPanBtn", "luckyBtn",   "festivalShopBtn"};

constexpr int kBigWheel = 6024;
constexpr int kLottery = 6025;

}  // namespace

CenterUI::CenterUI(std::shared_ptr<platform::DisplayObjectContainer> ui, const client::TownEntryPort* entries)
    : ui_(std::move(ui)), entries_(entries) {
    for (const Row& row : kRows) {
        auto holder = row.parent.empty() ? ui_ : art::box(ui_, row.parent);
        if (auto element = art::box(holder, row.name))
            addControl(std::string(row.name), std::move(element), row.cached, row.onRelease, row.hidden);
    }
    // The buttons other features bring to the bar (their art places them):
    // shown as in the art, acting on the click.
    if (entries_)
        for (const client::TownEntry& e : entries_->entries()) {
            if (e.place != client::TownPlace::opensItself || controls_.contains(e.control)) continue;
            if (auto element = art::box(ui_, e.control))
                addControl(std::string(e.control), std::move(element), false, false, false);
        }
    packRow();
    setDot("zhuanPanBtn", false);
    coinTf_ = art::text(art::box(ui_, "coin_mc"), "coinTf");
    goldTf_ = art::text(art::box(ui_, "gold_mc"), "goldTf");
    engTf_ = art::text(art::box(ui_, "eng_mc"), "engTf");
    if (!coinTf_ || !goldTf_ || !engTf_) platform::logWarning("centre bar: the art lacks a currency text");
    art::noTouch(art::child(ui_, "libaoeff"));
    updateMoneyTime();
    updateBase();
    // A first-recharge state that arrived before the town was built holds too.
    updateIncomeState();
}

CenterUI::~CenterUI() { release(); }

void CenterUI::addControl(std::string name, std::shared_ptr<platform::DisplayObjectContainer> element, bool cached,
                          bool onRelease, bool hidden) {
    Control c;
    c.art = element;
    c.button = std::make_shared<zek::TouchButton>(element, nullptr, cached);
    c.event = onRelease ? std::string(zek::TouchButton::RELEASE) : std::string(platform::MouseEvent::CLICK);
    c.button->addEventListener(c.event, platform::ListenerKey(this), [this, name](platform::Event&) { onTap(name); });
    if (hidden) element->setVisible(false);
    controls_.emplace(std::move(name), std::move(c));
}

std::shared_ptr<platform::DisplayObjectContainer> CenterUI::control(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.art;
}

std::shared_ptr<zek::TouchButton> CenterUI::button(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.button;
}

void CenterUI::setShown(std::string_view name, bool shown) {
    art::show(control(name), shown);
    packRow();
}

void CenterUI::packRow() {
    if (rowPlaces_.empty())
        for (std::string_view name : kRow)
            if (auto c = control(name)) rowPlaces_.push_back(c->x());
    std::size_t place = 0;
    for (std::string_view name : kRow) {
        auto c = control(name);
        if (!c || !c->visible() || place >= rowPlaces_.size()) continue;
        c->setX(rowPlaces_[place++]);
    }
}

void CenterUI::setDot(std::string_view name, bool shown) { art::show(art::dot(control(name)), shown); }

void CenterUI::onTap(const std::string& name) {
    auto click = [](std::string_view type) { Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, type); };
    // The taps the town routes go out under its names; every other button
    // opens what its feature declares for it.
    if (name == "FortuneCat" || name == "addCoinBtn")
        click("FortuneCat");
    else if (name == "addEngBtn")
        click("phBtn");
    else if (name == "shouchongMc")
        click("shouchongBtn");
    else if (name == "APKBtn")
        click("APKLinkUrl");
    else
        openFromBar(entries_, "centre bar", name);
}

void CenterUI::updateBase() {
    auto s = centerStore();
    if (!s || !s->player || !s->player->baseInfo) return;
    const auto& info = *s->player->baseInfo;
    if (coinTf_) coinTf_->setText(std::to_string(info.silver));
    if (goldTf_) goldTf_->setText(std::to_string(info.gold));
    if (engTf_) engTf_->setText(std::to_string(info.vigour) + "/" + std::to_string(info.maxVigour));
}

void CenterUI::updateIncomeState() {
    auto s = centerStore();
    setShown("shouchongMc", !s || s->firstRechargeState != 2);
}

void CenterUI::updateBigTableRedPoint() {
    auto s = centerStore();
    setDot("zhuanPanBtn", s && s->incomeId == kBigWheel && s->red);
}

namespace {
template <class Pred>
bool anyOpen(const std::shared_ptr<ShareDataProxy>& s, Pred pred) {
    if (!s || !s->openIncomeVec) return false;
    for (const auto& e : *s->openIncomeVec)
        if (pred(e)) return true;
    return false;
}
}  // namespace

void CenterUI::isShowZhuanPanBtn() {
    if (anyOpen(centerStore(), [](const auto& e) { return e.income == kBigWheel; })) setShown("zhuanPanBtn", true);
}

void CenterUI::isShowBigTableRedPoint() {
    if (anyOpen(centerStore(), [](const auto& e) { return e.income == kBigWheel && e.red; }))
        setDot("zhuanPanBtn", true);
}

void CenterUI::isShowLotteryBtn() {
    if (anyOpen(centerStore(), [](const auto& e) { return e.income == kLottery; })) setShown("luckyBtn", true);
}

void CenterUI::isShowAPKBtn() {
    auto s = centerStore();
    setShown("APKBtn", s && s->isDisplayAPK != 0);
}

void CenterUI::updateActivityState() {
    setDot("huodong", false);
    if (anyOpen(centerStore(), [](const auto& e) { return e.red; })) setDot("huodong", true);
}

void CenterUI::updateTeamInviteState() {
    auto s = centerStore();
    setShown("teamInvite", s && !s->isJoinDupeEmpty);
}

void CenterUI::updateFestivalShopState() {
    auto s = centerStore();
    setShown("festivalShopBtn", s && s->festivalShopIsOPen);
}

void CenterUI::updateLoginPrizeStatus() {
    if (!control("loginBtn")) return;
    auto s = centerStore();
    bool shown = false;
    if (s) {
        if (s->hasLoginPrize)
            shown = true;
        else if (s->libaoOnlineStatePtl && s->libaoOnlineStatePtl->lefttime() <= 0 &&
                 s->libaoOnlineStatePtl->state() != 0)
            shown = true;
        else
            shown = s->hasLevelPrize;
    }
    setDot("loginBtn", shown);
}

void CenterUI::updateSevenLoginState() {
    if (!control("SevenBtn")) return;
    setDot("SevenBtn", false);
    auto s = centerStore();
    if (!s || !s->sevenLoginInfo) return;
    for (const auto& day : *s->sevenLoginInfo)
        if (day.state == 1) setDot("SevenBtn", true);
}

void CenterUI::release() {
    for (auto& [name, c] : controls_) {
        c.button->removeEventListener(c.event, platform::ListenerKey(this));
        c.button->destroy();
    }
    controls_.clear();
    coinTf_.reset();
    goldTf_.reset();
    engTf_.reset();
    if (ui_) {
        basic::BasicView::removeFromParent(ui_.get());
        ui_->removeChildren();
        ui_.reset();
    }
}

}  // namespace mainUI
