#pragma once
// The module manager: itself a module (ModuleManagerModule, -Command, -Proxy,
// -Mediator) created first at start-up and alive for the whole run. Its
// mediator turns open requests into open modules (registering the command
// from the command table, loading the module's art movie into a load cache
// named after the module while the overlays show, then sending the command's
// CREATE with the open record), keeps the stack of open modules, closes
// modules on request, starts each module's music and switches battle entry and
// exit.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicCommand.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/com/utils/Record.h"
#include "platform/mvc/Command.h"
#include "platform/bytes/ByteArray.h"
#include "platform/mvc/Facade.h"

namespace platform {
class DisplayObjectContainer;
class LoadEvent;
}  // namespace platform

namespace com {
class LoadEvent;
class LoadItem;
class LoadPicker;
}

namespace runtime {

// The table of feature commands that the manager registers on first open: the
// 57 command names (data, one place); a feature sets its command factory when
// it lands, in the run's one table of factories (CommandFactories). A name
// without a factory registers nothing.
class ModuleCommandTable {
public:
    static const std::vector<std::string_view>& names();
    static bool contains(std::string_view commandName);
    static void setFactory(std::string_view commandName, platform::CommandFactory factory);
    static platform::CommandFactory factory(std::string_view commandName);
    // The module id mapped when the command is registered, if any.
    static std::optional<int> moduleIdOf(std::string_view commandName);
};

// One row of the art table.
struct ModuleArt {
    std::string_view path;  // below the resource base, without the movie extension
    bool picture = false;   // full-screen loading picture and the 3000 ms wait
};

class ModuleManagerMediator : public basic::BasicMediator {
public:
    static constexpr double LOAD_UI_DELAY = 3000;
    static constexpr std::string_view NAME = "ModuleManagerMediator";
    // The movie-kind tag of art item keys (module name + "-" + tag).
    static constexpr std::string_view ART_KEY_TAG = "swf";

    explicit ModuleManagerMediator(com::RecordPtr record);
    ~ModuleManagerMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;
    std::any mediatorShareData(const std::string& name) override;

    // The stack of open modules, bottom first.
    static std::vector<std::shared_ptr<basic::BasicMediator>>& openMediators();
    static std::optional<ModuleArt> artOf(std::string_view moduleName);

    void registerModule(const std::string& commandName);
    void openModule(const std::string& moduleName, const com::RecordPtr& record);
    bool isPending(const std::string& moduleName) const { return _bodyMap.contains(moduleName); }

    // The battle notifications go to the run's BattleEntryServices.

private:
    void onOpenRequest(const std::string& moduleName, com::RecordPtr record);
    void onOpened(const std::shared_ptr<basic::BasicMediator>& mediator);
    void onClosed(const std::shared_ptr<basic::BasicMediator>& mediator);
    void onToTop(const std::shared_ptr<basic::BasicMediator>& mediator);
    void closeAll(const std::string& except);
    void onArtArrived(const std::shared_ptr<com::LoadItem>& item);
    void createModule(const std::string& moduleName, const std::shared_ptr<com::LoadPicker>& art);
    void onKeyDown(platform::Event& event);

    std::map<std::string, com::RecordPtr, std::less<>> _bodyMap;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ModuleManagerProxy : public basic::BasicProxy {
public:
    ModuleManagerProxy() : basic::BasicProxy("ModuleManagerProxy") {}
};

// CREATE sends PROXY then MEDIATOR; PROXY registers the proxy, MEDIATOR the
// mediator with the body.
class ModuleManagerCommand : public platform::Command {
public:
    void execute(platform::Notification& notification) override;
};

// Never shown; constructing it registers ModuleManagerCommand (without a type).
class ModuleManagerModule {
public:
    ModuleManagerModule();
};

}  // namespace runtime
