/*
 * Runs the expedition road screen: it builds the view, asks for the road's state and turns the
 * notifications that follow into updates of the view, the station panel and the supply depot. The
 * view and panels reach the game through callbacks made here, which send requests and raise the
 * loading bar; the handlers of the replies lower it. Station panel and depot are built on first
 * use from the picker's art and live until onRemove. The proxy is looked up by name at each use,
 * and its absence is tolerated.
 */
#include "client/sarvekRoad/SarvekRoadMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"
#include "client/sarvekRoad/SarvekRoadView.h"
#include "client/sarvekRoad/view/RoadPanels.h"
#include "client/sarvekRoad/view/SupplyDepotPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace sarvekRoad {

using GameLogic::mathext;
using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::CommonUtils;
using utils::Module;
using P = SarvekRoadProxy;
using D = utils::ModuleDefined;

namespace {

constexpr int WARNING_NO_RESET = 4004;
constexpr std::string_view SYSTEM_GUIDE_REGISTER = "FunctionControlerMediator_register";

std::shared_ptr<GameLogic::Player> player() { return CommonUtils::GetPlayer(); }

// Applies f to the player's base info, or gives 0 while there is no player or no base info, so the
// view's counters can ask at any time.
template <class F>
int baseValue(F f) {
    auto p = player();
    return p && p->baseInfo ? f(*p->baseInfo) : 0;
}

// Gives null both for a body that does not hold a shared_ptr of T and for one that holds a null
// pointer, so callers need a single test.
template <class T>
std::shared_ptr<T> bodyOf(platform::Notification& n) {
    auto* p = n.bodyAs<std::shared_ptr<T>>();
    return p ? *p : nullptr;
}

// None of these callbacks captures anything, so copies held by the view and panels do not depend
// on the mediator's lifetime; the player is fetched anew at each call.
RoadActions gameActions() {
    RoadActions a;
    a.notify = [](std::string_view name, std::any body) { Module::SendNotification(name, std::move(body)); };
    a.showLoading = [] { utils::LoadingBar::show(); };
    a.warning = [](int id) { mathext::openWarning(id); };
    a.send = [](GameLogic::IClientBinProtocol& request) { SocketConnection::sendBin(request); };
    a.enterWar = [](int type, int station) {
        // The station travels as a one-element list: enterWar(2, 5) sends type 2 with params [5].
        Module::SendNotification(Module::ReqEnterWar,
                                 com::makeRecord({{"type", type}, {"params", std::vector<std::any>{station}}}));
    };
    a.openModule = [](std::string_view module) { Module::OpenModule(module); };
    a.player = [](RoadPlayer& out) {
        auto p = player();
        // On false, out is left untouched, so the caller must test the result before reading it.
        if (!p || !p->baseInfo) return false;
        out.name = p->baseInfo->name;
        out.level = p->baseInfo->level;
        out.appr = p->baseInfo->appr;
        return true;
    };
    a.fighterAppr = [](int id) {
        auto info = utils::ConfigResManager::instance().getFighterInfoById(id);
        return info ? info->appr : 0;
    };
    a.item = [](int id, int count) { return GameLogic::ItemFactory::CreateItemById(id, count); };
    a.creatureIcon = [](const Container& into, int creature, int kind) {
        if (into) GameLogic::IconResManager::loadCreatureIcon(creature, static_cast<std::uint32_t>(kind), into);
    };
    a.clearIcon = [](const Container& into) {
        if (into) GameLogic::IconResManager::clearIcon(into);
    };
    return a;
}

}  // namespace

SarvekRoadMediator::SarvekRoadMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), body), tutorial_(tutorial) {
    // The handlers are in place before onRegister runs, even when that returns early for want of a
    // proxy; each one therefore tests the view or panel it needs.
    addHandlers();
}

SarvekRoadMediator::~SarvekRoadMediator() = default;

// Null until onRegister has created the view, and also if the view is of another type.
std::shared_ptr<SarvekRoadView> SarvekRoadMediator::panel() const {
    return std::dynamic_pointer_cast<SarvekRoadView>(view);
}

std::shared_ptr<SarvekRoadProxy> SarvekRoadMediator::roadProxy() const {
    return std::dynamic_pointer_cast<SarvekRoadProxy>(Module::RetrieveProxy(P::NAME));
}

void SarvekRoadMediator::onRegister() {
    // The proxy stays when the screen closes: it keeps the road and the depot's countdown.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // Must be filled before the view is created below; the station panel is later built from the
    // same set.
    actions_ = gameActions();
    auto proxy = roadProxy();
    if (!proxy) {
        platform::logWarning("expedition road: no SarvekRoadProxy; the screen is not shown");
        return;
    }
    auto art = picker ? picker->getSprite("sarvekroad_ui") : nullptr;
    if (!art) platform::logWarning("expedition road: the art has no sarvekroad_ui; the road shows an empty screen");
    if (art) art->setName("sarvekroad_ui");
    RoadViewActions va;
    va.openDepot = [] {
        utils::LoadingBar::show();
        shareDataModule::ReqRandomShopCntPtl request(SHOP_TYPE);
        SocketConnection::sendBin(request);
    };
    // The count is tested before the loading bar goes up: with resetTime 0 no request is sent, so
    // no reply would come to take the bar down.
    va.reset = [this] {
        auto p = roadProxy();
        if (!p) return;
        if (p->resetTime == 0) {
            mathext::openWarning(WARNING_NO_RESET);
            return;
        }
        utils::LoadingBar::show();
        ReqResetExpeditionCntPtl request;
        SocketConnection::sendBin(request);
    };
    va.addCoin = [] { Module::OpenModule(D::FortuneCatModule); };
    va.addGold = [] { Module::OpenModule(D::MallModule); };
    va.addVigour = [] {
        auto p = player();
        if (p && p->baseInfo) mathext::buyVigour(p->baseInfo->buyVigourTime, p->baseInfo->vip);
    };
    va.silver = [] { return baseValue([](const auto& b) { return b.silver; }); };
    va.gold = [] { return baseValue([](const auto& b) { return b.gold; }); };
    va.vigour = [] { return baseValue([](const auto& b) { return b.vigour; }); };
    va.maxVigour = [] { return baseValue([](const auto& b) { return b.maxVigour; }); };
    // The button belongs to the station panel, which is built on first use, so this gives null
    // until a station has been shown.
    va.challenge = [this]() -> std::shared_ptr<platform::DisplayObject> {
        return check_ && check_->challengeBtn() ? check_->challengeBtn()->skin : nullptr;
    };
    view =
        basic::BasicView::create<SarvekRoadView>(shared_from_this(), art, actions_, std::move(va), *proxy, tutorial_);
    // Sent only once the view is set: the reply's handler draws through panel() and would have
    // nothing to fill without it.
    ReqExpeditionCntPtl ask;
    SocketConnection::sendBin(ask);
    if (layer) layer->addChild(view);
    listenTimer(true);
    openMediator();
    Module::SendNotification(SYSTEM_GUIDE_REGISTER,
                             com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(panel())},
                                              {"id", D::SarvekRoadModuleID}}));
    // Stays up until a reply handler hides it, normally PROTOCOL_EXPED_INFO after the road has
    // been drawn.
    utils::LoadingBar::show();
}

// A stepId_ of 0 means not listening, so switching on twice adds one listener and switching off
// twice is harmless. The listener captures this while the timer belongs to the proxy, which
// outlives the screen; it must be removed before the mediator goes.
void SarvekRoadMediator::listenTimer(bool on) {
    auto proxy = roadProxy();
    auto* timer = proxy ? proxy->cdTimer() : nullptr;
    if (on && !stepId_ && timer) {
        stepId_ =
            timer->addEventListener(GameLogic::CooldownTimerEvent::STEP, [this](platform::Event&) { onShopStep(); });
    } else if (!on && stepId_) {
        if (timer) timer->removeEventListener(stepId_);
        stepId_ = 0;
    }
}

// The timer listener goes first so that no step reaches a disposed depot, then the panels parented
// to the view, then the view itself.
void SarvekRoadMediator::onRemove() {
    listenTimer(false);
    if (depot_) depot_->dispose();
    depot_.reset();
    if (check_) check_->destroy();
    check_.reset();
    if (auto v = panel()) v->release();
    basic::BasicMediator::onRemove();
}

void SarvekRoadMediator::addHandlers() {
    // The pair is station type, then index, in the order showStation takes them.
    on<std::pair<int, int>>(P::CONST_SHOW_CHECKSTATION, [this](const std::pair<int, int>& at) {
        showStation(at.first, at.second);
        utils::LoadingBar::hide();
    });
    on<int>(P::CONST_SHOW_AWARDBOX, [this](int index) { tapBox(index); });
    on(P::PROTOCOL_EXPED_INFO, [this] {
        auto v = panel();
        auto proxy = roadProxy();
        if (v && proxy) {
            v->updateLevelInfo(proxy->guarders, proxy->currentID, proxy->canReceive);
            v->updateTimes(proxy->rebornTime, proxy->resetTime);
        }
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_UPDATE_EXPED, [this] {
        // An open panel is fed its own type and index again to redraw from the proxy's new data; a
        // hidden one can wait, since showStation updates it on opening.
        if (check_ && check_->showing()) check_->updateData(check_->type(), check_->index());
        auto v = panel();
        auto proxy = roadProxy();
        if (v && proxy) v->updateTimes(proxy->rebornTime, proxy->resetTime);
        // The own cards are what a revive waits for: its spinner goes with them.
        utils::LoadingBar::hide();
    });
    on<int>(P::PROTOCOL_GetExpedAward, [this](int id) {
        if (auto v = panel()) v->getAwardRes(id);
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_EXPED_AWARD_REFUSED, [] { utils::LoadingBar::hide(); });
    on<ExpeditionGuarder>(P::PROTOCOL_SHOW_AWARD, [this](const ExpeditionGuarder& station) {
        if (auto v = panel()) v->showGetAward(station);
    });
    on(ShareDataProxy::PlayerPropertySrvPtl_UPDATE, [this] {
        if (auto v = panel()) v->updateBase();
    });
    on(ShareDataProxy::PROTOCOL_SUPPLYDEPOT_RES, [this](platform::Notification& n) { onDepotList(n); });
    on(ShareDataProxy::PROTOCOL_BUYITEM_RES, [this](platform::Notification& n) {
        auto msg = bodyOf<shareDataModule::ReturnBuyRandomShopResSrvPtl>(n);
        // A reply for another shop type, or one that comes before the depot exists, marks nothing
        // as sold, but the loading bar is still lowered.
        if (msg && msg->type == SHOP_TYPE && depot_) depot_->soldOutItem(msg->pos);
        utils::LoadingBar::hide();
    });
}

void SarvekRoadMediator::showStation(int type, int index) {
    auto v = panel();
    auto proxy = roadProxy();
    if (!v || !proxy) return;
    if (!check_) {
        auto art = picker ? picker->getSprite("check_station") : nullptr;
        if (!art) {
            platform::logWarning("expedition road: the art has no check_station; the station is not shown");
            // check_ stays null here, so the next request looks for the art again.
            return;
        }
        art->setName("check_station");
        check_ = std::make_unique<CheckStationPanel>(art, actions_, *proxy);
    }
    // A panel already on screen is not parented again; a second request then changes only its
    // data.
    if (!check_->showing()) check_->setParent(*v, {}, false);
    check_->updateData(type, index);
}

// Claims the box of the current station when its award can be received, otherwise previews the
// box. With station ids 11, 12, 13, currentID 12 and canReceive 1, index 1 sends a claim for 12,
// index 0 shows the randomAwards of 11, and index 3 or -1 only lowers the loading bar.
void SarvekRoadMediator::tapBox(int index) {
    auto v = panel();
    auto proxy = roadProxy();
    if (!proxy || index < 0 || static_cast<std::size_t>(index) >= proxy->guarders.size()) {
        utils::LoadingBar::hide();
        return;
    }
    const auto& g = proxy->guarders[static_cast<std::size_t>(index)];
    if (g.id == proxy->currentID && proxy->canReceive == 1) {
        utils::LoadingBar::show();
        ReqGetExpeditionAwardCntPtl claim(g.id);
        SocketConnection::sendBin(claim);
        // The loading bar is left up on purpose: the award handler or the refusal handler lowers
        // it.
        return;
    }
    if (v) v->showCheckAward(g.randomAwards);
    utils::LoadingBar::hide();
}

void SarvekRoadMediator::onDepotList(platform::Notification& n) {
    auto msg = bodyOf<shareDataModule::ReturnRandomShopResPtl>(n);
    auto v = panel();
    if (!msg || msg->type != SHOP_TYPE || !v) {
        utils::LoadingBar::hide();
        return;
    }
    if (!depot_) {
        auto art = picker ? picker->getSprite("supplydepot") : nullptr;
        // Unlike the station panel, the depot is still built when its art is null.
        if (!art) platform::logWarning("expedition road: the art has no supplydepot; the depot is empty");
        if (art) art->setName("supplydepot");
        SupplyDepotActions actions;
        actions.refresh = [] {
            utils::LoadingBar::show();
            shareDataModule::ReqReFreshRandomShopCntPtl request(SHOP_TYPE, true);
            SocketConnection::sendBin(request);
        };
        actions.buy = [](int pos) {
            utils::LoadingBar::show();
            shareDataModule::ReqBuyInRandomShopCntPtl request(SHOP_TYPE, pos);
            SocketConnection::sendBin(request);
        };
        actions.medal = [] { return baseValue([](const auto& b) { return b.medal; }); };
        actions.confirm = [](int price, std::function<void()> ok) {
            // The box's int argument is ignored, and ok is tested because calling an empty
            // std::function throws.
            mathext::openMessageBox(SupplyDepotPanel::REFRESH_CONFIRM, mathext::BoxParams{price}, true,
                                    [ok = std::move(ok)](int) {
                                        if (ok) ok();
                                    });
        };
        depot_ = std::make_unique<SupplyDepotPanel>(art, std::move(actions));
    }
    if (!depot_->showing()) depot_->setParent(*v, {}, false);
    depot_->updateData(*msg);
    // leftTime is in seconds and the timer counts milliseconds: 90 becomes 90000. Widening comes
    // before the multiplication because 2592000 seconds, thirty days, gives 2592000000, too large
    // for a 32-bit int.
    if (auto proxy = roadProxy(); proxy && proxy->cdTimer())
        proxy->cdTimer()->setCD(std::string(SR_REFRESH_SHOP), std::int64_t{msg->leftTime} * 1000);
    utils::LoadingBar::hide();
}

// Runs at each timer step, even with no depot built yet, when it does nothing. Division drops the
// fraction, so 59999 ms shows as 59 and 999 ms as 0; a negative remainder leaves the shown time as
// it was.
void SarvekRoadMediator::onShopStep() {
    auto proxy = roadProxy();
    if (!depot_ || !proxy || !proxy->cdTimer()) return;
    const std::int64_t left = proxy->cdTimer()->getCD(SR_REFRESH_SHOP);
    if (left >= 0) depot_->refreshCounttTime(left / 1000);
}

}  // namespace sarvekRoad
