/*
 * Stands between the shared data store, the server and MissionView, and keeps no copy of the
 * tasks. onRegister builds the view with its callbacks and opens it. Claiming only sends a
 * request; the screen changes when the store's update notice reaches refresh, which reads the
 * lists again. A go-to leaves as a notification that this same class handles, so a go-to sent from
 * elsewhere takes the same path.
 */
#include "client/mission/MissionMediator.h"

#include "client/ExtensionManager.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/mission/MissionView.h"
#include "client/mission/net/MissionRequests.h"
#include "client/mission/view/MissionSlots.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace mission {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Looked up anew on each use and null when the store isn't registered, so callers test the result
// first.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// A missing list counts as 0 and null entries are skipped.
int finishedIn(const shareDataModule::TaskListPtr& list) {
    if (!list) return 0;
    int n = 0;
    for (const auto& t : *list)
        if (t && finished(*t)) ++n;
    return n;
}

}  // namespace

MissionMediator::MissionMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {
    addHandlers();
}

std::shared_ptr<MissionView> MissionMediator::screen() const { return std::dynamic_pointer_cast<MissionView>(view); }

void MissionMediator::onRegister() {
    basic::BasicMediator::onRegister();
    // Without a picker or the art, an empty sprite stands in, so the view still has a container to
    // work on.
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    if (!art) {
        platform::logWarning("tasks: the art has no mission_ui; the screen shows an empty panel");
        art = std::make_shared<platform::Sprite>();
    }
    MissionView::Actions actions;
    // The picker is captured by value, so making a tile later doesn't go through this mediator.
    actions.makeTile = [p = picker]() -> std::shared_ptr<platform::DisplayObjectContainer> {
        return p ? p->getSprite(std::string(TILE_ART)) : nullptr;
    };
    actions.onGoto = [this](const utils::TaskVo&, const TraceText& trace, bool mainLine) { goTo(trace, mainLine); };
    actions.onClaim = [this](const utils::TaskVo& task, bool mainLine) { claim(task, mainLine); };
    actions.onSlot = [](const std::shared_ptr<GameLogic::Item>& item) {
        Module::SendNotification(ShareDataProxy::CONST_CLICK_BAGGRID,
                                 com::makeRecord({{"item", item}, {"fromType", FROM_TYPE_EXCHANGERENKA}}));
    };
    // Tab 1 is the branch list and every other index the daily one. The vector is returned by
    // value, so the view's row count can't change under it when the store swaps its list; the
    // tasks themselves are shared.
    actions.list = [](int tab) {
        auto s = store();
        const auto& list = !s ? nullptr : tab == 1 ? s->branchtasks : s->daytasks;
        return list ? *list : TaskList{};
    };
    actions.tutorial = tutorial_;
    view = basic::BasicView::create<MissionView>(shared_from_this(), art, std::move(actions));
    view->setName(std::string(utils::ModuleDefined::MissionModule));
    // Hidden until showPanel makes it visible, which happens in openMediator below.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    utils::LoadingBar::show();
    openMediator(viewComponents());
}

void MissionMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    auto v = screen();
    if (!v) return;
    // Selects the main-line tab first; its panel is then filled from the first main task, or reset
    // when there is none. The tutorial is registered after that, so a step finds the panel already
    // filled.
    v->showPanel(0);
    auto s = store();
    if (s && s->maintasks && !s->maintasks->empty())
        v->updateInfo(s->maintasks->front());
    else
        v->resetMainLine();
    v->registerGuide();
    const Counts c = counts();
    v->showNum(c.mainNum, c.branchNum, c.dailyNum);
    playCue("mission_open_mp3");
    utils::LoadingBar::hide();
}

// The main line counts as 0 or 1, since only the first main task is looked at. The other two tabs
// count all their finished tasks: three branch tasks with two finished give 2.
MissionMediator::Counts MissionMediator::counts() const {
    Counts c;
    auto s = store();
    if (!s) return c;
    if (s->maintasks && !s->maintasks->empty() && s->maintasks->front() && finished(*s->maintasks->front()))
        c.mainNum = 1;
    c.branchNum = finishedIn(s->branchtasks);
    c.dailyNum = finishedIn(s->daytasks);
    return c;
}

// The dots of all three tabs are updated, but only the panel of the current tab is redrawn.
void MissionMediator::refresh() {
    auto v = screen();
    if (!v) return;
    const Counts c = counts();
    v->showNum(c.mainNum, c.branchNum, c.dailyNum);
    if (v->curTabIndex() == 0) {
        auto s = store();
        if (s && s->maintasks && !s->maintasks->empty())
            v->updateInfo(s->maintasks->front());
        else
            v->resetMainLine();
    } else {
        v->updateMission();
    }
    // Ends the spinner that claim puts up. The update notice, not the sending of the request, is
    // what takes it down.
    utils::LoadingBar::hide();
}

// Nothing is marked as claimed here: the task stays on screen as it was until the update notice.
// The log entry and the tutorial step belong to the main line only.
void MissionMediator::claim(const utils::TaskVo& task, bool mainLine) {
    utils::LoadingBar::show();
    client::ExtensionManager::instance().notify(client::ExtensionManager::TYPE_TASKFINISH,
                                                com::makeRecord({{"value", task.name}}));
    ReqFulfillTaskCntPtl request(task.id);
    GameLogic::SocketConnection::sendBin(request);
    if (mainLine) {
        // Id 3 writes "task3" and id 5 still writes "task5"; from 6 on nothing is logged.
        if (task.id <= LOGGED_TASKS) GameLogic::LoginLog::writeLoginLog("task" + std::to_string(task.id));
        if (tutorial_) tutorial_->nextStep();
    }
    playCue("task_finish_mp3");
}

void MissionMediator::goTo(const TraceText& trace, bool mainLine) {
    // Without this reference the mediator could be gone when the notification returns, and
    // tutorial_ is read after it.
    auto keep = shared_from_this();  // the go-to closes this screen
    // The three parts travel as text; the handler in addHandlers turns them into numbers, so a
    // missing part arrives as 0.
    Module::SendNotification(
        ShareDataProxy::EVENT_MISSION_GOTO,
        com::makeRecord({{"type", trace.parts[0]}, {"value1", trace.parts[1]}, {"value2", trace.parts[2]}}));
    if (mainLine && tutorial_) tutorial_->nextStep();
}

// Silent when the run has no sound port.
void MissionMediator::playCue(std::string_view cue) {
    if (auto* s = sound()) s->playEffect(cue);
}

// The tutorial is unregistered while the view is still at hand. The two notices go out after the
// base class has closed the screen, so their listeners meet it closed.
void MissionMediator::closeMediator() {
    if (auto v = screen()) v->unregisterGuide();
    basic::BasicMediator::closeMediator();
    Module::SendNotification(ShareDataProxy::EVENT_MISSION_CLOSE);
    Module::SendNotification(ShareDataProxy::SHOW_UPGRADE_EFFECT);
}

// The view is taken down before the base class does its own removal. A view that is already
// destroyed ignores the call.
void MissionMediator::onRemove() {
    if (auto v = screen()) v->destroy();
    basic::BasicMediator::onRemove();
}

void MissionMediator::addHandlers() {
    // A bare notice: refresh gets its data from the store, not from the message.
    on(ShareDataProxy::PROTOCOL_UPDATETASK, [this] { refresh(); });
    on<com::RecordPtr>(ShareDataProxy::EVENT_MISSION_GOTO, [this](const com::RecordPtr& body) {
        if (!body) return;
        const auto& r = *body;
        // The go-to asks for its target first; the task screen closes after it.
        missionGoto(TraceText::number(r.text("type")), TraceText::number(r.text("value1")),
                    TraceText::number(r.text("value2")), modules_ ? *modules_ : runModules_);
        closeMediator();
    });
}

}  // namespace mission
