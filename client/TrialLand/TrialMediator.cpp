/*
 * Joins the trial land's hub to the rest of the client. On registration it fills a table of
 * callbacks into the player's data, the socket, icons and dialogs, builds the hub over that table
 * and the proxy, and asks the server for the state. The proxy stores each reply and announces it;
 * the handlers here pass such news, and the panels' own requests, on to the hub. The hub keeps a
 * reference to the table, so the table is filled before the hub is created. Handlers look the hub
 * up when they run and skip it when there is none.
 */
#include "client/TrialLand/TrialMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/TrialLand/TrialProxy.h"
#include "client/TrialLand/TrialView.h"
#include "client/TrialLand/net/TrialMessages.h"
#include "client/TrialLand/view/TrialPopup.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/mvc/Notification.h"

namespace TrialLand {

using GameLogic::mathext;
using utils::CommonUtils;
using utils::Module;
using P = TrialProxy;

namespace {

std::shared_ptr<GameLogic::Player> player() { return CommonUtils::GetPlayer(); }

// Reads one field of the player's base info. Without a player or base info it gives 0, so a level,
// vigour, soul or gold of 0 can also mean that no data is there yet.
template <class F>
int baseValue(F f) {
    auto p = player();
    return p && p->baseInfo ? f(*p->baseInfo) : 0;
}

// Some of these callbacks hold `m` by reference. The table is a member of that same mediator, so a
// copy kept elsewhere must not be called after the mediator is gone.
TrialActions gameActions(TrialMediator& m, client::BattleFlowPort* flow) {
    TrialActions a;
    a.weekDay = [] { return GameLogic::GlobalTimeManager::Instance().getWeekDay(); };
    a.level = [] { return baseValue([](const auto& b) { return b.level; }); };
    a.vigour = [] { return baseValue([](const auto& b) { return b.vigour; }); };
    a.soul = [] { return baseValue([](const auto& b) { return b.soul; }); };
    a.gold = [] { return baseValue([](const auto& b) { return b.gold; }); };
    // Keeps the order of the slots but closes the gaps: slots A, empty, B give {A, B}, so an index
    // in the result is not a slot number.
    a.team = [] {
        Team out;
        auto p = player();
        if (!p || !p->reelInfoVec) return out;
        for (const auto& slot : *p->reelInfoVec)
            if (slot && slot->hasFighter && slot->fighter) out.push_back(slot->fighter);
        return out;
    };
    a.notify = [](std::string_view name, std::any body) { Module::SendNotification(name, std::move(body)); };
    a.enterWar = [](int type, std::vector<std::any> params) {
        Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", type}, {"params", std::move(params)}}));
    };
    // Without a battle flow the side is simply not told to anyone.
    a.countedSide = [flow](int side) {
        if (flow) flow->setAttackOrJurun(side);
    };
    a.warning = [](int id) { mathext::openWarning(id); };
    a.send = [](GameLogic::IClientBinProtocol& request) { GameLogic::SocketConnection::sendBin(request); };
    // The picker is read at each call, not when the table is built; without one the result is
    // null, which the caller has to expect.
    a.symbol = [&m](std::string_view symbol) -> Container { return m.picker ? m.picker->getSprite(symbol) : nullptr; };
    a.appearance = [] {
        auto p = player();
        return p && p->baseInfo ? p->baseInfo->appr : 0;
    };
    // Only outcome 0 picks the first sound; every other value, negative ones too, picks the
    // second.
    a.outcomeSound = [&m](int outcome) {
        if (auto* s = m.soundPort()) s->playEffect(outcome == 0 ? "caijuan_shengli_mp3" : "caijuan_shibai_mp3");
    };
    // The dialog's int argument is ignored, and an empty `ok` is allowed: the box then only
    // informs.
    a.box = [](int id, std::vector<std::any> params, std::function<void()> ok) {
        mathext::openMessageBox(id, std::move(params), true, [ok = std::move(ok)](int) {
            if (ok) ok();
        });
    };
    a.uiTip = [](int id) { return CommonUtils::GetUiTipsText(id); };
    // An id that yields no item leaves the target as it was; it is not cleared here.
    a.itemIcon = [](const Container& into, const std::shared_ptr<platform::MovieClip>& di, int itemId) {
        auto item = GameLogic::ItemFactory::CreateItemById(itemId);
        if (!item || !into) return;
        GameLogic::IconResManager::loadIcon(item->Icon(), into);
        if (di) CommonUtils::setIconDi(di.get(), item.get());
    };
    a.creatureIcon = [](const Container& into, int creature, int kind) {
        if (into) GameLogic::IconResManager::loadCreatureIcon(creature, static_cast<std::uint32_t>(kind), into);
    };
    a.clearIcon = [](const Container& into) {
        if (into) GameLogic::IconResManager::clearIcon(into);
    };
    // Each call builds a new panel. Its lines are one text per tip id, in the order given, and are
    // set before it shows. The caller gets null when the art is missing.
    a.openRules = [&m](std::vector<int> tips) -> std::shared_ptr<TrialPopup> {
        auto art = m.picker ? m.picker->getSprite("rulePanel") : nullptr;
        if (!art) {
            platform::logWarning("trial land: the art has no rulePanel; the rules are not shown");
            return nullptr;
        }
        art->setName("rulePanel");
        auto rules = basic::BasicView::create<RulePanel>(m.shared_from_this(), art, m.layer);
        std::vector<std::string> lines;
        for (int id : tips) lines.push_back(CommonUtils::GetUiTipsText(id));
        rules->setLines(lines);
        rules->show();
        return rules;
    };
    return a;
}

}  // namespace

// Only notes which place to open. The panels need the server's state, so the opening waits for the
// first RECIVETRAIL. Without "panel" in the body the hub shows alone.
TrialMediator::TrialMediator(com::RecordPtr body, client::BattleFlowPort* flow)
    : basic::TypedMediator(std::string(NAME), body), flow_(flow) {
    if (body && body->has("panel")) {
        hasPanel_ = true;
        panel_ = body->text("panel");
    }
    addHandlers();
}

TrialMediator::~TrialMediator() = default;

std::shared_ptr<TrialView> TrialMediator::screen() const { return std::dynamic_pointer_cast<TrialView>(view); }

// Null when nothing is registered under the name or what is there has another type; onRegister
// relies on this to give up early.
std::shared_ptr<TrialProxy> TrialMediator::trialProxy() const {
    return std::dynamic_pointer_cast<TrialProxy>(Module::RetrieveProxy(P::NAME));
}

void TrialMediator::onRegister() {
    // The proxy stays when the screen closes: it keeps the state and hears the replies of a trial battle.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    actions_ = gameActions(*this, flow_);
    // This test comes before the request and the spinner: without a proxy no one would hear the
    // reply, and the spinner would stay up.
    auto proxy = trialProxy();
    if (!proxy) {
        platform::logWarning("trial land: no TrialProxy; the screen is not shown");
        return;
    }
    auto art = picker ? picker->getSprite("trialLand_ui") : nullptr;
    if (!art) platform::logWarning("trial land: the art has no trialLand_ui; the hub shows an empty screen");
    if (art) art->setName("trialLand_ui");
    // Missing art does not stop the screen: the view is still created, and its initialize ends
    // early without buttons or sky.
    view = basic::BasicView::create<TrialView>(shared_from_this(), art, layer, actions_, *proxy);
    RequestTrialParkPtl ask;
    GameLogic::SocketConnection::sendBin(ask);
    openMediator();
    utils::LoadingBar::show();
    if (layer) layer->addChild(view);
}

// The guard is revoked first, so that calls still queued by later() find it expired. The panels go
// before the hub that holds them, and the base class cleans up after both.
void TrialMediator::onRemove() {
    alive_.revoke();
    if (auto v = screen()) {
        v->releasePanels();
        v->release();
    }
    basic::BasicMediator::onRemove();
    Module::SendNotification(shareDataModule::ShareDataProxy::SHOW_UPGRADE_EFFECT);
}

// The guard is tested before `this` is touched, as the mediator may be gone when the loop runs the
// call. The hub is looked up at that time too, so a hub that has closed meanwhile is skipped.
void TrialMediator::later(std::function<void(TrialView&)> f) {
    run().loop().post([this, alive = alive_.watch(), f = std::move(f)] {
        if (alive.expired()) return;
        if (auto v = screen()) f(*v);
    });
}

// Runs in the constructor, when there is no view yet, so the handlers test screen() before they
// use it.
void TrialMediator::addHandlers() {
    on(P::RECIVETRAIL, [this] {
        if (auto v = screen(); v && hasPanel_) {
            if (panel_ == "BONEMOUNTAIN")
                v->openBoneMountainPanel();
            else
                v->openBoneLin();
        }
        // The named place opens once. The flag is cleared even when no hub was there, so a later
        // state reply does not open the panel again over what the player is doing.
        hasPanel_ = false;
        utils::LoadingBar::hide();
    });
    // This form carries no chosen cards and passes an empty team; the next one brings the team
    // along with the stage.
    on<TrialWoodInfo>(P::OPEN_DIFFICULTY_PANEL, [this](const TrialWoodInfo& stage) {
        if (auto v = screen()) v->openDifficultyPanel(stage, {});
    });
    on<std::pair<TrialWoodInfo, Team>>(P::OPEN_DIFFICULTY_PANEL_1, [this](const auto& pick) {
        if (auto v = screen()) v->openDifficultyPanel(pick.first, pick.second);
    });
    on(P::GUESS_RESULTR, [this] {
        if (auto v = screen()) v->updateGuessReuslt();
    });
    on(P::UPDATE_DRGONHOLE, [this] {
        if (auto v = screen()) v->updateDragonInfo();
    });
    on(P::CLOASE_DRAGONPANL, [this] {
        if (auto v = screen()) v->CloseDragonPanl();
    });
    // The touched box's panel goes with it: after the touch.
    on<DragonBox>(P::OPEN_GUESS_PANEL,
                  [this](const DragonBox& box) { later([box](TrialView& hub) { hub.OpenGuessPanel(box); }); });
    // Deferred as well: the update can release the guess panel, which may be the very panel whose
    // button sent this.
    on<bool>(P::UPDATE_GUESSPANEL,
             [this](bool closed) { later([closed](TrialView& hub) { hub.updateGuessPanle(closed); }); });
}

}  // namespace TrialLand
