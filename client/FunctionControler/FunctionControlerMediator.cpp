/*
 * Runs one feature guide at a time on the screen that registers for it. Registration finds the
 * screen's step list in the proxy, resumes after the recorded step and asks gate() whether that
 * step may start; from then on each "next" message finishes the shown step and shows the following
 * one. Finished steps marked for recording go into the proxy's map and to the server. The guide
 * ends after its last step, on the destroy message, or when a module closes and the screen is no
 * longer visible.
 */
#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerFeature.h"

#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/FunctionControler/net/ReportSysGuidProtocol.h"
#include "client/GameLogic/guide/GuideStep.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace FunctionControler {

using utils::Module;
using utils::ModuleDefined;

namespace {

// Null until the shared data proxy is registered; callers have to check.
std::shared_ptr<shareDataModule::ShareDataProxy> store() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

// Counts as not opened while the shared data is missing, so gated steps are held back until it
// exists.
bool opened(std::int32_t feature) {
    auto s = store();
    return s && s->hasFunction(feature);
}

// The card hall's guide and its last step's index, for the bag's gate.
constexpr const char* CARD_HALL = "名忍堂";

}  // namespace

FunctionControlerMediator::FunctionControlerMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

void FunctionControlerMediator::onRegister() {
    keepMode = true;
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    NoviceGuid::registerGuideMessages();
    // Routes the guide info response to this mediator as GuideInfoResponse, which the interest
    // list below must contain for it to arrive.
    NetManager::NetManagerMediator::addProtocolNotifiy<NoviceGuid::NoviceGuidInfoResponseProtocol>(
        feature(), std::string(GuideInfoResponse));
}

std::vector<std::string> FunctionControlerMediator::listNotificationInterests() const {
    return {std::string(SYSTEM_GUIDE_REGISTER),
            std::string(SYSTEM_GUIDE_NEXT),
            std::string(SYSTEM_GUIDE_SAVE),
            std::string(SYSTEM_GUIDE_SKIP),
            std::string(DESDROY),
            std::string(OPEN),
            std::string(GuideInfoResponse),
            std::string(Module::Module_Closed)};
}

std::shared_ptr<FunctionControlerProxy> FunctionControlerMediator::guides() const {
    return std::dynamic_pointer_cast<FunctionControlerProxy>(Module::RetrieveProxy(FunctionControlerProxy::NAME));
}

void FunctionControlerMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    // The body is a record with the screen under "componet" and its feature id under "id"; an
    // absent id becomes -1.
    if (name == SYSTEM_GUIDE_REGISTER) {
        const auto* body = n.bodyAs<com::RecordPtr>();
        if (!body || !*body) return;
        auto screen = (*body)->value<std::shared_ptr<guide::IGuideComponent>>("componet");
        registerScreen(screen, (*body)->value<int>("id", -1));
    } else if (name == SYSTEM_GUIDE_NEXT) {
        advance();
    } else if (name == SYSTEM_GUIDE_SAVE) {
        save();
    } else if (name == SYSTEM_GUIDE_SKIP) {
        skip();
    } else if (name == Module::Module_Closed) {
        setAsideIfGone();
    } else if (name == DESDROY) {
        // The step is taken away first because drop() clears the screen, feature id and step index
        // it uses. Views are enabled again even when no guide was running.
        if (hasScreen_) takeAwayStep("dropped");
        drop(true);
    } else if (name == OPEN) {
        auto s = store();
        Module::SendNotification(FunctionControlerProxy::UPDATED, s ? s->functions : nullptr);
    } else if (name == GuideInfoResponse) {
        const auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
        if (!message) return;
        const auto systemGuides = NoviceGuid::readSystemGuides(*message);
        if (!systemGuides) return;
        if (auto proxy = guides()) {
            // The response replaces the whole map, so features it does not list lose their local
            // record and start from step 0 next time.
            proxy->systemGuideMap.clear();
            for (const auto& [feature, step] : *systemGuides) proxy->systemGuideMap[feature] = step;
        }
    }
}

void FunctionControlerMediator::registerScreen(const std::shared_ptr<guide::IGuideComponent>& screen, std::int32_t ui) {
    if (!screen) return;
    // A repeated registration of the running screen is ignored; otherwise the guide would be
    // looked up and started afresh.
    if (hasScreen_ && screen_.lock() == screen) return;
    screen_ = screen;
    hasScreen_ = true;
    ui_ = ui;
    // With both at -1 the test current_ < next_ below fails, so a screen without a step list gets
    // no guide.
    current_ = -1;
    next_ = -1;
    list_.reset();
    auto proxy = guides();
    if (proxy) {
        const auto it = proxy->queueMap.find(screen->instanceName());
        if (it != proxy->queueMap.end() && it->second) {
            list_ = it->second;
            // The list is shared with the proxy's queueMap, so the id is written there too.
            list_->ui = ui;
            const int n = static_cast<int>(list_->steps.size());
            const auto recorded = proxy->systemGuideMap.find(ui);
            if (recorded != proxy->systemGuideMap.end()) {
                // With 4 steps and record 1, current_ is 1 and next_ is 2, so step 2 is shown.
                // With record 3, next_ is 4 and gate() refuses it as out of range: the guide is
                // complete. A record beyond the last index leaves both at -1.
                if (recorded->second <= n - 1) {
                    current_ = recorded->second;
                    next_ = recorded->second + 1;
                }
            } else {
                // No record yet: the guide begins at step 0, with no earlier step to finish.
                current_ = -1;
                next_ = 0;
            }
        }
    }
    if (current_ < next_ && list_ && proxy) {
        // The gate is asked only here; later steps of the same run follow through advance()
        // without it.
        if (!gate(*proxy, ui_, *list_, next_)) {
            screen_.reset();
            hasScreen_ = false;
            return;
        }
        advance();
        return;
    }
    screen_.reset();
    hasScreen_ = false;
}

// Finishes the current step, then shows the next. From current_ -1 nothing is finished and step 0
// is shown. With 3 steps and current_ 2, step 2 is finished, next_ becomes 3 and the guide is
// dropped. finishStep() must come before drop(), which clears the list and the feature id that it
// reads.
void FunctionControlerMediator::advance() {
    auto screen = screen_.lock();
    if (!hasScreen_ || !screen) return;
    next_ = current_ + 1;
    if (current_ >= next_) current_ = next_ - 1;
    if (next_ > 0 && current_ >= 0) finishStep(current_);
    const int n = list_ ? static_cast<int>(list_->steps.size()) : 0;
    if (next_ < n) {
        const int k = next_;
        const guide::GuideStepPtr step = list_->steps[static_cast<std::size_t>(k)];
        screen->guideProcess(*step);
        // After a step is shown current_ and next_ are equal, so save() and skip() then act on the
        // same step.
        current_ = k;
    } else if (next_ == n) {
        // A normal end leaves the enabled state of open views alone.
        drop(false);
    } else {
        current_ = next_ - 1;
    }
}

void FunctionControlerMediator::finishStep(int k) {
    // Comes before the checks, so the mask goes away even for a step that is not recorded or an
    // index out of range.
    if (auto* tutorial = run().ensure<platform::Ports>().find<client::TutorialPort>()) tutorial->hideMask();
    if (!list_ || k < 0 || static_cast<std::size_t>(k) >= list_->steps.size()) return;
    if (list_->steps[static_cast<std::size_t>(k)]->record != 1) return;
    // The local map is updated along with the report, so gate() and a new registration see the
    // step without waiting for a server reply.
    if (auto proxy = guides()) proxy->systemGuideMap[ui_] = k;
    ReportSysGuidProtocol report(ui_, k);
    NetManager::NetManagerMediator::send(report);
}

// Records the current step without moving on; a later advance() finishes the same step again.
void FunctionControlerMediator::save() {
    if (!client::tutorialMasked()) return;
    finishStep(current_);
}

void FunctionControlerMediator::skip() {
    if (!hasScreen_) return;
    finishStep(next_);
}

// Returns to the idle state. With enableViews, each open module with an id from 0 to
// LAST_ENABLED_MODULE_ID has its view enabled again.
void FunctionControlerMediator::drop(bool enableViews) {
    ui_ = -1;
    current_ = -1;
    next_ = 0;
    screen_.reset();
    hasScreen_ = false;
    list_.reset();
    if (!enableViews) return;
    for (int id = 0; id <= LAST_ENABLED_MODULE_ID; ++id) {
        if (!Module::IsOpenModuleByModuleID(id)) continue;
        if (auto open = Module::GetViewByModuleID(id)) open->setEnable(true);
    }
}

// Checked whenever any module closes. hasScreen_ stays true when the weak screen_ expires, which
// is how a destroyed screen is noticed here. A living screen keeps its guide only if it is a
// display object on the stage and it and all its parents are visible.
void FunctionControlerMediator::setAsideIfGone() {
    if (!hasScreen_) return;
    auto screen = screen_.lock();
    const auto* shown = dynamic_cast<const platform::DisplayObject*>(screen.get());
    if (shown && shown->stage()) {
        bool visible = true;
        for (const platform::DisplayObject* o = shown; o && visible; o = o->parent()) visible = o->visible();
        if (visible) return;
    }
    takeAwayStep("set aside: its screen closed");
    drop(true);
}

// Clears the screen's own guide display, the mask and the dialogue. Must run before drop(), which
// resets the screen and the numbers logged here.
void FunctionControlerMediator::takeAwayStep(std::string_view why) {
    if (auto screen = screen_.lock()) screen->guideClear();
    if (auto* tutorial = run().ensure<platform::Ports>().find<client::TutorialPort>()) {
        tutorial->hideMask();
        tutorial->hideDialogue();
    }
    platform::logInfo("feature guide " + std::to_string(ui_) + " at step " + std::to_string(current_) + ": " +
                      std::string(why));
}

// Decides by the step's sequence value, not its index, whether the guide may start there. An index
// outside the list is refused, which also stops completed guides; features without a case pass.
bool FunctionControlerMediator::gate(const FunctionControlerProxy& proxy, std::int32_t ui, const FunctionGuidVO& steps,
                                     int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= steps.steps.size()) return false;
    const std::int32_t q = steps.steps[static_cast<std::size_t>(index)]->sequence;
    auto recorded = [&proxy](std::int32_t feature) -> std::optional<std::int32_t> {
        const auto it = proxy.systemGuideMap.find(feature);
        if (it == proxy.systemGuideMap.end()) return std::nullopt;
        return it->second;
    };
    switch (ui) {
    case ModuleDefined::RICHANG_ACTIVITY_ID:
        if (q == 10) return opened(ModuleDefined::TrainingRoomModuleID);
        if (q == 30) return opened(ModuleDefined::WorldBossModuleID);
        if (q == 25) return opened(ModuleDefined::AsgardModuleID);
        if (q == 50) return opened(ModuleDefined::SilverMineModuleID);
        return true;
    case ModuleDefined::SmithyModuleID:
        // The tests run upward, so each covers what the earlier ones left: up to 30, exactly 31,
        // 32 to 40, 41 to 50. Higher values pass.
        if (q <= 30) return opened(ModuleDefined::SmithyModuleID);
        if (q == 31) return opened(ModuleDefined::FENJIE_SMITH_ID);
        if (q <= 40) return opened(ModuleDefined::XILIAN_SMITH_ID);
        if (q <= 50) return opened(ModuleDefined::XIANGQIAN_SMITH_ID);
        return true;
    case ModuleDefined::ClawCardModuleID: {
        auto s = store();
        // Refused while role bag 1 is full, and also when the shared data is missing.
        return s && !s->getRoleBagFull(1);
    }
    case ModuleDefined::RoleBagModuleID: {
        if (q <= 20) {
            const auto hall = proxy.queueMap.find(CARD_HALL);
            const auto step = recorded(ModuleDefined::ClawCardModuleID);
            if (hall == proxy.queueMap.end() || !hall->second || hall->second->steps.empty() || !step) return false;
            // The card hall guide must have been recorded at its last step: with 5 steps the
            // record has to be 4. A record of 0 is refused even if it is the last index.
            return *step != 0 && *step == static_cast<std::int32_t>(hall->second->steps.size()) - 1;
        }
        if (q <= 50) return opened(ModuleDefined::ZHENWEI_2);
        if (q == 60) return opened(ModuleDefined::ZHENWEI_3);
        // Only 51 to 59 get here; they need a pet guide record beyond step 0.
        if (q <= 59) {
            const auto pet = recorded(ModuleDefined::PetModuleID);
            return pet && *pet > 0;
        }
        return true;
    }
    default: return true;
    }
}

}  // namespace FunctionControler
