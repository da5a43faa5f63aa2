#pragma once
// ModuleManagerMediator: turns open requests into open modules (registering
// the command from the command table, loading the module's art movie into a
// load cache named after the module while the overlays show, then sending the
// command's CREATE with the open record), keeps the stack of open modules,
// closes modules on request, starts each module's music and switches battle
// entry and exit.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/com/utils/Record.h"
#include "client/runtime/moduleManager/ModuleArt.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Event;
class Ports;
class Services;
}  // namespace platform

namespace com {
class LoadItem;
class LoadPicker;
}  // namespace com

namespace runtime {

class ModuleManagerMediator : public basic::BasicMediator {
public:
    static constexpr double LOAD_UI_DELAY = 3000;
    static constexpr std::string_view NAME = "ModuleManagerMediator";
    // The movie-kind tag of art item keys (module name + "-" + tag).
    static constexpr std::string_view ART_KEY_TAG = "swf";

    // The module manager of the run, which must outlive it.
    ModuleManagerMediator(com::RecordPtr record, platform::Services& run);
    ~ModuleManagerMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;
    std::any mediatorShareData(const std::string& name) override;

    // The current run's stack of open modules, bottom first (kept by its
    // services, so a next run starts with none).
    static std::vector<std::shared_ptr<basic::BasicMediator>>& openMediators();
    static std::optional<ModuleArt> artOf(std::string_view moduleName);

    void registerModule(const std::string& commandName);
    void openModule(const std::string& moduleName, const com::RecordPtr& record);
    bool isPending(const std::string& moduleName) const { return _bodyMap.contains(moduleName); }

    // The battle notifications go to the run's battle flow port.

    // The run's stack of open modules: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    void onOpenRequest(const std::string& moduleName, com::RecordPtr record);
    void onOpened(const std::shared_ptr<basic::BasicMediator>& mediator);
    void onClosed(const std::shared_ptr<basic::BasicMediator>& mediator);
    void onToTop(const std::shared_ptr<basic::BasicMediator>& mediator);
    void closeAll(const std::string& except);
    void onArtArrived(const std::shared_ptr<com::LoadItem>& item);
    void createModule(const std::string& moduleName, const std::shared_ptr<com::LoadPicker>& art);
    void onKeyDown(platform::Event& event);

    std::vector<std::shared_ptr<basic::BasicMediator>>& stack();
    platform::Ports& ports();

    platform::Services& run_;
    std::shared_ptr<RunState> open_;
    std::map<std::string, com::RecordPtr, std::less<>> _bodyMap;
    platform::LifeGuard alive_;
};

}  // namespace runtime
