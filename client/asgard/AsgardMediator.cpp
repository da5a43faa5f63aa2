/*
 * Stands between the cultivation screen and the network, the player's data and the other modules.
 * The constructor fills a table of actions, which is the view's way out to all of these.
 * onRegister builds the view hidden, binds the replies to notification names and then opens, which
 * requests the report. Replies come back through handleNotification, which hands each to the view
 * and reveals it when the report arrives.
 */
#include "client/asgard/AsgardMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/asgard/AsgardFeature.h"
#include "client/asgard/AsgardProxy.h"
#include "client/asgard/AsgardView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace asgard {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Null when the shared data proxy is not registered; the actions that use it then fall back to
// neutral values.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

std::shared_ptr<GameLogic::PlayerBaseInfo> me() {
    auto p = utils::CommonUtils::GetPlayer();
    return p ? p->baseInfo : nullptr;
}

}  // namespace

// The actions look up the player and the store on each call, so the view gets present values and
// not those from when the screen opened. Without a player they answer 0, false or an empty string.
AsgardMediator::AsgardMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {
    // One request class serves the messages without a body: the id alone tells them apart, and the
    // data is set empty.
    actions_.send = [](std::int32_t id) {
        AsgardEmptyRequest r(id);
        r.setData({});
        NetManager::NetManagerMediator::send(r);
    };
    actions_.confirm = [](int id, std::vector<std::string> params, std::function<void()> ok) {
        GameLogic::mathext::BoxParams p;
        for (auto& s : params) p.emplace_back(std::move(s));
        // The box reports an int that is ignored here; ok runs whenever the box calls back.
        GameLogic::mathext::openMessageBox(id, p, true, [ok = std::move(ok)](int) {
            if (ok) ok();
        });
    };
    actions_.warn = [](int id) { GameLogic::mathext::openWarning(id); };
    actions_.charge = [] {
        Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {}, ShareDataProxy::OPEN_CHARGE_CONFIRM);
    };
    actions_.gold = [] {
        auto b = me();
        return b ? b->gold : 0;
    };
    actions_.vip = [] {
        auto b = me();
        return b ? b->vip : 0;
    };
    // Separates the two reasons for which wentai can be false: no table row for the player's VIP
    // level, or a row that does not grant it.
    actions_.hasVipRow = [] {
        auto b = me();
        return b && ShareDataProxy::getVipVOByLevel(b->vip) != nullptr;
    };
    actions_.wentai = [] {
        auto b = me();
        auto row = b ? ShareDataProxy::getVipVOByLevel(b->vip) : nullptr;
        return row && row->wentai;
    };
    actions_.items = [](int id) {
        auto s = store();
        return s ? s->getRolBagItemNumAt(id) : 0;
    };
    // Without the store the factor is 1.0, which leaves a price unchanged.
    actions_.discount = [] {
        auto s = store();
        return s ? s->getPayDiscount(1) : 1.0;
    };
    actions_.countdown = [&run = run()](std::string_view name) { return asgardTimer(run).getCD(name); };
    actions_.roleId = [] {
        auto b = me();
        return b ? b->guid : std::string();
    };
    actions_.roleName = [] {
        auto b = me();
        return b ? b->name : std::string();
    };
    actions_.openTips = [](int i) { Module::SendNotification(OpenPetTips, i); };
    // A rub is started as a battle, with the target's guid as its single parameter. Its outcome
    // returns as RubResult, where the fighting state is cleared.
    actions_.rub = [](const std::string& guid) {
        Module::SendNotification(Module::ReqEnterWar,
                                 com::makeRecord({{"type", AsgardRubPanel::BATTLE_IN_XIUXIAN},
                                                  {"params", std::vector<std::any>{std::any(guid)}}}));
    };
    actions_.spinner = [] { utils::LoadingBar::show(); };
    actions_.guideNext = [] { Module::SendNotification("FunctionControlerMediator_nextSysGuide"); };
    actions_.sound = [this](std::string_view cue) {
        if (auto* s = sound()) s->playEffect(cue);
    };
}

AsgardMediator::~AsgardMediator() = default;

// Null before onRegister has built the view, and also afterwards if the proxy was missing, so
// callers check it.
std::shared_ptr<AsgardView> AsgardMediator::screen() const { return std::dynamic_pointer_cast<AsgardView>(view); }

std::shared_ptr<AsgardProxy> AsgardMediator::proxy() const {
    return std::dynamic_pointer_cast<AsgardProxy>(Module::RetrieveProxy(AsgardProxy::NAME));
}

void AsgardMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    auto p = proxy();
    // Missing art is not fatal: the view is still created with a null clip, and a warning is
    // logged.
    auto art = picker ? picker->getSprite("Asgard_mc_mainUIPanel") : nullptr;
    if (art)
        art->setName("Asgard_mc_mainUIPanel");
    else
        platform::logWarning(
            "cultivation: the art has no Asgard_mc_mainUIPanel; the cultivation shows an empty screen");
    // The view takes the proxy by reference, so without one nothing more is set up: no view, no
    // reply bindings and no report request.
    if (!p) {
        platform::logWarning("cultivation: no AsgardProxy; the screen is not built");
        return;
    }
    view = basic::BasicView::create<AsgardView>(shared_from_this(), art, *p, actions_, tutorial_);
    // Hidden until the report comes in, so the player does not see a screen without data.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    using NetManager::NetManagerMediator;
    // The replies are bound before openMediator sends the request, so that the answer already has
    // a notification to go out as.
    NetManagerMediator::addProtocolNotifiy<AsgardReturnCultivationInfo>(feature(), std::string(CultivationInfo));
    NetManagerMediator::addProtocolNotifiy<AsgardReturnCultivationReportInfo>(feature(),
                                                                              std::string(CultivationReportInfo));
    NetManagerMediator::addProtocolNotifiy<AsgardUpdateCultivationInfo>(feature(),
                                                                        std::string(UpdateCultivationReportInfo));
    NetManagerMediator::addProtocolNotifiy<AsgardReturnBigBlessWaiter>(feature(), std::string(BigBlessUpdate));
    NetManagerMediator::addProtocolNotifiy<ReturnRubResSrvPtl>(feature(), std::string(RubResult));
    openMediator();
}

void AsgardMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // This is the request whose reply makes the screen visible.
    actions_.send(AsgardIds::AsgardRequestCultivationReport);
    utils::LoadingBar::show();
    GameLogic::SceneManager::setCurScene(MIAOMUSHAN_SCENE);
    // The guide is told of the screen only if a view exists. The cast puts the pointer into the
    // record as the guide interface, not as the view's own type.
    if (auto v = screen())
        Module::SendNotification(
            "FunctionControlerMediator_register",
            com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)}, {"id", FUNCTION_ID}}));
}

void AsgardMediator::onRemove() {
    // The view is released before the base class takes the mediator down; there may be none if
    // onRegister stopped early.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

// Five of these names carry server replies; OpenPetTips is sent by the view's own openTips action
// and carries an int instead of a message.
std::vector<std::string> AsgardMediator::listNotificationInterests() const {
    return {std::string(CultivationInfo), std::string(CultivationReportInfo), std::string(UpdateCultivationReportInfo),
            std::string(BigBlessUpdate),  std::string(OpenPetTips),           std::string(RubResult)};
}

void AsgardMediator::handleNotification(platform::Notification& n) {
    // Any notification handled here takes the loading bar down, whichever request had raised it.
    utils::LoadingBar::hide();
    const std::string& name = n.name();
    auto v = screen();
    // Handled ahead of the view check, because the fighting state must be cleared even when there
    // is no screen to update.
    if (name == RubResult) {
        if (auto* flow = run().ensure<platform::Ports>().find<client::BattleFlowPort>()) flow->clearFighting();
        return;
    }
    if (name == OpenPetTips) {
        // A head with no beast of the list does nothing.
        const auto* i = n.bodyAs<int>();
        auto p = proxy();
        // The index comes from the view and is checked against the present list: with three
        // beasts, 0 to 2 open the tips, while -1 and 3 are ignored.
        if (v && i && p && *i >= 0 && static_cast<std::size_t>(*i) < p->_Bests.size())
            v->openTips(p->_Bests[static_cast<std::size_t>(*i)]);
        return;
    }
    if (!v) return;
    const auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    if (!message || !*message) return;
    // From here the message's class, not the notification's name, picks the update. Only the
    // report reveals the view; the other replies refresh it and leave its visibility as it is.
    if (auto r = std::dynamic_pointer_cast<AsgardReturnCultivationReportInfo>(*message)) {
        v->setVisible(true);
        v->updateData(r);
    } else if (auto u = std::dynamic_pointer_cast<AsgardUpdateCultivationInfo>(*message)) {
        v->updateData(u);
    } else if (auto c = std::dynamic_pointer_cast<AsgardReturnCultivationInfo>(*message)) {
        v->updateData(c);
    } else if (auto w = std::dynamic_pointer_cast<AsgardReturnBigBlessWaiter>(*message)) {
        v->updateData(w);
    }
}

}  // namespace asgard
