/*
 * Connects the screen, the proxy and the two popups. Server data arrives as the proxy's
 * notifications; onInfo stores what the popups need later and starts the countdowns, and onStep
 * then reads them back from the proxy's timer for the screen. Button presses arrive as
 * notifications too and lead to fight, revive, showAward or showRank. The timer belongs to the
 * proxy, which outlives this object, so its listener has to be taken off before the mediator goes.
 */
#include "client/worldBoss/WorldBossMediator.h"

#include <cmath>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/worldBoss/WorldBossAwardView.h"
#include "client/worldBoss/WorldBossProxy.h"
#include "client/worldBoss/WorldBossRankView.h"
#include "client/worldBoss/WorldBossView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace worldBoss {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;
using P = WorldBossProxy;

// Part of a minute counts as a whole one: 125 seconds are 2 minutes and 5 seconds and cost 5 * 3 =
// 15, while exactly 120 cost 10. A fraction of a second is dropped first, so 120.5 also costs 10.
int WorldBossMediator::reviveCost(double t) {
    const auto minutes = static_cast<int>(std::floor(std::fmod(t / 60.0, 60.0)));
    const auto seconds = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    return seconds > 0 ? GOLD_PER_MINUTE * (minutes + 1) : GOLD_PER_MINUTE * minutes;
}

WorldBossMediator::WorldBossMediator(com::RecordPtr body) : basic::TypedMediator(std::string(NAME), std::move(body)) {
    addHandlers();
}

// The timer's listener holds a bare pointer to this object, so it must not outlive it; after an
// earlier removal this call does nothing.
WorldBossMediator::~WorldBossMediator() { listenTimer(false); }

std::shared_ptr<WorldBossView> WorldBossMediator::screen() const {
    return std::dynamic_pointer_cast<WorldBossView>(view);
}

std::shared_ptr<WorldBossProxy> WorldBossMediator::bossProxy() const {
    return std::dynamic_pointer_cast<WorldBossProxy>(Module::RetrieveProxy(P::NAME));
}

// The timer counts in milliseconds and the screen in seconds. Without a proxy the result is just
// below 0, which callers treat as no countdown.
double WorldBossMediator::beginSeconds() const {
    auto p = bossProxy();
    return p ? static_cast<double>(p->cdTimer().getCD(WB_BEGIN_TIME)) / 1000.0 : -0.001;
}

double WorldBossMediator::reviveSeconds() const {
    auto p = bossProxy();
    return p ? static_cast<double>(p->cdTimer().getCD(WB_BORN_TIME)) / 1000.0 : -0.001;
}

void WorldBossMediator::onRegister() {
    // The proxy stays when the screen closes: the boss damage stays current in a battle.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    auto art = picker ? picker->getSprite("worldboss_ui") : nullptr;
    if (art)
        art->setName("worldboss_ui");
    else
        platform::logWarning("world boss: the art has no worldboss_ui; the world boss shows an empty screen");
    auto pick = picker;
    // The maker holds its own copy of the picker, so the view can make symbols without reaching
    // back into the mediator.
    WorldBossView::Maker make = [pick](std::string_view symbol) { return pick ? pick->getSprite(symbol) : nullptr; };
    // The view is made even when art is null. It exists before the request below goes out, so the
    // answer finds a screen to fill.
    view = basic::BasicView::create<WorldBossView>(shared_from_this(), art, std::move(make));
    if (layer) layer->addChild(view);
    ReqWorldBossInfoCntPtl ask;
    SocketConnection::sendBin(ask);
    openMediator();
    GameLogic::SceneManager::setCurScene(WORLDBOSS_SCENE);
    listenTimer(true);
    utils::LoadingBar::show();
}

// The flag changes only once the proxy is found, so a call that finds none can be repeated later.
// Repeated calls with the same value do nothing, which lets closeMediator, onRemove and the
// destructor each switch it off.
void WorldBossMediator::listenTimer(bool on) {
    if (on == listening_) return;
    auto p = bossProxy();
    if (!p) return;
    listening_ = on;
    if (on)
        p->cdTimer().addEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 1),
                                      [this](platform::Event&) { onStep(); });
    else
        p->cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 1));
}

void WorldBossMediator::closeMediator() {
    listenTimer(false);
    // Released before the pointers are dropped, and before the base class closes the screen.
    if (award_) award_->release();
    if (rank_) rank_->release();
    award_.reset();
    rank_.reset();
    basic::BasicMediator::closeMediator();
}

void WorldBossMediator::onRemove() {
    listenTimer(false);
    if (award_) award_->release();
    if (rank_) rank_->release();
    award_.reset();
    rank_.reset();
    // The proxy stays registered, so its countdowns would run on without a screen; the next info
    // message sets them again.
    if (auto p = bossProxy()) {
        p->cdTimer().removeCD(std::string(WB_BORN_TIME));
        p->cdTimer().removeCD(std::string(WB_BEGIN_TIME));
    }
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

// Binds each notification to its handler. The handlers for server data accept a null message or a
// missing screen, since the proxy goes on sending whether or not a screen is there.
void WorldBossMediator::addHandlers() {
    on<std::shared_ptr<ReturnWorldBossInfoSrvPtl>>(P::PROTOCOL_WORLDBOSS_INFO, [this](const auto& m) {
        if (m) onInfo(*m);
    });
    on<std::shared_ptr<ReturnWorldBossHpSrvPtl>>(P::PROTOCOL_WORLDBOSS_HP, [this](const auto& m) {
        if (auto v = screen(); v && m) {
            // Only the screen is refreshed here; rankArr_ keeps the list of the last info message,
            // and that is what showRank displays.
            v->updateHp(m->bossArr);
            v->updateRank(m->rankArr);
        }
        utils::LoadingBar::hide();
    });
    on<std::shared_ptr<ReturnDamageFloatSrvPtl>>(P::PROTOCOL_DAMAGE_FLOAT, [this](const auto& m) {
        auto v = screen();
        if (!m || !v) return;
        // The modulo keeps the index inside the five entries whatever upper bound getRandom uses.
        const auto& at = BLOOD_AT[GameLogic::mathext::getRandom(0, 4) % BLOOD_AT.size()];
        v->showBlood(BloodData{m->damage, at[0], at[1]}, m->name);
    });
    on(P::EVENT_WORLDBOSS_FIGHT, [this] { fight(); });
    on(P::EVENT_WORLDBOSS_REVIVE, [this] { revive(); });
    on(P::EVENT_SHOW_AWARD, [this] { showAward(); });
    on(P::EVENT_SHOW_RANK, [this] { showRank(); });
    on(ShareDataProxy::MAINUI_CLICK, [](platform::Notification& n) {
        auto p = utils::CommonUtils::GetPlayer();
        if (n.type() == "iconMc") {
            Module::OpenModule(utils::ModuleDefined::RoleBagModule);
        } else if (n.type() == "phBtn") {
            if (p && p->baseInfo) GameLogic::mathext::buyVigour(p->baseInfo->buyVigourTime, p->baseInfo->vip);
        } else if (n.type() == "fighterUpgrade") {
            Module::OpenOrClose(utils::ModuleDefined::PartnerDetailModule,
                                com::makeRecord({{"fighter", p ? p->reelFighter : nullptr}, {"pageType", 1}}));
        }
    });
}

void WorldBossMediator::onInfo(const ReturnWorldBossInfoSrvPtl& msg) {
    if (auto p = bossProxy()) {
        // The cast comes before the multiplication, so the product is computed in 64 bits.
        p->cdTimer().setCD(std::string(WB_BEGIN_TIME), static_cast<std::int64_t>(msg.leftBeginTime) * 1000);
        p->cdTimer().setCD(std::string(WB_BORN_TIME), static_cast<std::int64_t>(msg.leftBornTime) * 1000);
    }
    info_ = std::make_shared<ReturnWorldBossInfoSrvPtl>(msg);
    myRank_ = msg.myRank;
    // 0 stands for no boss, and showAward then leaves the award popup unfilled.
    bossId_ = msg.bossArr.empty() ? 0 : msg.bossArr.front().bossId;
    rankArr_ = msg.rankArr;
    if (auto v = screen()) v->updateData(msg);
    utils::LoadingBar::hide();
}

// Runs on each step of the proxy's timer. A revive countdown that has run out is removed after the
// screen has been told, so the screen gets the value that swaps its buttons back.
void WorldBossMediator::onStep() {
    auto v = screen();
    if (!v) return;
    v->updateBeginTime(beginSeconds());
    const double born = reviveSeconds();
    v->updateReviveTime(born);
    if (born <= 0)
        if (auto p = bossProxy()) p->cdTimer().removeCD(std::string(WB_BORN_TIME));
}

void WorldBossMediator::fight() {
    if (reviveSeconds() > 0) return;
    utils::LoadingBar::show();
    Module::SendNotification(Module::ReqEnterWar,
                             com::makeRecord({{"type", BATTLE_IN_WORLDBOSS}, {"params", std::vector<std::any>{}}}));
}

void WorldBossMediator::revive() {
    // The price is fixed when the box opens: the callback compares and reports this same cost,
    // however long the player waits to answer. The gold is read only at the answer, so a change in
    // between counts.
    const int cost = reviveCost(reviveSeconds());
    GameLogic::mathext::openMessageBox(BOX_REVIVE, GameLogic::mathext::BoxParams{cost}, true, [cost](int) {
        auto p = utils::CommonUtils::GetPlayer();
        const auto gold = p && p->baseInfo ? p->baseInfo->gold : 0;
        if (gold < cost) {
            platform::logInfo("world boss: the revive costs " + std::to_string(cost) + " gold, the role has " +
                              std::to_string(gold));
            // Too little gold opens the charge confirmation, and no pay request is sent.
            Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {}, ShareDataProxy::OPEN_CHARGE_CONFIRM);
            return;
        }
        ReqWorldBossPayTypeCntPtl pay(ReqWorldBossPayTypeCntPtl::REVIVE_FOR_GOLD);
        SocketConnection::sendBin(pay);
    });
}

// The button that leads here has put the loading bar up, so each way out has to hide it.
void WorldBossMediator::showAward() {
    if (!award_) {
        auto art = picker ? picker->getSprite("worldboss_awardui") : nullptr;
        if (!art) {
            platform::logWarning("world boss: the art has no worldboss_awardui; the awards are not shown");
            utils::LoadingBar::hide();
            return;
        }
        art->setName("worldboss_awardui");
        auto pick = picker;
        award_ = std::make_unique<WorldBossAwardView>(
            art, [pick](std::string_view symbol) { return pick ? pick->getSprite(symbol) : nullptr; });
    }
    // The popup is kept after its first use, so it is laid on the layer again only when it is
    // hidden.
    if (!award_->visible() && layer) award_->setParent(*layer);
    if (bossId_ > 0) award_->updateData(myRank_, bossId_);
    utils::LoadingBar::hide();
}

// Works like showAward, including the hidden loading bar on each way out, but fills the popup even
// when the list is empty, which clears its rows.
void WorldBossMediator::showRank() {
    if (!rank_) {
        auto art = picker ? picker->getSprite("worldboss_rankui") : nullptr;
        if (!art) {
            platform::logWarning("world boss: the art has no worldboss_rankui; the ranking is not shown");
            utils::LoadingBar::hide();
            return;
        }
        art->setName("worldboss_rankui");
        rank_ = std::make_unique<WorldBossRankView>(art);
    }
    if (!rank_->visible() && layer) rank_->setParent(*layer);
    rank_->updateData(rankArr_);
    utils::LoadingBar::hide();
}

}  // namespace worldBoss
