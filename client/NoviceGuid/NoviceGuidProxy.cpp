/*
 * Holds the tutorial's steps and drives the run's step runner with them. The table is read once at
 * construction, the server's last finished step then starts the runner at the following row, and
 * the runner calls back after each step and at the end. Those callbacks report progress to the
 * server and send the notifications that the mediator listens to. An unreadable table leaves the
 * rows empty, which needNewPlayerGuid treats as a finished tutorial.
 */
#include "client/NoviceGuid/NoviceGuidProxy.h"

#include <exception>
#include <string>

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NoviceGuid/vo/StepTable.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/com/load/ZipManager.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"

namespace NoviceGuid {

using utils::Module;
using utils::ModuleDefined;

namespace {

NoviceGuidProxy::Table readTable() {
    try {
        auto doc = com::ZipManager::Instance().getXml(NoviceGuidProxy::TABLE);
        if (!doc) {
            platform::logWarning("tutorial: the configuration archive has no " + std::string(NoviceGuidProxy::TABLE) +
                                 "; there is no tutorial");
            return {};
        }
        NoviceGuidProxy::Table table;
        // Filled as a local, so an exception halfway through the lessons drops the rows read
        // before it too, and the caller gets a whole table or an empty one.
        table.rows = readStepTable(doc.get());
        for (const auto& name : readScreenNames(doc.get())) table.lessons[name] = readScreenSteps(doc.get(), name);
        return table;
    } catch (const std::exception& e) {
        platform::logWarning("tutorial: " + std::string(NoviceGuidProxy::TABLE) + " is not readable (" + e.what() +
                             "); there is no tutorial");
        return {};
    }
}

class FirstRechargeRequest : public GameLogic::BinRequest {
public:
    FirstRechargeRequest() : BinRequest(NoviceGuidProxy::FIRST_RECHARGE_REQUEST) {}
};

}  // namespace

void registerGuideMessages() { registerNoviceGuidProtocols(); }

std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> readSystemGuides(
    const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    // A null message also ends in nullopt. An empty list is a different answer: the message was
    // right but carried no feature guides.
    auto info = std::dynamic_pointer_cast<NoviceGuidInfoResponseProtocol>(message);
    if (!info) return std::nullopt;
    return info->systemGuides;
}

void reportGuideStep(std::int32_t phase, bool isCancel, bool givePrize) {
    NoviceStepReqProtocol report(phase, isCancel, givePrize);
    NetManager::NetManagerMediator::send(report);
}

NoviceGuidProxy::NoviceGuidProxy(std::shared_ptr<guide::GuideManager> runner, platform::Ports& ports)
    : NoviceGuidProxy(readTable(), std::move(runner), ports) {}

// Leaves the lessons empty, so no screen is given steps of its own.
NoviceGuidProxy::NoviceGuidProxy(std::vector<guide::GuideStepPtr> rows, std::shared_ptr<guide::GuideManager> runner,
                                 platform::Ports& ports)
    : NoviceGuidProxy(Table{std::move(rows), {}}, std::move(runner), ports) {}

NoviceGuidProxy::NoviceGuidProxy(Table table, std::shared_ptr<guide::GuideManager> runner, platform::Ports& ports)
    : basic::BasicProxy(std::string(NAME)),
      rows_(std::move(table.rows)),
      lessons_(std::move(table.lessons)),
      runner_(std::move(runner)),
      ports_(ports) {}

void NoviceGuidProxy::needNewPlayerGuid(std::int32_t s) {
    // Stored even when the tutorial is complete or there is no runner.
    finishSteps = s;
    guide::GuideManager* runner = runner_.get();
    // Row s + 1 is the next to play, so the tutorial is complete when no such row exists. With 10
    // rows, s = 8 still starts row 9, s = 9 is complete, and s = -1 starts row 0. The sum is made
    // in long long so that the largest s cannot overflow, and the signed size keeps a negative s
    // from turning into a huge unsigned number.
    const bool complete = static_cast<long long>(s) + 1 >= static_cast<long long>(rows_.size());
    if (!complete && runner) {
        // Rows, lessons and callbacks are handed over once; a later guide information only resumes
        // the runner and starts it at the new step.
        if (!runner->isSetUp()) {
            runner->setUp(rows_);
            for (const auto& [screen, steps] : lessons_) runner->setScreenSteps(screen, steps);
            runner->stage = GameLogic::LayerManager::guideLayer();
            runner->onStepFinish = [this](const guide::GuideStep& row, int index) { onStepFinish(row, index); };
            runner->onGuideFinish = [this] { onGuideFinish(); };
        }
        runner->resume();
        runner->start(s + 1);
    }
    auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    // Comes after the runner's start because openFirstScreen asks the runner for its next step. A
    // missing store counts as not just logged in, so the screen is opened.
    if (!store || !store->isJustLogin) openFirstScreen();
    if (auto* flow = ports_.find<client::BattleFlowPort>()) flow->enterPlayerMode();
    shareDataModule::ReqFriendListCntPtl friends;
    GameLogic::SocketConnection::sendBin(friends);
    FirstRechargeRequest recharge;
    GameLogic::SocketConnection::sendBin(recharge);
}

void NoviceGuidProxy::openFirstScreen() {
    // No runner, no next step, an instance name without an id and the id 0 all lead to the main
    // screen.
    const auto next = runner_ ? runner_->nextStepInstance() : std::nullopt;
    const auto id = next ? utils::ModuleID::idOfInstanceName(*next) : std::nullopt;
    if (id && *id != 0) {
        Module::OpenModuleByModuleID(*id);
        return;
    }
    Module::OpenModule(ModuleDefined::MainUIModule);
}

void NoviceGuidProxy::onStepFinish(const guide::GuideStep& row, int index) {
    // Only rows marked with record 1 are reported and move finishSteps; after any other row it
    // keeps its former value. NEWGUIDE_ON is sent in both cases.
    if (row.record == 1) {
        reportGuideStep(index, true, false);
        finishSteps = index;
    }
    sendNotification(std::string(NEWGUIDE_ON));
}

void NoviceGuidProxy::onGuideFinish() { sendNotification(std::string(NEWGUIDE_OVER)); }

}  // namespace NoviceGuid
