/*
 * Joins the tower's view, its proxy and the server: the view is built here with a set of
 * callbacks, and the proxy's notifications come back as calls on that view. onRegister builds the
 * view, then openMediator asks the server for the floors, and the reply fills the level fields
 * that the later handlers read. Taps leave through send() or a notification, and the server's
 * answer, not the tap, sets state_ to 1 or 2. A quick climb is guarded by a one-shot timer, so a
 * run whose end never arrives still returns to the floor panel.
 */
#include "client/lostTower/LostTowerMediator.h"

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/shop/ShopRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadPicker.h"
#include "client/lostTower/LostTowerFeature.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/lostTower/LostTowerView.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/lostTower/view/AutoClimbTowerPanel.h"
#include "client/lostTower/view/ClimbTowerAni.h"
#include "client/lostTower/view/DuihuanShop.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Timer.h"
#include "platform/mvc/Notification.h"

namespace lostTower {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;
using P = LostTowerProxy;

namespace {

// The war type sent when the climber's run ends in the normal mode.
constexpr int BATTLE_IN_TOWER = 15;
// Shown in place of a run when the current floor equals the top floor.
constexpr int WARNING_TOP = 2004;
// The id under which openMediator registers the screen as a guide component.
constexpr int TOWER_ID = 17;

// Looked up on each call and not kept. The result is null when the proxy is not registered or has
// another type, so callers test it first.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Turns a command id from the view into its request object, so the view needs no socket. Only the
// buy request uses type: send(ReqBuyClimbTowerNumCntPtl::COMMAND_ID, 1) builds r(1), and the other
// requests ignore it. An unknown id is logged and nothing is sent.
void send(int id, std::int32_t type) {
    switch (id) {
    case ReqQuickClimbTowerCntPtl::COMMAND_ID: {
        ReqQuickClimbTowerCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    case ReqAutoClimbTowerCntPtl::COMMAND_ID: {
        ReqAutoClimbTowerCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    case ReqStopAutoClimbTowerCntPtl::COMMAND_ID: {
        ReqStopAutoClimbTowerCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    case ReqBuyClimbTowerNumCntPtl::COMMAND_ID: {
        ReqBuyClimbTowerNumCntPtl r(type);
        SocketConnection::sendBin(r);
        break;
    }
    case ReqResetClimbTowerCntPtl::COMMAND_ID: {
        ReqResetClimbTowerCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    case ReqQuickFinishAutoClimbCntPtl::COMMAND_ID: {
        ReqQuickFinishAutoClimbCntPtl r;
        SocketConnection::sendBin(r);
        break;
    }
    default: platform::logWarning("tower: no request " + std::to_string(id)); break;
    }
}

}  // namespace

// The two ports are kept as plain pointers and handed on to the view, so they must outlive this
// screen. The view accepts null for either of them.
LostTowerMediator::LostTowerMediator(com::RecordPtr body, client::RoleBarPort* roleBars, client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), std::move(body)), roleBars_(roleBars), tutorial_(tutorial) {
    addHandlers();
}

LostTowerMediator::~LostTowerMediator() = default;

std::shared_ptr<LostTowerView> LostTowerMediator::screen() const {
    return std::dynamic_pointer_cast<LostTowerView>(view);
}

std::shared_ptr<LostTowerProxy> LostTowerMediator::proxy() const {
    return std::dynamic_pointer_cast<LostTowerProxy>(Module::RetrieveProxy(P::NAME));
}

void LostTowerMediator::onRegister() {
    // The proxy stays when the screen closes: it hears the floor state of a tower battle.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // The flag lives in the proxy and so survives a closed screen. Left over from an earlier quick
    // climb, it would keep the next report from starting the climber's run.
    if (auto p = proxy()) p->isStopAni = false;
    init_ = false;
    // Missing art does not stop the opening: the view is created all the same, and its
    // initialize() returns before it builds any panel.
    auto art = picker ? picker->getSprite("lostTower_ui") : nullptr;
    if (!art) platform::logWarning("tower: the art has no lostTower_ui; the tower shows an empty screen");
    TowerActions actions;
    actions.send = send;
    actions.notify = [](std::string_view name, std::any body) { Module::SendNotification(name, std::move(body)); };
    actions.enterWar = [](int type, std::vector<std::any> params) {
        Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", type}, {"params", std::move(params)}}));
    };
    actions.charge = [] {
        Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {}, ShareDataProxy::OPEN_CHARGE_CONFIRM);
    };
    // Without a player the gold counts as 0, so a confirmed purchase with a price above 0 ends in
    // the charge dialog and not in a request.
    actions.gold = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p && p->baseInfo ? p->baseInfo->gold : 0;
    };
    // Without the share data the bag counts as not full, so the next floor is not blocked.
    actions.bagFull = [] {
        auto s = store();
        return s && s->getRoleBagFull(4);
    };
    actions.open = [](std::string_view module, com::RecordPtr body) { Module::OpenModule(module, std::move(body)); };
    // The flag is shared outside the tower. It is set while a quick climb is being asked for or
    // played, and cleared when the view is enabled again.
    actions.climbing = [](bool on) {
        if (auto s = store()) s->isLostTowerClimbing = on;
    };
    // Remembers in the proxy that a reset was asked for. The next floor state uses the mark once
    // to place the map on its floor, then clears it.
    actions.markReset = [this] {
        if (auto p = proxy()) p->isReset = true;
    };
    actions.stopAni = [this] {
        auto p = proxy();
        return p && p->isStopAni;
    };
    // Raises the stop flag first, so report lines shown afterwards no longer start a run, then
    // clears the climbing flag before the upgrade effect is asked for.
    actions.quickEnded = [this] {
        if (auto p = proxy()) p->isStopAni = true;
        if (auto s = store()) s->isLostTowerClimbing = false;
        Module::SendNotification(ShareDataProxy::SHOW_UPGRADE_EFFECT);
    };
    actions.openShop = [this] { openShop(); };
    auto v = basic::BasicView::create<LostTowerView>(shared_from_this(), art, std::move(actions), roleBars_, tutorial_);
    // Mall catalogue replies are to arrive as the notification MallInfoResp, which addHandlers()
    // listens for.
    NetManager::NetManagerMediator::addProtocolNotifiy<shareDataModule::MallInfoResponseProtocol>(
        feature(), std::string(MallInfoResp));
    // Has to be set before openMediator(): screen() reads this member, and handleNotification()
    // drops everything while it is empty.
    view = v;
    if (layer) layer->addChild(view);
    // One shot of 15000 ms, started only by waitQuick(true). The listener is keyed by this, so
    // onRemove can take it off again.
    quickWait_ = std::make_unique<platform::Timer>(QUICK_WAIT_MS, 1);
    quickWait_->addEventListener(platform::TimerEvent::TIMER_COMPLETE, platform::ListenerKey(this, 0),
                                 [this](platform::Event&) { onQuickWaitOver(); });
    openMediator();
    v->addRes();
}

// Runs at the end of onRegister and again when an open screen is opened once more, so it must bear
// repeating: it lays the screen out anew and asks for fresh floors each time.
void LostTowerMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // Screens opened over the tower come back to it when they close.
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::TOWER_SCENE);
    if (auto v = screen()) {
        // A floor fight the server refused opens the tower again: its touches come back.
        v->setMouseChildren(true);
        v->layoutTower();
    }
    // Hidden again by the handler of PROTOCOL_UPDATECLIMBINFO once the floors are there.
    utils::LoadingBar::show();
    ReqClimbInfoCntPtl request;
    SocketConnection::sendBin(request);
    Module::SendNotification(
        "FunctionControlerMediator_register",
        com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(screen())}, {"id", TOWER_ID}}));
}

// The timer goes first, so that its end cannot reach a closed screen. The shop and the view are
// released before the base class removes the mediator, while screen() can still find the view.
void LostTowerMediator::onRemove() {
    if (quickWait_) {
        quickWait_->stop();
        quickWait_->removeEventListenersOf(this);
        quickWait_.reset();
    }
    releaseShop();
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

// The first call builds the shop and later calls reuse it. The catalogue is asked for on each
// opening, so the goods are renewed even when the shop already exists. Without its art nothing is
// shown or sent, and the next call tries again.
void LostTowerMediator::openShop() {
    if (!shop_) {
        auto art = picker ? picker->getSprite("mc_mallPanel") : nullptr;
        if (!art) {
            platform::logWarning("tower: the art has no mc_mallPanel; the exchange shop is not shown");
            return;
        }
        art->setName("mc_mallPanel");
        DuihuanShop::Actions actions;
        actions.buy = [](const std::string& label, std::int32_t sortid, std::int32_t num) {
            GameLogic::RequestBuyGoodsProtocol r;
            r.setData(GameLogic::BuyGoodsOrder{label, sortid, num});
            NetManager::NetManagerMediator::send(r);
        };
        actions.tip = [](const std::shared_ptr<GameLogic::GoodsVO>& goods) {
            if (!goods) return;
            // The tip gets the item being sold when the goods carry one, otherwise the goods
            // object itself, taken as an Item.
            Module::SendNotification(
                "TipProxy_TIP_PROPS_DETAIL",
                com::makeRecord(
                    {{"item", goods->sellItem ? goods->sellItem : std::static_pointer_cast<GameLogic::Item>(goods)},
                     {"fromType", 13}}));
        };
        // Looks the bag up on each call, so the shop sees the present number of an item. Without
        // the share data it is 0.
        actions.held = [](std::int32_t id) -> std::int64_t {
            auto s = store();
            return s ? s->getRolBagItemNumAt(id) : 0;
        };
        actions.coin = [] {
            auto p = utils::CommonUtils::GetPlayer();
            return p && p->baseInfo ? static_cast<std::int64_t>(p->baseInfo->silver) : 0;
        };
        actions.gold = [] {
            auto p = utils::CommonUtils::GetPlayer();
            return p && p->baseInfo ? static_cast<std::int64_t>(p->baseInfo->gold) : 0;
        };
        // An id with no row in the item table gives an empty name.
        actions.itemName = [](std::int32_t id) {
            auto row = utils::ConfigResManager::instance().getItemCfgById(id);
            return row ? row->name : std::string();
        };
        shop_ = basic::BasicView::create<DuihuanShop>(art, proxy(), std::move(actions));
    }
    if (auto clip = screen() && screen()->ani() ? screen()->ani()->actionMc() : nullptr) clip->play();
    // The shop hangs on the UI layer and not on the tower's view, which is why releaseShop() has
    // to take it off separately.
    if (auto ui = GameLogic::LayerManager::uiLayer()) ui->addChild(shop_);
    shop_->openView();
    shop_->setVisible(true);
    GameLogic::RequestMallInfoProtocol catalogue;
    catalogue.setData(GameLogic::MallInfoQuery{"suitshop"});
    NetManager::NetManagerMediator::send(catalogue);
    // Marks the next catalogue reply as the tower's. The MallInfoResp handler clears it, so one
    // request takes in one reply.
    askedShop_ = true;
    utils::LoadingBar::show();
}

// Does nothing when no shop was made. Dropping the pointer also makes the next openShop() build a
// new one.
void LostTowerMediator::releaseShop() {
    if (!shop_) return;
    basic::BasicView::removeFromParent(shop_.get());
    shop_->release();
    shop_.reset();
}

// Shows or hides the waiting animation and keeps the timer in step with it. The reset before the
// start gives a repeated "on" the full 15 s again, and for "off" the reset alone ends the wait.
void LostTowerMediator::waitQuick(bool on) {
    if (auto v = screen()) v->showWaitAni(on);
    if (!quickWait_) return;
    quickWait_->reset();
    if (on) quickWait_->start();
}

void LostTowerMediator::onQuickWaitOver() {
    // The run's end never came: the screen goes back to its floor panel.
    platform::logInfo("tower: no end of the quick climb came within " + std::to_string(int(QUICK_WAIT_MS / 1000)) +
                      " s; the tower shows its floors again");
    if (auto v = screen()) v->showWaitAni(false);
    // With this cleared, an end of the run that comes late no longer starts the report.
    // EVENT_RETURNTOWER then sets the mode to 0 and brings the floor panel back.
    quickStart_ = false;
    Module::SendNotification(P::EVENT_RETURNTOWER);
}

void LostTowerMediator::handleNotification(platform::Notification& n) {
    // Every handler works on the screen: none runs while it is not there.
    if (screen()) basic::TypedMediator::handleNotification(n);
}

// Binds each notification to its reaction. The handlers use screen() without testing it, which
// holds only because handleNotification() filters first; a handler called by another path would
// need its own test.
void LostTowerMediator::addHandlers() {
    on(ShareDataProxy::PlayerPropertySrvPtl_UPDATE, [this] {
        screen()->updateRole();
        if (shop_) shop_->updateBase();
    });
    on<std::shared_ptr<GameLogic::ClientProtocol>>(MallInfoResp, [this](const auto& message) {
        // The mall's own catalogue replies are not the tower's.
        if (!askedShop_) return;
        askedShop_ = false;
        utils::LoadingBar::hide();
        // The message arrives as the base protocol type. A reply of another type, or one that
        // finds the shop released, still ends the spinner but changes nothing else.
        auto reply = std::dynamic_pointer_cast<shareDataModule::MallInfoResponseProtocol>(message);
        if (reply && shop_) shop_->updateDatas(*reply);
    });
    on(ShareDataProxy::ToCntBagItemChange_UPDATE, [this] {
        if (shop_) shop_->updateGouyuCountInfo();
    });
    // Cheap to call often: the view returns at once when the leading fighter looks the same as
    // before.
    on(ShareDataProxy::CONST_GET_ROLEINFO, [this] { screen()->resetAniAvatar(); });
    on<std::shared_ptr<ReturnCurClimbLevelStateSrvPtl>>(P::PROTOCOL_UPDATECLIMBINFO, [this](const auto& msg) {
        if (!msg) return;
        auto v = screen();
        // Kept for later steps: the top floor test, the parameters of the floor fight, the auto
        // panel and the buttons after a return.
        curlevel_ = msg->curlevel;
        maxlevel_ = msg->maxlevel;
        toplevel_ = msg->toplevel;
        v->updateTowerInfo(*msg);
        // After a reset the floor can drop, so the map is set straight to the new floor. The mark
        // is used up here, and later floor states leave the map alone.
        if (auto p = proxy(); p && p->isReset) {
            v->initDirection(curlevel_);
            p->isReset = false;
        }
        // Set by EVENT_SHOWTOWERANI: the first floor state after it places the map.
        if (init_) {
            v->initDirection(curlevel_);
            init_ = false;
        } else if (v->ani() && !v->ani()->hasActions()) {
            // No climber yet (or none to load): the map shows the floor all the same,
            // and the climber stands where it puts him once he comes.
            v->initDirection(curlevel_);
        }
        utils::LoadingBar::hide();
    });
    on<std::int32_t>(P::PROTOCOL_SWITCHUISTATE, [this](std::int32_t s) {
        state_ = s;
        // A quick run begins: report lines may start the climber again, and quickStart_ lets the
        // coming stop message play the report once.
        if (state_ == 1) {
            if (auto p = proxy()) p->isStopAni = false;
            quickStart_ = true;
        }
        screen()->switchTowerState(state_);
    });
    // The mode decides where a floor's result goes: in 1 to the quick report, in 2 to the auto
    // report. In mode 0 it is dropped.
    on<std::shared_ptr<ReturnClimbNextTowerResultSrvPtl>>(P::PROTOCOL_CLIMBTOWERRES, [this](const auto& msg) {
        if (!msg) return;
        auto v = screen();
        if (state_ == 1)
            v->updateReport(*msg);
        else if (state_ == 2 && v->autoView())
            v->autoView()->updateAutoReport(msg->nowlevel, msg->wintype, msg->prize);
    });
    on(P::PROTOCOL_STOPQUICKTOWER, [this] {
        utils::LoadingBar::show();
        waitQuick(false);
        // True only between the switch to mode 1 and the first stop message. A repeated stop, or
        // one after the time limit, does not start the report a second time.
        if (quickStart_) {
            screen()->playQuickReport();
            quickStart_ = false;
            Module::SendNotification(P::EVENT_WAITQUICK_DATA, false);
        }
        utils::LoadingBar::hide();
    });
    // Opens the auto panel without waiting for the server. state_ is left as it is and becomes 2
    // only through PROTOCOL_SWITCHUISTATE.
    on(P::EVENT_SHOWAUTOVIEW, [this] {
        auto v = screen();
        v->switchTowerState(2);
        if (v->autoView()) v->autoView()->showPanel(curlevel_, maxlevel_);
        utils::LoadingBar::hide();
    });
    on<std::shared_ptr<ReturnAutoClimbTowerStateSrvPtl>>(P::PROTOCOL_UPDATEAUTOINFO, [this](const auto& msg) {
        if (!msg) return;
        auto v = screen();
        if (v->autoView()) v->autoView()->updateData(*msg);
        // With time left the climber runs; with 0 left he is placed on curlayer. A lefttime of 30
        // gives a run, a lefttime of 0 the standing map.
        if (msg->lefttime > 0)
            v->playAni();
        else
            v->initDirection(msg->curlayer);
        v->playFightEft(false);
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_STOPAUTOCLIMBTOWER, [this] {
        if (auto v = screen(); v->autoView()) v->autoView()->stopAuto();
        utils::LoadingBar::hide();
    });
    on(P::EVENT_RETURNTOWER, [this] {
        auto v = screen();
        v->switchTowerState(0);
        // Comes after switchTowerState(0), which turns the panel's buttons on through
        // setEnable(true), so that the setting by floor has the last word.
        v->updateTowerInfoButton(curlevel_, maxlevel_);
        state_ = 0;
        if (auto p = proxy()) p->isStopAni = false;
        utils::LoadingBar::hide();
    });
    on(P::EVENT_SHOWTOWERANI, [this] {
        screen()->showAni();
        init_ = true;
    });
    on(P::EVENT_PLAYTOWERANI, [this] {
        // With curlevel_ 50 and toplevel_ 50 only the warning appears; with 49 the run starts.
        if (curlevel_ == toplevel_) {
            GameLogic::mathext::openWarning(WARNING_TOP);
            return;
        }
        auto v = screen();
        // No taps while the climber runs towards a fight. openMediator() gives them back when the
        // tower is opened again.
        v->setMouseChildren(false);
        v->playAni();
    });
    // The climber's run has ended, and the mode decides what follows: 0 enters the floor fight, 1
    // goes on with the quick report, 2 shows the fight effect. In mode 1 this closes a loop: a
    // report line with result 0 starts a run, and the end of that run asks for the report again.
    on(ClimbTowerAni::EVENT_TOWERANI_STOP, [this] {
        if (state_ == 0) {
            Module::SendNotification(
                Module::ReqEnterWar,
                com::makeRecord({{"type", BATTLE_IN_TOWER}, {"params", std::vector<std::any>{curlevel_, toplevel_}}}));
        } else if (state_ == 1) {
            screen()->playQuickReport();
        } else if (state_ == 2) {
            screen()->playFightEft(true);
        }
    });
    // Sent with the fight's outcome, or alone to give the buttons back.
    on(P::EVENT_PLAYAUTOTOWERANI, [this](platform::Notification& n) {
        // Null when the notification has no number. So 0 starts a run, while 1 or an empty body
        // enables the view.
        const auto* win = n.bodyAs<std::int32_t>();
        if (win && *win == 0)
            screen()->playAni();
        else
            screen()->setEnable(true);
    });
    on<bool>(P::EVENT_WAITQUICK_DATA, [this](bool wait) { waitQuick(wait); });
    on(P::PROTOCOL_RANKINFO, [] { utils::LoadingBar::hide(); });
    // The notification's type names what was clicked on the role bar; types not listed here are
    // ignored.
    on(ShareDataProxy::MAINUI_CLICK, [](platform::Notification& n) {
        if (n.type() == "iconMc") {
            Module::OpenOrClose(utils::ModuleDefined::RoleBagModule);
        } else if (n.type() == "phBtn") {
            auto p = utils::CommonUtils::GetPlayer();
            if (p && p->baseInfo) GameLogic::mathext::buyVigour(p->baseInfo->buyVigourTime, p->baseInfo->vip);
        } else if (n.type() == "fighterUpgrade") {
            auto p = utils::CommonUtils::GetPlayer();
            Module::OpenOrClose(utils::ModuleDefined::PartnerDetailModule,
                                com::makeRecord({{"fighter", p ? p->reelFighter : nullptr}, {"pageType", 1}}));
        }
    });
    on(utils::ModuleDefined::NativeLaunchGame, [this] {
        if (auto* s = sound()) s->playBackgroundMusic(NAME);
    });
}

}  // namespace lostTower
