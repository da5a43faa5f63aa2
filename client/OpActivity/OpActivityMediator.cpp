/*
 * Connects the events screen to the server and to the other modules. On registering it fills a set
 * of callbacks for the view, builds the view, starts listening and only then asks for the open
 * events. Choosing a tab in the view calls request, and the reply comes back either straight from
 * the socket through onContent or as a notification through the handlers of addHandlers. Requests
 * put the loading spinner up and the matching replies take it down.
 */
#include "client/OpActivity/OpActivityMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/OpActivity/OpActivityFeature.h"
#include "client/OpActivity/OpActivityProxy.h"
#include "client/OpActivity/OpActivityView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace OpActivity {

using D = utils::ModuleDefined;
using GameLogic::SocketConnection;
using opActivity::IncomeId;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

template <class T>
std::shared_ptr<T> bodyOf(platform::Notification& n) {
    // Null comes back both when the notification carries no such body and when the shared pointer
    // in it is empty, so callers need one test.
    const auto* b = n.bodyAs<std::shared_ptr<T>>();
    return b ? *b : nullptr;
}

std::shared_ptr<GameLogic::Player> player() { return utils::CommonUtils::GetPlayer(); }

// Picks the message by event, since three of them are not served by the general content request.
// The tower king and the arena master share one request, whose reply holds both records. Any other
// id goes out inside the general request.
void request(std::int32_t income) {
    utils::LoadingBar::show();
    if (income == IncomeId::GROWTH_PLAN) {
        opActivity::RequestLevelGrowthPlan r;
        SocketConnection::sendBin(r);
    } else if (income == IncomeId::TOWER_KING || income == IncomeId::ARENA_MASTER) {
        opActivity::RequestIncomeCntPtl r;
        SocketConnection::sendBin(r);
    } else {
        opActivity::ReqOpActivityCntPtl r(income);
        SocketConnection::sendBin(r);
    }
}

}  // namespace

OpActivityMediator::OpActivityMediator(com::RecordPtr body) : basic::TypedMediator(std::string(NAME), std::move(body)) {
    addHandlers();
}

OpActivityMediator::~OpActivityMediator() { listen(false); }

// Null while there is no view, or when the view is of another type; callers outside the
// notification handlers must test it.
std::shared_ptr<OpActivityView> OpActivityMediator::screen() const {
    return std::dynamic_pointer_cast<OpActivityView>(view);
}

// Switches the content listener on or off. Asking for the state it already has does nothing, so
// onRemove followed by the destructor removes the listener once.
void OpActivityMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<opActivity::ReturnOpActivityInfoSrvPtl>(
            feature(), {this, &OpActivityMediator::onContent});
    else
        SocketConnection::removeCmdListener(this, &OpActivityMediator::onContent);
}

void OpActivityMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto art = picker ? picker->getSprite("op_activity_ui") : nullptr;
    if (!art) platform::logWarning("the events screen: its art has no op_activity_ui; it shows an empty panel");
    OpActivityActions actions;
    actions.request = request;
    actions.tile.claim = [](std::int32_t income, std::int32_t pos, std::int32_t param) {
        utils::LoadingBar::show();
        opActivity::RequestGetRechageAward r(income, pos, param);
        SocketConnection::sendBin(r);
    };
    actions.tile.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
        Module::SendNotification("const_click_baggrid", com::makeRecord({{"item", item}, {"fromType", 14}}));
    };
    actions.tile.monthDay = [] {
        // The date comes from the server's clock, so it does not depend on how the device's clock
        // is set.
        const auto f = GameLogic::TimeUtils::localFields(GameLogic::GlobalTimeManager::Instance().getCurServerTime());
        return std::pair{f.month, f.day};
    };
    actions.title.gold = [] {
        auto p = player();
        // Reads the player at each call, so the view gets the current amount; without a player or
        // base data it is 0.
        return p && p->baseInfo ? p->baseInfo->gold : 0;
    };
    actions.title.vip = [] {
        auto p = player();
        return p && p->baseInfo ? p->baseInfo->vip : 0;
    };
    actions.title.buyPlan = [] {
        utils::LoadingBar::show();
        opActivity::RequestBuyPlan r;
        SocketConnection::sendBin(r);
    };
    actions.title.recharge = [] {
        // The shop opens first and this screen closes after it. The callback captures nothing, so
        // it does not depend on the mediator that is being closed.
        Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}}));
        Module::CloseModule(D::OpActivityModule);
    };
    // Holds its own copy of the picker, so the view can make tiles without going through the
    // mediator. Null tells the view that no tile can be made.
    actions.makeTile = [pick = picker]() -> std::shared_ptr<platform::DisplayObjectContainer> {
        return pick ? pick->getSprite("opactivity_tile") : nullptr;
    };
    actions.level = [] {
        auto p = player();
        return p && p->baseInfo ? p->baseInfo->level : 0;
    };
    auto& panels = actions.panels;
    // These callbacks are copied, so the lines must stay below the ones that fill actions.title
    // and actions.tile; placed earlier they would copy empty functions.
    panels.gold = actions.title.gold;
    panels.vip = actions.title.vip;
    panels.claim = actions.tile.claim;
    panels.tip = actions.tile.tip;
    panels.recharge = actions.title.recharge;
    // Unlike recharge, this opens the shop and leaves the events screen open.
    panels.openRecharge = [] { Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}})); };
    panels.openVip = [] { Module::OpenModule(D::VIPModule); };
    panels.refreshExchange = [] {
        utils::LoadingBar::show();
        opActivity::ReqLimitExchangeFreshCntPtl r;
        SocketConnection::sendBin(r);
    };
    panels.exchange = [](std::int32_t id) {
        utils::LoadingBar::show();
        opActivity::ReqLimitExchangeCntPtl r(id);
        SocketConnection::sendBin(r);
    };
    panels.symbol = [pick = picker](std::string_view name) -> std::shared_ptr<platform::DisplayObjectContainer> {
        return pick ? pick->getSprite(name) : nullptr;
    };
    // The view must exist before listening starts, because onContent drops a message that finds no
    // screen. The listener in turn is set before the first request goes out.
    view = basic::BasicView::create<OpActivityView>(shared_from_this(), art, std::move(actions));
    listen(true);
    if (layer) layer->addChild(view);
    // The reply to this arrives as the open income notification, which fills the tabs;
    // openMediator puts up the spinner that it takes down.
    opActivity::RequestOpenIncome open;
    SocketConnection::sendBin(open);
    openMediator();
}

void OpActivityMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    utils::LoadingBar::show();
}

void OpActivityMediator::closeMediator() {
    // In the default scene the main UI is opened before this screen closes; in other scenes this
    // step is skipped.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    basic::BasicMediator::closeMediator();
}

void OpActivityMediator::onRemove() {
    listen(false);
    // Listening has already stopped, so no content can reach a view that is being torn down. The
    // view's destructor calls release again, which then does nothing.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

void OpActivityMediator::onContent(opActivity::ReturnOpActivityInfoSrvPtl& msg) {
    auto v = screen();
    if (!v) return;
    v->showActivityInfo(msg);
    utils::LoadingBar::hide();
}

void OpActivityMediator::handleNotification(platform::Notification& n) {
    // Every handler works on the screen: none runs while it is not there.
    if (screen()) basic::TypedMediator::handleNotification(n);
}

void OpActivityMediator::addHandlers() {
    // The store relays every 5203 under this name too, with its own body; this
    // screen reads its content itself and takes only the growth plan from it.
    on(OpActivityProxy::PROTOCOL_OPACTIVITY, [this](platform::Notification& n) {
        // The type of the body tells the growth plan from the relayed content. For any other body
        // the spinner is left alone, as onContent takes it down for the content.
        if (auto plan = bodyOf<opActivity::LevelGrowthPlanInfo>(n)) {
            screen()->showGrowthPlan(*plan);
            utils::LoadingBar::hide();
        }
    });
    on<std::shared_ptr<opActivity::ReturnIncomeSrvPtl>>(
        OpActivityProxy::PROTOCOL_KINGOFARENA, [this](const auto& kings) {
            // Both records are passed on, and the view draws the one whose tab is selected. The
            // spinner goes down even when the body is empty.
            if (kings) screen()->updateKingOfArena(kings->arenaMaster, kings->towerking);
            utils::LoadingBar::hide();
        });
    on<std::shared_ptr<std::vector<shareDataModule::OpenIncome>>>(ShareDataProxy::PROTOCOL_OPEN_INCOME,
                                                                  [this](const auto& list) {
                                                                      std::vector<OpenEntry> open;
                                                                      // A null list is treated as no open events, so the
                                                                      // tabs are emptied rather than left as they were.
                                                                      if (list)
                                                                          for (const auto& e : *list)
                                                                              open.push_back({e.income, e.red});
                                                                      screen()->updateTabel(open);
                                                                      utils::LoadingBar::hide();
                                                                  });
    on<std::shared_ptr<shareDataModule::GetRechageAward>>(
        ShareDataProxy::PROTOCOL_RECEIVERETURN, [this](const auto& r) {
            if (r) screen()->updateReceiveRes(r->income, r->pos, r->hasget, r->hasRed);
            utils::LoadingBar::hide();
        });
}

}  // namespace OpActivity
