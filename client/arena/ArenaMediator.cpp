/*
 * Connects the arena screen to the server and to the rest of the game. onRegister builds the view
 * with a set of callbacks, routes the reply types to notification names, starts the countdown
 * listener and then opens the screen, which requests the ladder. Replies come back through
 * handleNotification, which passes them to the view or to the exchange shop's panel. The panel is
 * made when its first list arrives and is held here, outside the view, so it has a release path of
 * its own.
 */
#include "client/arena/ArenaMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/arena/ArenaFeature.h"
#include "client/arena/ArenaProxy.h"
#include "client/arena/ArenaView.h"
#include "client/arena/net/ArenaShopMessages.h"
#include "client/arena/view/ArenaShopPanel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace arena {

using GameLogic::SocketConnection;
using NetManager::NetManagerMediator;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Together with the mediator's address this forms the listener key, so adding and removing must
// use the same tag.
constexpr int kCountdownTag = 0;
constexpr int kDiscountKind = 7;

template <class T>
std::shared_ptr<T> protocolOf(platform::Notification& n) {
    // Gives null both when the body holds no protocol and when it holds one of another type, so
    // each caller tests the result before using it.
    auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    return message ? std::dynamic_pointer_cast<T>(*message) : nullptr;
}

std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Sends the request that matches an id and takes no parameters, then shows the loading bar. The
// view gets this as its send action.
void sendEmpty(int id) {
    switch (id) {
    case ArenaProtocolIds::AreanBuyChallengeTimes_REQ: {
        BuyAreanChallengeTimesReqProtocol r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    case ArenaProtocolIds::AreanBuyChallengeCD_REQ: {
        BuyAreanChallengeCDReqProtocol r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    case ArenaProtocolIds::ArenaReqRefreshBillbaord: {
        ReqRefreshBillbaord r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    case ArenaProtocolIds::AreanFightReport_REQ: {
        ArenaAllFightReportReqProtocol r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    case ArenaProtocolIds::AreanDayPrizeInfoReq: {
        RequestBillboardDayPrizeProtocol r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    case ArenaProtocolIds::ArenaBillboardTitleReq: {
        ReqestBillbordTitleInfo r;
        r.setData({});
        NetManagerMediator::send(r);
        break;
    }
    // This request goes straight through the socket connection, unlike the others, which pass
    // through NetManagerMediator.
    case ReqOpenAreanExchangeShopCntPtl::COMMAND_ID: {
        ReqOpenAreanExchangeShopCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    // An unknown id returns before the loading bar is shown, since nothing was sent that could
    // lead to hiding it.
    default: platform::logWarning("arena: no request " + std::to_string(id)); return;
    }
    utils::LoadingBar::show();
}

}  // namespace

ArenaMediator::ArenaMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {}

// The timer's listener holds a bare pointer to this mediator, so it must be gone before the object
// is. After onRemove this call does nothing, as listening_ is already false.
ArenaMediator::~ArenaMediator() { listenCountdown(false); }

std::shared_ptr<ArenaView> ArenaMediator::screen() const { return std::dynamic_pointer_cast<ArenaView>(view); }

std::shared_ptr<ArenaProxy> ArenaMediator::arenaProxy() const {
    return std::dynamic_pointer_cast<ArenaProxy>(Module::RetrieveProxy(ArenaProxy::NAME));
}

// Repeated calls with the same value are ignored, so the timer holds at most one listener of this
// mediator. The timer is shared and outlasts the screen, which is why removal has to be explicit.
void ArenaMediator::listenCountdown(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto& timer = ShareDataProxy::cdTimer();
    const platform::ListenerKey key(this, kCountdownTag);
    if (on)
        timer.addEventListener(GameLogic::CooldownTimerEvent::STEP, key, [this](platform::Event&) {
            if (auto v = screen()) v->updateCountTimer();
        });
    else
        timer.removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
}

void ArenaMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    // Missing art is not fatal: the view is still created, with a null panel, and the routes and
    // requests below run as usual.
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("Arena_mc_Main") : nullptr;
    if (!art) platform::logWarning("arena: the art has no Arena_mc_Main; the ladder shows an empty panel");
    ArenaActions actions;
    actions.send = sendEmpty;
    actions.enterWar = [](int type, std::vector<std::any> params) {
        Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", type}, {"params", std::move(params)}}));
    };
    actions.charge = [] { Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {}, "openChargeConfirm"); };
    // The callbacks read live data at each call and fall back to a neutral value when it is
    // absent: 0 gold without a player, 0 attack items and a discount of 1.0 without the shared
    // data.
    actions.gold = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p && p->baseInfo ? p->baseInfo->gold : 0;
    };
    actions.attackItems = [] {
        auto s = store();
        return s ? s->getRolBagItemNumAt(ArenaView::ATTACK_ITEM) : 0;
    };
    actions.discount = [] {
        auto s = store();
        return s ? s->getPayDiscount(kDiscountKind) : 1.0;
    };
    actions.attackCooldown = [] {
        return ShareDataProxy::cdTimer().getCD(shareDataModule::BillboardMyInfoRespProtocol::nextAttackTimerName);
    };
    actions.now = [] { return GameLogic::GlobalTimeManager::Instance().getCurServerTime(); };
    actions.open = [](std::string_view module, com::RecordPtr body) { Module::OpenModule(module, std::move(body)); };
    actions.saveGuide = [] { Module::SendNotification("FunctionControlerMediator_saveSystemGuide"); };
    // shared_from_this needs the mediator to be owned by a shared_ptr already, so the view is made
    // here and not in the constructor.
    auto v = basic::BasicView::create<ArenaView>(shared_from_this(), art, arenaProxy(), std::move(actions), tutorial_);
    view = v;
    // The panel stays hidden until the ladder reply has filled the view; that branch of
    // handleNotification then calls setVisible(true).
    if (v->ui()) v->ui()->setVisible(false);
    if (layer) layer->addChild(view);
    // These pairs have to agree with the routes in feature(), as the names are what
    // handleNotification compares against.
    const auto& f = feature();
    NetManagerMediator::addProtocolNotifiy<BillboardTopResposeProtocol>(f, std::string(AreanGetBillboardTop_RESP));
    NetManagerMediator::addProtocolNotifiy<ArenaGetAllFightReprotResp>(f, std::string(AreanFightReport_RESP));
    NetManagerMediator::addProtocolNotifiy<BillboardDayPrizeResp>(f, std::string(AreanDayPrizeInfoResp));
    NetManagerMediator::addProtocolNotifiy<BillboardTitleInfoResponseProtocol>(f, std::string(AreanTitleInfoResp));
    NetManagerMediator::addProtocolNotifiy<BillboardRankPrizeResponseProtocol>(f, std::string(AreanRankPrizeInfoResp));
    NetManagerMediator::addProtocolNotifiy<BillboardRPPrizeResponseProtocol>(f, std::string(AreanRPPrizeInfoResp));
    NetManagerMediator::addProtocolNotifiy<arena::RefreshBillboardRst>(f, std::string(RefreshBillboardRst));
    listenCountdown(true);
    // Opening comes last because it sends the ladder request: by then the view, the reply routes
    // and the countdown listener are in place.
    openMediator();
}

// Runs on first registration and again on a reopening, so each opening sets the scene, announces
// ARENA_OPEN and asks for the ladder anew.
void ArenaMediator::openMediator(com::RecordPtr body) {
    com::SoundPlayer::playBtnJinrujingjichang();
    // Reopening the current scene (after a fight, a reconnection) comes back here.
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::JINGJICHANG_SCENE);
    basic::BasicMediator::openMediator(std::move(body));
    Module::SendNotification(ArenaProxy::ARENA_OPEN);
    utils::LoadingBar::show();
    RequestBillboardCntPtl request;
    SocketConnection::sendBin(request);
}

// Serves both the close notification and onRemove; with no shop open it does nothing. The panel's
// art is taken off its parent before the panel is released, and the next list reply builds a new
// panel.
void ArenaMediator::releaseShop() {
    if (!shop_) return;
    if (auto& ui = shop_->ui()) basic::BasicView::removeFromParent(ui.get());
    shop_->release();
    shop_.reset();
}

void ArenaMediator::onRemove() {
    listenCountdown(false);
    // The shop's art hangs on the shared UI layer and not under the view, so releasing the view
    // alone would leave it on screen.
    releaseShop();
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

// Each name here has its branch in handleNotification; a branch added there stays silent until its
// name is listed here too.
std::vector<std::string> ArenaMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::AreanBillboard_INFO_RESP),
            std::string(AreanGetBillboardTop_RESP),
            std::string(AreanFightReport_RESP),
            std::string(AreanDayPrizeInfoResp),
            std::string(AreanTitleInfoResp),
            std::string(AreanRankPrizeInfoResp),
            std::string(AreanRPPrizeInfoResp),
            std::string(RefreshBillboardRst),
            std::string(ShareDataProxy::PlayerPropertySrvPtl_UPDATE),
            "const_get_roleinfo",
            std::string(ArenaProxy::PROTOCOL_AREANEXCHANGESHOP),
            std::string(ArenaProxy::PROTOCOL_UPDATEEXCHANGEITEM),
            std::string(ArenaProxy::ARENA_CLOSE_EXCHANGESHOP),
            std::string(onArenaGuidCloseBtnHandler),
            "MainUIProxy_MAINUI_CLICK",
            std::string(utils::ModuleDefined::NativeLaunchGame)};
}

// Without a view nothing is handled, not even the shop's replies or the background music.
void ArenaMediator::handleNotification(platform::Notification& n) {
    auto v = screen();
    if (!v) return;
    const std::string& name = n.name();
    if (name == ShareDataProxy::AreanBillboard_INFO_RESP) {
        auto msg = protocolOf<shareDataModule::BillboardMyInfoRespProtocol>(n);
        if (!msg) return;
        v->updateDatas(msg);
        v->setVisible(true);
        // The flag works once: it is cleared as the opponent panel opens. With 0 attacks left it
        // stays set, so a later ladder reply with 1 left still opens the panel.
        if (v->isQuickChallenge && msg->leftAttackTimes > 0) {
            v->isQuickChallenge = false;
            v->openEnemyVSPanel();
        }
        // The ladder hosts its feature guide: the guides read the screen as a guide component.
        Module::SendNotification("FunctionControlerMediator_register",
                                 com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)},
                                                  {"id", utils::ModuleDefined::ArenaModuleID}}));
    } else if (name == AreanFightReport_RESP) {
        if (auto msg = protocolOf<ArenaGetAllFightReprotResp>(n)) v->updateReports(*msg);
    } else if (name == AreanDayPrizeInfoResp) {
        auto msg = protocolOf<BillboardDayPrizeResp>(n);
        if (!msg) return;
        // The cooldown goes into the proxy's timer before the view redraws. A prizeCD of 90 is
        // stored as 90000; widening to 64 bits before multiplying keeps large values from
        // overflowing, and a negative one becomes 0.
        if (auto p = arenaProxy())
            p->cdTimer.setCD(std::string(BillboardDayPrizeResp::TIMERNAME),
                             std::max<std::int64_t>(std::int64_t{msg->prizeCD} * 1000, 0));
        v->updateDayPrize(*msg);
    } else if (name == AreanTitleInfoResp) {
        if (auto msg = protocolOf<BillboardTitleInfoResponseProtocol>(n)) v->updateTitle(*msg);
    } else if (name == AreanRankPrizeInfoResp) {
        // The reply serves only as a signal of the right type: its content is not passed on, and
        // the flag tells the view which of the two prize lists to show.
        if (protocolOf<BillboardRankPrizeResponseProtocol>(n)) v->showListPrize(true);
    } else if (name == AreanRPPrizeInfoResp) {
        if (protocolOf<BillboardRPPrizeResponseProtocol>(n)) v->showListPrize(false);
    } else if (name == RefreshBillboardRst || name == AreanGetBillboardTop_RESP) {
        // Parsed by the route; nothing of them is drawn.
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        // Property updates arrive whether or not the shop is open, so the panel is tested first.
        if (shop_) shop_->updatePlayer();
    } else if (name == "const_get_roleinfo") {
        v->updateZhenwei();
    } else if (name == ArenaProxy::PROTOCOL_AREANEXCHANGESHOP) {
        const auto* list = n.bodyAs<std::shared_ptr<ExchangeList>>();
        if (!list) return;
        // Only the first list builds the panel; later lists refill the one that is open.
        if (!shop_) {
            auto art = picker ? picker->getSprite("mc_arenamall") : nullptr;
            if (!art) {
                platform::logWarning("arena: the art has no mc_arenamall; the exchange shop is not shown");
                // The request for the shop had put the loading bar up, so this early exit has to
                // take it down as well.
                utils::LoadingBar::hide();
                return;
            }
            ArenaShopPanel::Actions actions;
            actions.exchange = [](int id) {
                ReqAreanExchangeItemCntPtl r(id);
                SocketConnection::sendBin(r);
            };
            actions.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
                Module::SendNotification("TipProxy_TIP_PROPS_DETAIL",
                                         com::makeRecord({{"item", item}, {"fromType", 11}}));
            };
            art->setName("mc_arenamall");
            shop_ = std::make_unique<ArenaShopPanel>(art, std::move(actions));
            auto ui = GameLogic::LayerManager::uiLayer();
            if (ui) ui->addChild(art);
            // Centres the art in the visible area: with 1000 visible and art 600 wide, x is 200.
            art->setX((ArenaView::visibleWidth() - art->width()) / 2);
            art->setY((ArenaView::visibleHeight() - art->height()) / 2);
        }
        if (auto& ui = shop_->ui(); ui && ui->parent()) ui->parent()->addChild(ui);
        shop_->updateDatas(*list);
        utils::LoadingBar::hide();
    } else if (name == ArenaProxy::PROTOCOL_UPDATEEXCHANGEITEM) {
        if (shop_) shop_->updataListData();
    } else if (name == ArenaProxy::ARENA_CLOSE_EXCHANGESHOP) {
        releaseShop();
    } else if (name == onArenaGuidCloseBtnHandler) {
        v->ArenaCloseBtn(true);
    } else if (name == "MainUIProxy_MAINUI_CLICK") {
        // The notification's type names the clicked control; clicks on others are ignored here.
        if (n.type() == "iconMc") Module::OpenOrClose(utils::ModuleDefined::RoleBagModule);
    } else if (name == utils::ModuleDefined::NativeLaunchGame) {
        // The sound port may be absent, in which case no music starts.
        if (auto* s = sound()) s->playBackgroundMusic(NAME);
    }
}

}  // namespace arena
