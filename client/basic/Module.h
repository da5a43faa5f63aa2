#pragma once
// The one static entry point through which every part of the client reaches the
// notification facade: opening and closing modules by name or id, sending
// notifications, registering and finding module parts, converting between the
// names of one module's parts, and the stage size that module views use.
//
// Notification bodies used by the framework:
//   ModuleManager_OpenModule   body com::RecordPtr (the open record), type = module name
//   ModuleManager_CloseModule  body bool (remove command and proxy), type = module name
//   Module_Opened/Closed/ToTop body std::shared_ptr<basic::BasicMediator>
//   Module_CloseAllModules     body com::RecordPtr {except: std::string}
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/basic/ModuleID.h"
#include "client/com/utils/Record.h"
#include "platform/mvc/Facade.h"

namespace platform {
class Services;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace com {
class LoadPicker;
}

namespace basic {
class BasicProxy;
class BasicMediator;
class BasicView;
}  // namespace basic

namespace utils {

class Module {
public:
    // Command types.
    static constexpr std::string_view CREATE = "CREATE";
    static constexpr std::string_view PROXY = "PROXY";
    static constexpr std::string_view MEDIATOR = "MEDIATOR";
    // The module manager's parts.
    static constexpr std::string_view ModuleManagerModule = "ModuleManagerModule";
    static constexpr std::string_view ModuleManagerCommand = "ModuleManagerCommand";
    static constexpr std::string_view ModuleManagerProxy = "ModuleManagerProxy";
    static constexpr std::string_view ModuleManagerMediator = "ModuleManagerMediator";
    // Notifications of the module framework.
    static constexpr std::string_view Module_OpenModule = "ModuleManager_OpenModule";
    static constexpr std::string_view Module_CloseModule = "ModuleManager_CloseModule";
    static constexpr std::string_view Module_Opened = "ModuleManager_Module_Opened";
    static constexpr std::string_view Module_Closed = "ModuleManager_Module_Closed";
    static constexpr std::string_view Module_ToTop = "Module_ToTop";
    static constexpr std::string_view Module_CloseAllModules = "Module_CloseAllModules";
    static constexpr std::string_view Module_CloseTopModule = "Module_CloseTopModule";
    static constexpr std::string_view Module_CloseBottomModule = "Module_CloseBottomModule";
    static constexpr std::string_view ReqEnterWar = "ReqEnterWar";
    static constexpr std::string_view LOAD_BATTLE_DATA = "LOAD_BATTLE_DATA";
    static constexpr std::string_view ENTER_BATTLE = "ENTER_BATTLE";
    static constexpr std::string_view EXIT_BATTLE = "EXIT_BATTLE";

    // --- facade ---
    // Stores the facade, creates a new empty module-id table, then runs callBack.
    static void setFacade(std::shared_ptr<platform::Facade> facade);
    static const std::shared_ptr<platform::Facade>& facade();
    // Sets the function run when the run's facade is set (the start-up of the
    // module manager and of the core modules); it clears itself with
    // callBack(nullptr). It belongs to the run: setting one outside a run is an
    // error, clearing one there does nothing.
    static void callBack(std::function<void()> fn);

    // --- stage (pixels and the design-space scale) ---
    // The run's values (0 x 0 at scale 1 until the start-up sets them, and
    // outside a run); setting one outside a run is an error.
    static double stageWidth();
    static double stageHeight();
    static double scaleX();
    static double scaleY();
    static void setStageWidth(double width);
    static void setStageHeight(double height);
    static void setScaleX(double scale);
    static void setScaleY(double scale);
    static void setScale(double x, double y) {
        setScaleX(x);
        setScaleY(y);
    }

    // Sends through the facade; nothing while no facade is set.
    static void SendNotification(std::string_view name, std::any body = {}, std::string_view type = {});
    // Sends a notification the sender keeps and sends again (one sent every
    // few frames then costs no allocation); nothing while no facade is set.
    static void SendNotification(platform::Notification& kept);

    // --- opening and closing (they only send notifications) ---
    static void OpenModule(std::string_view moduleName, com::RecordPtr body = nullptr);
    static void OpenModuleByModuleID(int id, com::RecordPtr body = nullptr);
    static void CloseModule(std::string_view moduleName, bool removeCommand = false);
    static void CloseModuleByModuleID(int id, bool removeCommand = false);
    static bool IsOpenModule(std::string_view moduleName);
    static bool IsOpenModuleByModuleID(int id);
    // body: empty, a com::RecordPtr, or a display container (opens on it).
    static void OpenOrClose(std::string_view moduleName, std::any body = {}, bool removeCommand = false);
    static void OpenOrCloseByModuleID(int id, std::any body = {}, bool removeCommand = false);
    static void CloseAllModules(std::string_view except = {});
    static void CloseTopModule();
    static void CloseBottomModule();

    // --- registration, lookup and removal ---
    // Refused with a warning when the name is taken (the first stays).
    static bool RegisterProxy(std::shared_ptr<platform::Proxy> proxy);
    static bool RegisterMediator(std::shared_ptr<platform::Mediator> mediator);
    // Registers the command unless one has the name (then a warning); then,
    // when a type is given, sends the notification named like the command with
    // the body (an empty record when missing) and the type.
    static void RegisterCommand(std::string_view name, platform::CommandFactory factory,
                                std::optional<std::string_view> type = std::nullopt, com::RecordPtr body = nullptr);
    static void RemoveProxy(std::string_view name);
    static void RemoveMediator(std::string_view name);
    static void RemoveCommand(std::string_view name);
    static std::shared_ptr<basic::BasicProxy> RetrieveProxy(std::string_view name);
    static std::shared_ptr<basic::BasicMediator> RetrieveMediator(std::string_view name);
    static bool HasProxy(std::string_view name);
    static bool HasMediator(std::string_view name);
    static bool HasCommand(std::string_view name);

    // --- access by module name or id ---
    static std::shared_ptr<basic::BasicMediator> GetMediator(std::string_view moduleName);
    static std::shared_ptr<basic::BasicView> GetView(std::string_view moduleName);
    static std::shared_ptr<platform::DisplayObjectContainer> GetUI(std::string_view moduleName);
    static std::shared_ptr<basic::BasicProxy> GetProxy(std::string_view moduleName);
    static std::shared_ptr<basic::BasicMediator> GetMediatorByModuleID(int id);
    static std::shared_ptr<basic::BasicView> GetViewByModuleID(int id);
    static std::shared_ptr<platform::DisplayObjectContainer> GetUIByModuleID(int id);
    static bool HasModuleID(int id);
    static std::optional<std::string> GetModuleNameByModuleID(int id);
    static ModuleID& moduleID();

    // --- name conversions: the stem before the last from-suffix + the to-suffix ---
    static std::string GetCommandNameByModuleName(std::string_view name);
    static std::string GetProxyNameByModuleName(std::string_view name);
    static std::string GetMediatorNameByModuleName(std::string_view name);
    static std::string GetMediatorNameByCommandName(std::string_view name);
    static std::string GetProxyNameByCommandName(std::string_view name);
    static std::string GetModuleNameByCommandName(std::string_view name);
    static std::string GetCommandNameByMediatorName(std::string_view name);
    static std::string GetProxyNameByMediatorName(std::string_view name);
    static std::string GetModuleNameByMediatorName(std::string_view name);
    static std::string GetModuleNameByProxyName(std::string_view name);
    static std::string convertName(std::string_view name, std::string_view from, std::string_view to);

    // --- display utilities ---
    static void RemoveFromParent(platform::DisplayObject* child);
    static void setTargetPosition(platform::DisplayObject& target, double x, double y);

    // --- debug log (read by nothing; changes no state) ---
    static void LoggerAll(std::string_view text);
    static void LoggerError(std::string_view text);

    // The run's facade slot, module ids and call-back: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace utils
