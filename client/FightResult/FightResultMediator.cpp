/*
 * Carries a battle's result from registration to exit. Registering settles the outcome, builds the
 * view and runs a first opening; a battle end, or a drama end during the initial battle, runs the
 * opening again. Every opening judges the situation afresh from the ports, so a story can hold the
 * panel back until a later pass. Showing the panel clears the stage id, and closing happens once.
 */
#include "client/FightResult/FightResultMediator.h"

#include <algorithm>

#include "client/FightResult/FightResultView.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/mvc/Notification.h"

namespace FightResult {

FightResultMediator::FightResultMediator(com::RecordPtr body, ResultPorts ports)
    : basic::BasicMediator(std::string(utils::ModuleDefined::FightResultMediator), std::move(body)), ports_(ports) {}

std::vector<std::string> FightResultMediator::listNotificationInterests() const {
    return {std::string(FightResultReplay), std::string(CONST_DRAMA_END), std::string(CONST_BATTLE_END)};
}

std::shared_ptr<FightResultView> FightResultMediator::resultView() const {
    return std::dynamic_pointer_cast<FightResultView>(view);
}

// The view must exist before openMediator at the end, which hides it and may show its panel at
// once.
void FightResultMediator::onRegister() {
    inModuleManager = true;
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto body = viewComponents();
    _result = body ? body->value<bool>("result", false) : false;
    // Trigger type 4 counts as a win whatever the body says, and the art symbol below follows from
    // that.
    if (ports_.flow.triggerType() == BATTLE_IN_INITIALBATTEL) _result = true;
    std::shared_ptr<platform::DisplayObjectContainer> art =
        picker ? picker->getMovieClip(_result ? "SuccessMc" : "FailMc") : nullptr;
    if (!art) platform::logWarning("fight result: the module art has no result symbol");
    // The view stores this handler and the mediator holds the view, so a strong capture would keep
    // both alive.
    std::weak_ptr<basic::BasicMediator> self = shared_from_this();
    view = basic::BasicView::create<FightResultView>(shared_from_this(), art, ports_.tutorial, [self] {
        if (auto m = std::dynamic_pointer_cast<FightResultMediator>(self.lock())) m->exitHandler();
    });
    if (layer) layer->addChild(view);
    openMediator();
}

void FightResultMediator::onRemove() {
    if (auto v = resultView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void FightResultMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    sendNotification(std::string(CLOSE_SKILL_TIP));
    if (view) view->setVisible(false);
    if (!utils::Module::HasMediator("BattleMediator")) {
        // The battle is gone: a result of nothing closes itself (after this
        // registration or notification has returned).
        platform::logInfo("fight result: the battle has been left; the result screen closes");
        if (auto* loop = platform::EventLoop::currentOrNull()) {
            std::weak_ptr<basic::BasicMediator> self = shared_from_this();
            loop->post([self] {
                if (auto m = self.lock()) m->closeMediator();
            });
        }
        return;
    }
    const int raid = ports_.flow.raidId();
    if (raid > 0) {
        // A lost stage skips the end story except at 205, 315 and 104: losing 120 shows the panel
        // now, losing 104 goes on to the story check.
        if (raid != 205 && raid != 315 && raid != 104 && !_result) return showPanel();
        // Star level 3 gives 1.5 and shows the panel; level 2 gives exactly 1 and goes on to the
        // story.
        if (raid == 205 && ports_.player.leadStarLevel() / 2.0 > 1) return showPanel();
        if (raid == 315) {
            const auto skills = ports_.player.leadSkillIds();
            // Exactly two matches are needed: skills 5, 13 and 38 count 2 and show the panel, 5
            // and 13 count 1 and do not.
            const auto n = std::count_if(skills.begin(), skills.end(), [](int id) { return id == 13 || id == 38; });
            if (n == 2) return showPanel();
        }
        // Without the story module nothing would ever end the story: the panel shows at once.
        const int endStory = ports_.story ? ports_.story->stageEndStory(raid) : 0;
        // A missing story port gives 0 above, so the second operand is reached only with a port.
        if (endStory == 0 || ports_.story->dramaCompleted(endStory)) return showPanel();
        openStory(endStory);
        return;
    }
    if (ports_.player.roleId() > 0 && inInitialBattle() && ports_.flow.triggerType() == BATTLE_IN_INITIALBATTEL) {
        // The story after the first battle is asked for once, with one request for the player's data.
        if (firstStoryAsked_) return;
        firstStoryAsked_ = true;
        openStory(FIRST_BATTLE_STORY);
        ports_.player.requestAllData();
        return;
    }
    showPanel();
}

void FightResultMediator::openStory(int id) {
    auto body = std::make_shared<com::Record>();
    body->set("layer", GameLogic::LayerManager::storyLayer());
    body->set("param", id);
    utils::Module::OpenModule(utils::ModuleDefined::MainStoryModule, body);
}

// Without an award the panel gets no reward lists and a star count of 3.
void FightResultMediator::showPanel() {
    auto v = resultView();
    if (!v || v->hasPanel()) return;  // a second result never stacks a panel over the first
    v->setVisible(true);
    const auto award = ports_.flow.award();
    if (award)
        v->showPanel(_result, &award->award, award->mode, award->starNum, &award->randAward);
    else
        v->showPanel(_result, nullptr, 0, 3, nullptr);
    // With -1 a later opening no longer takes the stage branch.
    ports_.flow.setRaidId(-1);
}

void FightResultMediator::handleNotification(platform::Notification& n) {
    if (n.name() == FightResultReplay) {
        closeMediator();
        utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY);
    } else if (n.name() == CONST_BATTLE_END) {
        openMediator();
    } else if (n.name() == CONST_DRAMA_END) {
        // A drama end outside the initial battle is ignored here.
        if (ports_.player.roleId() > 0 && inInitialBattle()) openMediator();
    }
}

// The tutorial steps on first, while the screen can still be registered with it; closeMediator
// unregisters it.
void FightResultMediator::exitHandler() {
    ports_.tutorial.nextStep();
    closeMediator();
    ports_.flow.exitBattle(true);
}

// closing_ is never reset, so a posted close and an exit cannot both destroy the award. The award
// is fetched before the base closes and destroyed after it.
void FightResultMediator::closeMediator() {
    if (closing_) return;
    closing_ = true;
    if (auto v = resultView()) v->unregisterGuide();
    const auto award = ports_.flow.award();
    basic::BasicMediator::closeMediator();
    if (award) award->destroy();
}

}  // namespace FightResult
