/*
 * Opens, stacks and closes the client's screens in answer to notifications. An open request reuses
 * a registered mediator, or registers the module's command, loads its art and then sends CREATE
 * with the art in the request's record. Until then the record waits in _bodyMap under the module's
 * name, and removing it there cancels the opening. Screens report back with Module_Opened and
 * Module_Closed, which keep the run's stack, with the front screen last. Load and timer callbacks
 * may outlive the mediator, so they check its life guard first.
 */
#include "client/runtime/moduleManager/ModuleManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/CommandFactories.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/MarqueeScreens.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace runtime {

using utils::Module;
using utils::ModuleDefined;

namespace {

template <class T>
std::shared_ptr<basic::BasicMediator> mediatorOf(const platform::Notification& n) {
    // Without a body of this pointer type the result is null, and the callers then ignore the
    // notification.
    auto* m = n.bodyAs<std::shared_ptr<T>>();
    return m ? *m : nullptr;
}

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

// ================================================================ mediator

ModuleManagerMediator::ModuleManagerMediator(com::RecordPtr record, platform::Services& run)
    : basic::BasicMediator(str(NAME), std::move(record)), run_(run), open_(shareRunState(run)) {}

// Load and timer callbacks capture `this` together with a watch on this guard. Revoking it first
// makes them return before they touch a member.
ModuleManagerMediator::~ModuleManagerMediator() { alive_.revoke(); }

// The stack of open modules of one run, kept by its services.
struct ModuleManagerMediator::RunState {
    static constexpr std::string_view SERVICE_NAME = "open modules";
    // Oldest first: back() is the top screen and front() the bottom one.
    std::vector<std::shared_ptr<basic::BasicMediator>> stack;
};

std::shared_ptr<ModuleManagerMediator::RunState> ModuleManagerMediator::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using OpenModules = ModuleManagerMediator::RunState;

}  // namespace

// Static, so it reads the stack of the current run; stack() reads that of the run this mediator
// was made for.
std::vector<std::shared_ptr<basic::BasicMediator>>& ModuleManagerMediator::openMediators() {
    return platform::Services::current().ensure<OpenModules>().stack;
}

std::vector<std::shared_ptr<basic::BasicMediator>>& ModuleManagerMediator::stack() { return open_->stack; }

// The port table is made if the run has none yet, but a port in it may be missing, so users test
// the pointer that find gives.
platform::Ports& ModuleManagerMediator::ports() { return run_.ensure<platform::Ports>(); }

// An unknown module and a row with empty art give the same answer, no art; openModule then adds no
// file to the load package.
std::optional<ModuleArt> ModuleManagerMediator::artOf(std::string_view moduleName) {
    const ModuleRow* row = ModuleCatalog::byModule(moduleName);
    if (!row || row->art.empty()) return std::nullopt;
    return ModuleArt{row->art, row->picture};
}

std::vector<std::string> ModuleManagerMediator::listNotificationInterests() const {
    return {str(Module::Module_OpenModule),     str(Module::Module_CloseModule),
            str(Module::Module_Opened),         str(Module::Module_Closed),
            str(Module::Module_ToTop),          str(Module::Module_CloseAllModules),
            str(Module::Module_CloseTopModule), str(Module::Module_CloseBottomModule),
            str(Module::ReqEnterWar),           str(Module::LOAD_BATTLE_DATA),
            str(Module::ENTER_BATTLE),          str(Module::EXIT_BATTLE)};
}

void ModuleManagerMediator::onRegister() {
    // The stack belongs to the run, not to this mediator, so it may still hold the screens of an
    // earlier one.
    stack().clear();
    _bodyMap.clear();
    keepMode = true;
    inModuleManager = false;
    basic::BasicMediator::onRegister();
    // Keyboard input reaches the stage, the root of the layer's tree.
    if (layer && layer->stage())
        layer->root()->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &ModuleManagerMediator::onKeyDown);
}

void ModuleManagerMediator::onRemove() {
    // The listener was added with `this` as its owner, so one call takes it off the root again;
    // the same stage test as in onRegister guards the access.
    if (layer && layer->stage()) layer->root()->removeEventListenersOf(this);
    basic::BasicMediator::onRemove();
}

// The std::any holds a copy of the stack, so a receiver sees the screens of this moment and cannot
// change the order through it.
std::any ModuleManagerMediator::mediatorShareData(const std::string&) { return stack(); }

void ModuleManagerMediator::onKeyDown(platform::Event& event) {
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
    if (key && key->ctrlKey && key->altKey && key->charCode == '5') Module::OpenOrClose(ModuleDefined::LoginModule);
}

// For open and close requests the notification's type carries the module name; for opened, closed
// and to-top reports the body carries the mediator.
void ModuleManagerMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == Module::Module_OpenModule) {
        com::RecordPtr record;
        if (auto* r = n.bodyAs<com::RecordPtr>()) record = *r;
        onOpenRequest(n.type(), record);
    } else if (name == Module::Module_CloseModule) {
        bool removeCommand = false;
        if (auto* flag = n.bodyAs<bool>()) removeCommand = *flag;
        if (auto mediator = Module::RetrieveMediator(Module::GetMediatorNameByModuleName(n.type())))
            mediator->closeMediator();
        // The mediator is closed before its command and proxy go. With the command gone, the next
        // open request passes through registerModule again and takes the factory from the run's
        // table.
        if (removeCommand) {
            Module::RemoveCommand(Module::GetCommandNameByModuleName(n.type()));
            Module::RemoveProxy(Module::GetProxyNameByModuleName(n.type()));
        }
    } else if (name == Module::Module_Opened) {
        if (auto m = mediatorOf<basic::BasicMediator>(n)) onOpened(m);
    } else if (name == Module::Module_Closed) {
        if (auto m = mediatorOf<basic::BasicMediator>(n)) onClosed(m);
    } else if (name == Module::Module_ToTop) {
        if (auto m = mediatorOf<basic::BasicMediator>(n)) onToTop(m);
    } else if (name == Module::Module_CloseAllModules) {
        // The record's name is compared with mediator names, not module names. Without a record it
        // stays empty, and closeAll then spares the battle by its own test.
        std::string except;
        if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) except = (*r)->text("except");
        closeAll(except);
    } else if (name == Module::Module_CloseTopModule) {
        if (!stack().empty()) stack().back()->closeMediator();
    } else if (name == Module::Module_CloseBottomModule) {
        if (!stack().empty()) stack().front()->closeMediator();
    } else if (name == Module::ReqEnterWar) {
        utils::UiLoadingBar::show(false, false, false);
        com::RecordPtr body;
        if (auto* r = n.bodyAs<com::RecordPtr>()) body = *r;
        auto* flow = ports().find<client::BattleFlowPort>();
        // A missing type counts as 0 and missing params as an empty std::any. The params are
        // passed on as stored, whatever their type, and has() comes first because the result of
        // find is dereferenced at once.
        if (body && flow)
            flow->triggerBattle(body->value<int>("type", 0),
                                body->has("params") ? body->fields().find("params")->second : std::any{});
    } else if (name == Module::LOAD_BATTLE_DATA) {
        // The step after the current one is reported, so 5 when the tutorial stands at 4, and
        // before the data is looked at: a notification without battle data still reports the step
        // but starts nothing.
        if (auto* tutorial = ports().find<client::TutorialPort>(); tutorial && tutorial->isSetUp())
            tutorial->reportStep(tutorial->currentStep() + 1, true, false);
        const platform::ByteArray* data = nullptr;
        if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) data = (*r)->get<platform::ByteArray>("data");
        if (!data) return;
        if (auto* flow = ports().find<client::BattleFlowPort>()) flow->startBattle(*data);
    } else if (name == Module::ENTER_BATTLE) {
        Module::CloseAllModules();
        // A screen still waiting for its art (the one a battle's exit reopened,
        // or the feature that screen opens) would open over the new battle.
        std::vector<std::string> waiting;
        // The names are collected first because erasing from the map inside a loop over it would
        // invalidate the iterator. The battle's own entry stays, since its art may still be on the
        // way.
        for (const auto& [moduleName, body] : _bodyMap)
            if (moduleName != ModuleDefined::BattleModule) waiting.push_back(moduleName);
        for (const auto& moduleName : waiting) {
            // Art that still arrives finds no entry and is dropped in onArtArrived; a delayed
            // create finds none in createModule.
            _bodyMap.erase(moduleName);
            com::LoadCache::releaseCache(moduleName);
            platform::logInfo("module: " + moduleName + " does not open: a battle begins");
        }
    } else if (name == Module::EXIT_BATTLE) {
        if (auto* flow = ports().find<client::BattleFlowPort>()) {
            flow->returnToKindScreen();
            // The raid id is reset last, so it still has its value while the return screen is
            // chosen.
            flow->setRaidId(-1);
        }
    }
}

// Takes one of four ways: open the existing mediator, refuse a module that is not built, create
// the story module without loading, or load the art first.
void ModuleManagerMediator::onOpenRequest(const std::string& moduleName, com::RecordPtr record) {
    std::string commandName = Module::GetCommandNameByModuleName(moduleName);
    std::string mediatorName = Module::GetMediatorNameByModuleName(moduleName);
    if (!record) record = com::makeRecord();
    // A layer given by the caller is kept; only a record without one gets the user interface
    // layer. The pointer is stored as the base container type, and a reader has to ask for that
    // same type.
    if (!record->has("layer"))
        record->set("layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer()));
    // A mediator that is already registered needs neither command nor art, so the request goes
    // straight to it.
    if (auto mediator = Module::RetrieveMediator(mediatorName)) {
        mediator->openMediator(record);
        return;
    }
    // A module of the catalog whose command this client does not build yet:
    // nothing loads or opens and no overlay covers the screen that asked, so
    // that screen stays usable, whoever asked (a building, a panel's shortcut,
    // a tip's button).
    if (ModuleCommandTable::contains(commandName) && !ModuleCommandTable::isBuilt(run_, moduleName)) {
        platform::logInfo("module: " + moduleName + " is not built yet; nothing opens");
        return;
    }
    registerModule(commandName);
    // This module skips openModule, so its CREATE record carries no picker from here.
    if (moduleName == ModuleDefined::MainStoryModule) {
        Module::SendNotification(commandName, record, Module::CREATE);
        return;
    }
    openModule(moduleName, record);
}

// Does nothing for a command that is already registered or not in the catalog, so it can be called
// on each open request. The module id is mapped only together with a new registration.
void ModuleManagerMediator::registerModule(const std::string& commandName) {
    if (Module::HasCommand(commandName) || !ModuleCommandTable::contains(commandName)) return;
    if (auto factory = ModuleCommandTable::factory(run_, commandName)) {
        Module::RegisterCommand(commandName, std::move(factory));
        if (auto id = ModuleCommandTable::moduleIdOf(commandName))
            Module::moduleID().setModuleNameIDMap(*id, Module::GetModuleNameByCommandName(commandName));
    } else {
        platform::logInfo("module: " + Module::GetModuleNameByCommandName(commandName) +
                          " cannot open: it is not part of this client");
    }
}

void ModuleManagerMediator::openModule(const std::string& moduleName, const com::RecordPtr& record) {
    auto art = artOf(moduleName);
    if (art && art->picture) {
        utils::UiLoadingBar::show(false, true);
        record->set("isDelay", true);
    }
    // Set after the picture's flag so that the arena never waits, even if the caller's record asks
    // for it. For other modules without a picture, a flag set by the caller stands.
    if (moduleName == ModuleDefined::ArenaModule) record->set("isDelay", false);
    utils::LoadingBar::show();
    auto cache = com::LoadCache::createCache(moduleName);
    // A second request while the first still waits starts no second load, and the first request's
    // record is the one that counts.
    if (_bodyMap.contains(moduleName)) return;
    _bodyMap[moduleName] = record;
    auto package = com::LoadPackage::create(moduleName, false, cache, 1);
    platform::LifeGuard::Watch alive = alive_.watch();
    // The listeners are stored in the package, so a strong pointer captured in them would make the
    // package keep itself alive.
    std::weak_ptr<com::LoadPackage> weakPackage = package;
    package->addEventListener(com::LoadEvent::SINGLE_COMPLETE, [this, alive](platform::Event& e) {
        auto* le = dynamic_cast<com::LoadEvent*>(&e);
        if (!alive.expired() && le && le->item()) onArtArrived(le->item());
    });
    package->addEventListener(com::LoadEvent::COMPLETE, [weakPackage](platform::Event&) {
        if (auto p = weakPackage.lock()) {
            p->removeAllEventListeners();
            p->releaseNotUnload();
        }
    });
    package->addEventListener(com::LoadEvent::ERROR, [this, alive, weakPackage, moduleName](platform::Event&) {
        if (auto p = weakPackage.lock()) p->removeAllEventListeners();
        if (alive.expired()) return;
        // Dropping the record lets a later request try the load again; left in place, it would
        // make openModule return early each time.
        _bodyMap.erase(moduleName);
        platform::logWarning("module: " + moduleName + " cannot open: its art failed to load");
    });
    if (!art) {
        // Nothing to load, so nothing creates the module: the spinner's
        // time-out is all the player sees.
        platform::logWarning("module: " + moduleName + " cannot open: the module catalog gives it no art");
    } else {
        com::LoadOptions options;
        // onArtArrived gets the module name back by cutting at the last dash, so the tag must not
        // contain one, while a module name may.
        options.key = moduleName + "-" + str(ART_KEY_TAG);
        options.loadContext = std::make_shared<com::LoadContext>(com::LoadContext{true});
        package->add(client::Const::resAddress + str(art->path) + "." + com::LoadType::movieExtension(),
                     std::move(options));
    }
    package->start(1);
}

void ModuleManagerMediator::onArtArrived(const std::shared_ptr<com::LoadItem>& item) {
    std::string key = item->key();
    // A loading picture ("<number>-png") is kept for the full-screen panel.
    if (auto dash = key.find('-'); dash != std::string::npos && key.substr(dash + 1) == "png" && item->picker()) {
        // std::stoi throws on a key without a leading number or with one too large. Such a key
        // loses only its picture, not the rest of the handling. For "12-png" the number is 12.
        try {
            utils::UiLoadingBar::pushLoadedPic(std::stoi(key.substr(0, dash)), item->picker()->sprite());
        } catch (const std::exception&) {}
    }
    utils::LoadingBar::hide();
    std::string moduleName = key.substr(0, key.rfind('-'));
    // No entry means that the opening was cancelled, or that the item was a loading picture:
    // "12-png" leaves "12", which is not a waiting module.
    auto it = _bodyMap.find(moduleName);
    if (it == _bodyMap.end()) return;
    com::RecordPtr record = it->second;
    // The package lets go of its items when it completes, right after this
    // event; the picker is kept here for the create.
    std::shared_ptr<com::LoadPicker> art = item->picker();
    // The record stays in _bodyMap during the wait, so a battle that begins meanwhile can still
    // cancel the opening. The timer holds the picker itself, since the package may be gone by
    // then.
    if (record->value<bool>("isDelay", false)) {
        platform::LifeGuard::Watch alive = alive_.watch();
        platform::EventLoop::current().setTimeout(LOAD_UI_DELAY, [this, alive, moduleName, art] {
            if (!alive.expired()) createModule(moduleName, art);
        });
    } else {
        createModule(moduleName, art);
    }
}

void ModuleManagerMediator::createModule(const std::string& moduleName, const std::shared_ptr<com::LoadPicker>& art) {
    auto it = _bodyMap.find(moduleName);
    if (it == _bodyMap.end()) return;
    com::RecordPtr record = it->second;
    utils::UiLoadingBar::hide();
    record->set("picker", art);
    // Erased before CREATE is sent, so a request for the same module made during the create is not
    // taken for one still loading. The local record keeps the data alive.
    _bodyMap.erase(it);
    Module::SendNotification(Module::GetCommandNameByModuleName(moduleName), record, Module::CREATE);
}

void ModuleManagerMediator::onOpened(const std::shared_ptr<basic::BasicMediator>& mediator) {
    const std::string& className = mediator->className();
    // A screen off the message box's list closes the marquee, also when it is
    // already on the stack (the message box hides the bar on this notification).
    const auto& marquee = utils::CANSHOW_PAOMADENG_MODULES;
    if (std::find(marquee.begin(), marquee.end(), className) == marquee.end())
        Module::SendNotification(ModuleDefined::MessageBoxBulletinClose);
    auto& stack = open_->stack;
    // Compared by pointer: the same mediator reported twice keeps its place in the stack, and the
    // music does not start again.
    if (std::find(stack.begin(), stack.end(), mediator) != stack.end()) {
        Module::LoggerAll("module opened twice: " + className);
        return;
    }
    // What a development tour waits for: the screens as they come and go.
    platform::logDebug("module: " + className + " on screen");
    // The guide's mediator never enters the stack, so closing the top screen or all screens does
    // not reach it, and it changes neither the music nor the spinner.
    if (className == ModuleDefined::NoviceGuidMediator) return;
    // The screen as the player knows it, once per coming to the front.
    platform::logInfo("screen: " + basic::CommandFactories::screenName(
                                       run_, Module::GetModuleNameByMediatorName(className), className));
    stack.push_back(mediator);
    if (auto* sound = client::soundOf(run_)) sound->playBackgroundMusic(className);
    // Also ends a spinner that openModule showed again for a repeated request.
    utils::LoadingBar::hide();
}

void ModuleManagerMediator::onClosed(const std::shared_ptr<basic::BasicMediator>& mediator) {
    platform::logDebug("module: " + mediator->className() + " closed");
    auto& stack = open_->stack;
    auto it = std::find(stack.begin(), stack.end(), mediator);
    if (it == stack.end()) {
        Module::LoggerAll("closed module is not on the stack: " + mediator->className());
        return;
    }
    stack.erase(it);
}

// Moves an open screen to the end and keeps the order of the others: A, B, C with A to the top
// becomes B, C, A. The argument must not refer into the stack itself, because erase shifts its
// elements.
void ModuleManagerMediator::onToTop(const std::shared_ptr<basic::BasicMediator>& mediator) {
    auto& stack = open_->stack;
    auto it = std::find(stack.begin(), stack.end(), mediator);
    if (it == stack.end()) return;
    stack.erase(it);
    stack.push_back(mediator);
}

// Walks the stack while closing shortens it. With A, battle, C: A closes and the index stays 0,
// the battle is passed over, C closes at index 1, and the index then runs up to the starting size
// of 3.
void ModuleManagerMediator::closeAll(const std::string& except) {
    auto& stack = open_->stack;
    std::size_t n = stack.size();
    std::size_t i = 0;
    while (i < n) {
        if (i < stack.size() && stack[i]->mediatorName() != ModuleDefined::BattleMediator &&
            stack[i]->mediatorName() != except) {
            // This copy keeps the mediator alive while its close removes the stack's own pointer
            // to it.
            auto mediator = stack[i];
            std::size_t before = stack.size();
            mediator->closeMediator();
            // A close that does not leave the stack would loop for ever.
            if (stack.size() == before) ++i;
        } else {
            ++i;
        }
    }
    Module::SendNotification("TipProxy_TIP_CLOSEALL");
}

// ================================================================ command and module

void ModuleManagerCommand::execute(platform::Notification& n) {
    const std::string& type = n.type();
    if (type == Module::CREATE) {
        // CREATE sends the same command twice more, first for the proxy and then for the mediator,
        // so the proxy is registered by the time the mediator is made.
        Module::SendNotification(Module::ModuleManagerCommand, n.body(), Module::PROXY);
        Module::SendNotification(Module::ModuleManagerCommand, n.body(), Module::MEDIATOR);
    } else if (type == Module::PROXY) {
        Module::RegisterProxy(std::make_shared<ModuleManagerProxy>());
    } else if (type == Module::MEDIATOR) {
        com::RecordPtr record;
        if (auto* r = n.bodyAs<com::RecordPtr>()) record = *r;
        Module::RegisterMediator(std::make_shared<ModuleManagerMediator>(record, run_));
    }
}

ModuleManagerModule::ModuleManagerModule(platform::Services& run) {
    // The factory holds the run by reference and makes a new command on each call, so the run must
    // outlive this registration.
    Module::RegisterCommand(Module::ModuleManagerCommand, [&run] {
        return std::unique_ptr<platform::Command>(std::make_unique<ModuleManagerCommand>(run));
    });
}

}  // namespace runtime
