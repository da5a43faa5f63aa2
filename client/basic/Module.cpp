/*
 * Turns static calls into work on state kept by the current run: the facade, the module id table,
 * the start-up function and the stage size. Opening and closing only send notifications, while
 * lookups turn a module name into the name of its mediator or proxy and ask the facade for that.
 * The calls that take an id first translate it to a module name and then share the path by name.
 * Outside a run, reads give empty or default values, but storing something throws. The facade must
 * be set before ids are added, because setting it empties the id table.
 */
#include "client/basic/Module.h"

#include <stdexcept>

#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/BasicView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"

namespace utils {
namespace {

// The stage size and scale the modules lay out by.
struct StageSize {
    double width = 0, height = 0, scaleX = 1, scaleY = 1;
};

}  // namespace

// The facade of one run, its module id table, the function run when the
// facade is set and the stage size, kept by the run's services.
struct Module::RunState {
    static constexpr std::string_view SERVICE_NAME = "module facade";
    // Null until setFacade stores one, and null again after setFacade(nullptr); the calls below
    // test for that before using it.
    std::shared_ptr<platform::Facade> facade;
    ModuleID ids;
    // Stays stored after it has run, so it runs again on the next setFacade unless it was cleared
    // with callBack(nullptr).
    std::function<void()> callBack;
    StageSize stage;
};

// Defined below RunState because the header only declares that type, and sharing it needs the full
// definition.
std::shared_ptr<Module::RunState> Module::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using ModuleRoot = Module::RunState;

// The design's static calls are forwarders to the current run's member: these
// two are the only places that find it.
// The run's state to read; nullptr outside a run (or before it has one).
const ModuleRoot* root() { return platform::lookupService<ModuleRoot>(); }
// The run's state to change, made on first use; nullptr outside a run.
ModuleRoot* rootToSet() {
    platform::Services* run = platform::Services::currentOrNull();
    return run ? &run->ensure<ModuleRoot>() : nullptr;
}

// The run's facade; none outside a run.
const std::shared_ptr<platform::Facade>& facadeSlot() {
    // Static because the function returns a reference: a local empty pointer would be gone by the
    // time the caller reads it.
    static const std::shared_ptr<platform::Facade> none;
    const auto* r = root();
    return r ? r->facade : none;
}
// The run's module id table; an empty one outside a run.
const ModuleID& ids() {
    // Outlives the call for the same reason as the empty facade above; every id lookup in it finds
    // no module.
    static const ModuleID none;
    const auto* r = root();
    return r ? r->ids : none;
}

// The run's stage; the defaults outside a run.
StageSize stage() {
    const auto* r = root();
    // Returned by value, so a temporary with the defaults is enough here and no static is needed.
    return r ? r->stage : StageSize{};
}
// The run's stage to change; std::logic_error outside a run.
StageSize& stageToSet() {
    ModuleRoot* r = rootToSet();
    if (!r) throw std::logic_error("the stage size is set outside a run");
    return r->stage;
}

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

double Module::stageWidth() { return stage().width; }
double Module::stageHeight() { return stage().height; }
double Module::scaleX() { return stage().scaleX; }
double Module::scaleY() { return stage().scaleY; }
// The four setters create the run's state when needed, so the stage can be set before the facade;
// setFacade leaves these values as they are.
void Module::setStageWidth(double width) { stageToSet().width = width; }
void Module::setStageHeight(double height) { stageToSet().height = height; }
void Module::setScaleX(double scale) { stageToSet().scaleX = scale; }
void Module::setScaleY(double scale) { stageToSet().scaleY = scale; }

void Module::setFacade(std::shared_ptr<platform::Facade> f) {
    // The facade belongs to a run; outside one there is none to clear.
    ModuleRoot* r = rootToSet();
    // Only storing a real facade outside a run is an error. A null one passes this test and
    // returns on the next line, so tear-down code may clear the facade late.
    if (!r && f) throw std::logic_error("a facade is set outside a run");
    if (!r) return;
    r->facade = std::move(f);
    // Must come before the call-back, which can then fill the new table. Ids added before
    // setFacade are lost, and setting a null facade empties the table too.
    r->ids = ModuleID{};
    // A copy: the function usually clears itself while it runs.
    if (auto fn = r->callBack) fn();
}

void Module::callBack(std::function<void()> fn) {
    ModuleRoot* r = rootToSet();
    if (!r) {
        // An empty function means clearing, and with no run there is nothing to clear, so only a
        // real function throws.
        if (fn) throw std::logic_error("a facade call-back is set outside a run");
        return;
    }
    r->callBack = std::move(fn);
}

// Refers to the slot itself, so a later setFacade in the same run changes what the caller sees;
// copy the pointer to keep the facade alive.
const std::shared_ptr<platform::Facade>& Module::facade() { return facadeSlot(); }

void Module::SendNotification(std::string_view name, std::any body, std::string_view type) {
    // Holds its own shared pointer during the send, so the facade survives even if a receiver
    // replaces it through setFacade.
    if (auto f = facadeSlot()) f->sendNotification(str(name), std::move(body), str(type));
}

void Module::SendNotification(platform::Notification& kept) {
    // Hands the caller's own object to the observers, with no new strings or body made here.
    if (const auto& f = facadeSlot()) f->notifyObservers(kept);
}

void Module::OpenModule(std::string_view moduleName, com::RecordPtr body) {
    // The module name travels as the notification type. The body is stored in the any as a
    // com::RecordPtr, so a receiver must cast to exactly that type, and a null record still makes
    // an any that has a value.
    SendNotification(Module_OpenModule, body, moduleName);
}

void Module::OpenModuleByModuleID(int id, com::RecordPtr body) {
    // An id missing from the table, or any id outside a run, is only logged: nothing is sent and
    // nothing is thrown.
    if (auto name = ids().getModuleNameByID(id))
        OpenModule(*name, std::move(body));
    else
        LoggerError("OpenModuleByModuleID: no module for id " + std::to_string(id));
}

void Module::CloseModule(std::string_view moduleName, bool removeCommand) {
    // The flag travels as a plain bool in the body, so receivers must cast to bool.
    SendNotification(Module_CloseModule, removeCommand, moduleName);
}

void Module::CloseModuleByModuleID(int id, bool removeCommand) {
    if (auto name = ids().getModuleNameByID(id))
        CloseModule(*name, removeCommand);
    else
        LoggerError("CloseModuleByModuleID: no module for id " + std::to_string(id));
}

// A module counts as open when its mediator is registered and not hidden. A hidden one is still
// registered but reads as closed, so OpenOrClose sends it an open request.
bool Module::IsOpenModule(std::string_view moduleName) {
    auto mediator = RetrieveMediator(GetMediatorNameByModuleName(moduleName));
    return mediator && !mediator->isHide;
}

bool Module::IsOpenModuleByModuleID(int id) {
    // A question, not a fault: an id without a module (the feature guides ask
    // for every id up to 22) is simply not open.
    if (auto name = ids().getModuleNameByID(id)) return IsOpenModule(*name);
    return false;
}

void Module::OpenOrClose(std::string_view moduleName, std::any body, bool removeCommand) {
    com::RecordPtr record;
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // casts can be tried in turn. A body of any other type is ignored.
    if (auto* r = std::any_cast<com::RecordPtr>(&body)) record = *r;
    if (auto* c = std::any_cast<std::shared_ptr<platform::DisplayObjectContainer>>(&body))
        record = com::makeRecord({{"layer", *c}});
    // Covers an empty body, an unsupported type and a null RecordPtr alike, so the open request
    // from here always carries a record.
    if (!record) record = com::makeRecord();
    if (IsOpenModule(moduleName))
        CloseModule(moduleName, removeCommand);
    else
        OpenModule(moduleName, record);
}

void Module::OpenOrCloseByModuleID(int id, std::any body, bool removeCommand) {
    if (auto name = ids().getModuleNameByID(id))
        OpenOrClose(*name, std::move(body), removeCommand);
    else
        LoggerError("OpenOrCloseByModuleID: no module for id " + std::to_string(id));
}

void Module::CloseAllModules(std::string_view except) {
    // The name is copied into a std::string, so the record does not depend on the caller's buffer.
    // Without an exception the key is still there, holding an empty string.
    SendNotification(Module_CloseAllModules, com::makeRecord({{"except", str(except)}}));
}

void Module::CloseTopModule() { SendNotification(Module_CloseTopModule); }
void Module::CloseBottomModule() { SendNotification(Module_CloseBottomModule); }

// False can mean no facade, a null proxy or a taken name; only the last is logged. Otherwise the
// result is the facade's own.
bool Module::RegisterProxy(std::shared_ptr<platform::Proxy> proxy) {
    auto f = facadeSlot();
    if (!f || !proxy) return false;
    if (f->hasProxy(proxy->proxyName())) {
        LoggerAll("RegisterProxy: " + proxy->proxyName() + " is registered already");
        return false;
    }
    // The pointer is moved only here, after the name checks that still read through it.
    return f->registerProxy(std::move(proxy));
}

bool Module::RegisterMediator(std::shared_ptr<platform::Mediator> mediator) {
    auto f = facadeSlot();
    if (!f || !mediator) return false;
    if (f->hasMediator(mediator->mediatorName())) {
        LoggerAll("RegisterMediator: " + mediator->mediatorName() + " is registered already");
        return false;
    }
    return f->registerMediator(std::move(mediator));
}

void Module::RegisterCommand(std::string_view name, platform::CommandFactory factory,
                             std::optional<std::string_view> type, com::RecordPtr body) {
    auto f = facadeSlot();
    if (!f) return;
    if (f->hasCommand(str(name)))
        LoggerAll("RegisterCommand: " + str(name) + " is registered already");
    else
        f->registerCommand(str(name), std::move(factory));
    // Sent even when the name was already registered, so a repeated call triggers the command
    // again through the factory registered first. An empty type still sends; only nullopt
    // suppresses it.
    if (type) SendNotification(name, body ? body : com::makeRecord(), *type);
}

void Module::RemoveProxy(std::string_view name) {
    if (auto f = facadeSlot()) f->removeProxy(str(name));
}
void Module::RemoveMediator(std::string_view name) {
    if (auto f = facadeSlot()) f->removeMediator(str(name));
}
void Module::RemoveCommand(std::string_view name) {
    if (auto f = facadeSlot()) f->removeCommand(str(name));
}

std::shared_ptr<basic::BasicProxy> Module::RetrieveProxy(std::string_view name) {
    auto f = facadeSlot();
    return f ? f->retrieveProxy<basic::BasicProxy>(str(name)) : nullptr;
}
std::shared_ptr<basic::BasicMediator> Module::RetrieveMediator(std::string_view name) {
    auto f = facadeSlot();
    return f ? f->retrieveMediator<basic::BasicMediator>(str(name)) : nullptr;
}
bool Module::HasProxy(std::string_view name) {
    auto f = facadeSlot();
    return f && f->hasProxy(str(name));
}
bool Module::HasMediator(std::string_view name) {
    auto f = facadeSlot();
    return f && f->hasMediator(str(name));
}
bool Module::HasCommand(std::string_view name) {
    auto f = facadeSlot();
    return f && f->hasCommand(str(name));
}

// Finds the mediator by its derived name, so it must be registered under that name: for
// "ShopModule" that is "ShopMediator".
std::shared_ptr<basic::BasicMediator> Module::GetMediator(std::string_view moduleName) {
    return RetrieveMediator(GetMediatorNameByModuleName(moduleName));
}
std::shared_ptr<basic::BasicView> Module::GetView(std::string_view moduleName) {
    auto m = GetMediator(moduleName);
    return m ? m->view : nullptr;
}
// Follows mediator, view and display object in turn; a missing link at any step ends in nullptr.
std::shared_ptr<platform::DisplayObjectContainer> Module::GetUI(std::string_view moduleName) {
    auto v = GetView(moduleName);
    return v ? v->ui() : nullptr;
}
std::shared_ptr<basic::BasicProxy> Module::GetProxy(std::string_view moduleName) {
    return RetrieveProxy(GetProxyNameByModuleName(moduleName));
}

// Null can mean an unknown id or a module whose mediator is not registered; only the unknown id is
// logged here.
std::shared_ptr<basic::BasicMediator> Module::GetMediatorByModuleID(int id) {
    if (auto name = ids().getModuleNameByID(id)) return GetMediator(*name);
    LoggerAll("GetMediatorByModuleID: no module for id " + std::to_string(id));
    return nullptr;
}
std::shared_ptr<basic::BasicView> Module::GetViewByModuleID(int id) {
    if (auto name = ids().getModuleNameByID(id)) return GetView(*name);
    LoggerAll("GetViewByModuleID: no module for id " + std::to_string(id));
    return nullptr;
}
std::shared_ptr<platform::DisplayObjectContainer> Module::GetUIByModuleID(int id) {
    if (auto name = ids().getModuleNameByID(id)) return GetUI(*name);
    LoggerAll("GetUIByModuleID: no module for id " + std::to_string(id));
    return nullptr;
}
bool Module::HasModuleID(int id) { return ids().hasID(id); }
std::optional<std::string> Module::GetModuleNameByModuleID(int id) { return ids().getModuleNameByID(id); }
// Gives the live table for changes. setFacade empties this same object in place, so a kept
// reference stays valid within the run but loses its entries.
ModuleID& Module::moduleID() {
    ModuleRoot* r = rootToSet();
    if (!r) throw std::logic_error("the module ids are changed outside a run");
    return r->ids;
}

std::string Module::convertName(std::string_view name, std::string_view from, std::string_view to) {
    // Searches from the end because a stem may contain the suffix word: "ModuleManagerModule" is
    // cut at 13, giving "ModuleManagerMediator", where a search from the front would cut at 0.
    auto cut = name.rfind(from);
    // A name without the word is kept whole, so "Shop" becomes "ShopMediator". Anything after the
    // cut is dropped: "ShopModule2" also becomes "ShopMediator".
    std::string stem(cut == std::string_view::npos ? name : name.substr(0, cut));
    return stem + std::string(to);
}

std::string Module::GetCommandNameByModuleName(std::string_view n) { return convertName(n, "Module", "Command"); }
std::string Module::GetProxyNameByModuleName(std::string_view n) { return convertName(n, "Module", "Proxy"); }
std::string Module::GetMediatorNameByModuleName(std::string_view n) { return convertName(n, "Module", "Mediator"); }
std::string Module::GetMediatorNameByCommandName(std::string_view n) { return convertName(n, "Command", "Mediator"); }
std::string Module::GetProxyNameByCommandName(std::string_view n) { return convertName(n, "Command", "Proxy"); }
std::string Module::GetModuleNameByCommandName(std::string_view n) { return convertName(n, "Command", "Module"); }
std::string Module::GetCommandNameByMediatorName(std::string_view n) { return convertName(n, "Mediator", "Command"); }
std::string Module::GetProxyNameByMediatorName(std::string_view n) { return convertName(n, "Mediator", "Proxy"); }
std::string Module::GetModuleNameByMediatorName(std::string_view n) { return convertName(n, "Mediator", "Module"); }
std::string Module::GetModuleNameByProxyName(std::string_view n) { return convertName(n, "Proxy", "Module"); }

void Module::RemoveFromParent(platform::DisplayObject* child) {
    // A null child or one without a parent is left alone, so callers need not check first.
    if (child && child->parent()) child->parent()->removeChild(*child);
}

void Module::setTargetPosition(platform::DisplayObject& target, double x, double y) { target.setPosition(x, y); }

// Both loggers write to the same debug log at the same level, so only the text tells an error from
// a note.
void Module::LoggerAll(std::string_view text) { platform::logDebug(text); }
void Module::LoggerError(std::string_view text) { platform::logDebug(text); }

}  // namespace utils
