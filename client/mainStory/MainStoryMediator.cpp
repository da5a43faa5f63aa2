/*
 * Runs one drama from opening to aftermath. The body carries the whole order: "param" is the
 * drama, "bgId" its background, and "raidId", if present, the stage whose fight follows.
 * onRegister builds the view and starts the drama; the view plays it alone and reports back with
 * CONST_DRAMA_END, on which dramaEnded asks for the fight, records the drama and chooses how to
 * close. The battle flow and the tutorial are reached through the run's ports, looked up at each
 * use.
 */
#include "client/mainStory/MainStoryMediator.h"
#include "client/mainStory/MainStoryFeature.h"

#include <any>
#include <vector>

#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/mainStory/MainStoryProxy.h"
#include "client/mainStory/MainStoryView.h"
#include "client/mainStory/net/MainStoryMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/protocols/RegistryProtocols.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"

namespace mainStory {

using utils::Module;
using D = utils::ModuleDefined;

namespace {

std::shared_ptr<MainStoryProxy> mediatorStoryProxy() {
    return std::dynamic_pointer_cast<MainStoryProxy>(Module::RetrieveProxy(MainStoryProxy::NAME));
}

std::shared_ptr<shareDataModule::ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

// Sends the request to enter a battle of the given kind. "params" is left out of the record when
// there are none, so a receiver has to test for it.
void enterWar(int kind, std::vector<std::any> params = {}) {
    auto body = com::makeRecord({{"type", kind}});
    if (!params.empty()) body->set("params", std::move(params));
    Module::SendNotification(Module::ReqEnterWar, body);
}

}  // namespace

MainStoryMediator::MainStoryMediator(com::RecordPtr body, platform::Services& run)
    : basic::BasicMediator(std::string(D::MainStoryMediator), std::move(body)), run_(run) {}

// A run without the battle flow port counts as being outside a battle.
bool MainStoryMediator::inBattle() const {
    const auto* flow = run_.ensure<platform::Ports>().find<client::BattleFlowPort>();
    return flow && flow->inBattle();
}

std::vector<std::string> MainStoryMediator::listNotificationInterests() const {
    return {std::string(MainStoryProxy::CONST_DRAMA_END), std::string(D::MessageBoxWarnOpen),
            std::string(shareDataModule::ShareDataProxy::AreanChallengeFaild_RESP)};
}

std::shared_ptr<MainStoryView> MainStoryMediator::storyView() const {
    return std::dynamic_pointer_cast<MainStoryView>(view);
}

// The view has to exist before openMediator runs, since startDrama plays the drama on it. It joins
// the layer hidden and is shown once the drama has been set up.
void MainStoryMediator::onRegister() {
    inModuleManager = true;
    isRemoveCommand = false;
    std::shared_ptr<platform::DisplayObjectContainer> art = this->art().createSprite("darma_ui");
    view = basic::BasicView::create<MainStoryView>(shared_from_this(), art);
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator();
    basic::BasicMediator::onRegister();
    // A refused fight (4572), heard after the store has reopened its screen.
    NetManager::NetManagerMediator::addProtocolNotifiy<shareDataModule::AreanChallengeFailedRespProtocol>(
        feature(), std::string(shareDataModule::ShareDataProxy::AreanChallengeFaild_RESP));
}

// The view lets go of its click listener, timer, tweens and pending loads before the base class
// removes the mediator.
void MainStoryMediator::onRemove() {
    if (auto v = storyView()) v->release();
    basic::BasicMediator::onRemove();
}

void MainStoryMediator::openMediator(com::RecordPtr) {
    // A second opening restarts the drama of the first; its body is not read.
    basic::BasicMediator::openMediator();
    startDrama();
    if (view) view->setVisible(true);
}

// A missing body or a "param" of 0 or less starts nothing, and the view then stays without
// portraits or text. A "bgId" of 0, also the default, means a drama without a background picture.
void MainStoryMediator::startDrama() {
    auto body = viewComponents();
    const int param = body ? body->value<int>("param", 0) : 0;
    if (param <= 0) return;
    if (auto v = storyView()) v->showPanel(param, body->value<int>("bgId", 0));
}

void MainStoryMediator::handleNotification(platform::Notification& n) {
    if (n.name() == MainStoryProxy::CONST_DRAMA_END) {
        dramaEnded();
    } else if (n.name() == D::MessageBoxWarnOpen) {
        com::RecordPtr body;
        if (auto* r = n.bodyAs<com::RecordPtr>()) body = *r;
        // The warning box is shared by other messages, so both the id and the open story module
        // are checked. The story closes first and the campaign opens after it.
        if (body && body->value<int>("id", 0) == BAG_FULL_WARNING && Module::IsOpenModule(D::MainStoryModule)) {
            closeMediator();
            Module::OpenModule(D::NormalRaidModule);
        }
    } else if (n.name() == shareDataModule::ShareDataProxy::AreanChallengeFaild_RESP) {
        // The fight this drama led into was refused: nothing follows any more,
        // so the drama closes with its mask (the refusal reopens the screen).
        if (fightAsked_) {
            platform::logInfo("story: the fight after drama " + std::to_string(dramaId()) +
                              " was refused; the drama closes");
            closeMediator();
        }
    }
}

int MainStoryMediator::dramaId() const {
    auto body = viewComponents();
    return body ? body->value<int>("param", 0) : 0;
}

// The order matters: the fight is asked for first, then the drama is logged, reported and listed,
// and the module closes last. For example, "raidId" 104 with the tutorial at sequence 310 enters
// battle kind 19; at any other sequence, or without the tutorial port, it enters kind 0 with 104
// as its parameter. Stage 999 enters kind 4.
void MainStoryMediator::dramaEnded() {
    auto body = viewComponents();
    const bool beforeFight = body && body->has("raidId");
    // Stage 0 stands for a drama with no fight after it; logStepOf relies on this.
    const int stage = beforeFight ? body->value<int>("raidId", 0) : 0;
    if (beforeFight) {
        if (stage != OPENING_STAGE) {
            const auto* tutorial = run_.ensure<platform::Ports>().find<client::TutorialPort>();
            if (stage == SECOND_BATTLE_STAGE && tutorial && tutorial->currentSequence() == SECOND_BATTLE_SEQUENCE)
                enterWar(BATTLE_IN_SECONDBATTLE);
            else
                enterWar(BATTLE_IN_NORMALFUBEN, {std::any(stage)});
        } else {
            // The portraits are hidden before the initial battle is asked for; the other fights
            // leave the view as it is.
            if (auto v = storyView()) v->perperClose();
            enterWar(BATTLE_IN_INITIALBATTEL);
        }
        // From here on a refused fight closes the drama; before it, a refusal is taken to concern
        // some other fight and is ignored.
        fightAsked_ = true;
    }
    // The id is copied out of the body here, because it is still needed after closeMediator below.
    const int drama = body ? body->value<int>("param", 0) : 0;
    if (auto step = logStepOf(stage, drama)) GameLogic::LoginLog::writeLoginLog(*step);
    NotifyDramaCompleteCntPtl done(drama);
    GameLogic::SocketConnection::sendBin(done);
    auto proxy = mediatorStoryProxy();
    // Dramas 998 and 999 are reported to the server like the others but not added to the local
    // list. The list isn't checked for duplicates, so a drama played twice appears twice until the
    // server's next list replaces it.
    if (proxy && drama != FIRST_STORY && drama != OPENING_STORY) proxy->allCompleted.push_back(drama);

    // Exactly one way out is taken. A drama before a fight, with no battle running yet, matches
    // none of the branches: the module stays open with its mask while the fight is being entered.
    auto shared = sharedData();
    if (drama == FIRST_STORY && shared && shared->isJustLogin) {
        closeMediator();
        if (proxy) proxy->inInitialBattle = false;
        if (auto* flow = run_.ensure<platform::Ports>().find<client::BattleFlowPort>()) flow->exitBattle(true);
        // Cleared last, so that a later end of drama 998 goes through the branches below instead
        // of leaving the battle this way again.
        shared->isJustLogin = false;
    } else if (inBattle()) {
        // The first battle's story ends the first-battle state in any case, so
        // that the result screen shows its panel instead of the story again.
        if (drama == FIRST_STORY && proxy) proxy->inInitialBattle = false;
        // The module closes before the notification goes out, so its receivers find the story
        // already on its way out.
        closeMediator();
        Module::SendNotification(MainStoryProxy::CONST_BATTLE_END, com::makeRecord({{"dramaid", drama}}));
    } else if (!beforeFight) {
        // Nothing follows a drama shown outside a battle: it closes with its mask.
        closeMediator();
    }
}

// The limit is inclusive: stage 202 is logged and 203 is not. Drama 12 without a stage gives
// "dramaid12", while the opening stage 999 gives no step.
std::optional<std::string> MainStoryMediator::logStepOf(int stageId, int dramaId) {
    if (stageId > LAST_LOGGED_STAGE) return std::nullopt;
    return "dramaid" + std::to_string(dramaId);
}

// Closing can be asked for from several places, so the flag lets the first call through and
// ignores the rest. It isn't reset, so a mediator closes once.
void MainStoryMediator::closeMediator() {
    if (closing_) return;
    closing_ = true;
    basic::BasicMediator::closeMediator();
}

}  // namespace mainStory
