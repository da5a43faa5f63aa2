/*
 * Builds the surroundings a client start needs and turns what it sends out into plain vectors and
 * maps a test can compare. The members make the loop current before SetUp() runs; SetUp() then
 * makes a device, puts noting factories in place of some commands and subscribes to the main
 * facade and the extension hub. Commands end up in ran, facade notifications pass through note()
 * into notes, boxes and boxOk, and hub events go to hubTypes and hubParams. A derived fixture
 * calls this SetUp() before its own steps and this TearDown() after them.
 */
#pragma once
// A headless start-up on the manual clock: loop, tweens, stage, device, the
// sample resource folder, and a record of the notifications of the main
// facade. Tear-down puts every class-wide value back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/boot/Game.h"
#include "client/boot/MainFacade.h"
#include "client/boot/ModulesRegist.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Notification.h"
#include "platform/tween/Tween.h"

namespace boot_test {

// A command that only notes that it ran, with its notification type.
class NotingCommand : public platform::Command {
public:
    // The vector is not owned: the command keeps the bare pointer, so the vector has to outlive
    // it.
    NotingCommand(std::string name, std::vector<std::string>* ran) : name_(std::move(name)), ran_(ran) {}
    // A command named TipCommand run by a notification of type "open" adds "TipCommand:open"; an
    // empty type leaves the colon at the end.
    void execute(platform::Notification& n) override { ran_->push_back(name_ + ":" + n.type()); }

private:
    std::string name_;
    std::vector<std::string>* ran_;
};

// The factory is called after this function has returned, so it holds its own copy of the name;
// the commands it makes all write to the one vector behind the pointer.
inline platform::CommandFactory noting(std::string name, std::vector<std::string>* ran) {
    return [name, ran] { return std::unique_ptr<platform::Command>(std::make_unique<NotingCommand>(name, ran)); };
}

class BootFixture : public ::testing::Test {
protected:
    // The order of these members matters: the loop refers to the clock and the scope and tweens to
    // the loop, and destruction runs the other way round, so the clock goes last.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::unique_ptr<platform::Device> device;
    std::filesystem::path resources = VELMORA_RESOURCE_DIR;

    // Commands run by the start-up (name:type), notifications (name/type),
    // boxes and their OK calls, hub types.
    std::vector<std::string> ran;
    std::vector<std::pair<std::string, std::string>> notes;
    std::vector<int> boxes;
    // Keyed by box id: when the same id opens again its newer OK call replaces the older one,
    // while boxes lists both openings.
    std::map<int, std::function<void(int)>> boxOk;
    std::vector<std::string> hubTypes;
    std::vector<com::RecordPtr> hubParams;

    void SetUp() override {
        shareDataModule::ShareDataProxy::tokenSalt = "Vm7kQ2pxL9tR4wZs";
        com::LoadURL::setPackageDirectory(resources);
        makeDevice("Windows 10", 1136, 640);
        // The core modules of other packages are stood in by noting commands.
        for (const char* name :
             {"MessageBoxCommand", "TipCommand", "UpgradeCommand", "DragCommand", "MainStoryCommand"})
            client::ModulesRegist::setFactory(name, noting(name, &ran));
        auto facade = client::MainFacade::getInstance();
        for (const char* name :
             {"ModuleManager_OpenModule", "MessageBoxOpen", "MessageBoxWarnOpen", "LoginFB",
              "ModuleManagerProxy_initSocket", "ModuleManagerProxy_destroySocket", "ModuleManagerProxy_openSocketClose",
              "BattleCommand", "Module_CloseAllModules", "NativeCloseGame", "game_logout"}) {
            facade->registerObserver(name, this, [this](platform::Notification& n) { note(n); });
        }
        // The key ties the listener to this fixture, so that TearDown() can drop it with one call.
        client::ExtensionManager::instance().addEventListener(client::ExtensionManager::EXTENSION_NOTIFI,
                                                              platform::ListenerKey(this), [this](platform::Event& e) {
                                                                  auto* hub = dynamic_cast<GameLogic::CommonEvent*>(&e);
                                                                  // Events of another type or without a record are
                                                                  // skipped before either push, which keeps hubTypes
                                                                  // and hubParams the same length, with equal indexes
                                                                  // for the same event.
                                                                  if (!hub || !hub->param()) return;
                                                                  hubTypes.push_back(hub->param()->text("type"));
                                                                  hubParams.push_back(hub->param());
                                                              });
    }

    // The hub's listener captures this, so it has to go before the fixture does.
    void TearDown() override { client::ExtensionManager::instance().removeEventListenersOf(this); }

    // Replaces the current device, so references to the earlier one end here; call it before
    // handing *device to a boot. Leaving interfaces out means the device does not support the
    // listing at all, while an empty vector means it does and finds none.
    void makeDevice(const std::string& osName, int width, int height,
                    std::optional<std::vector<platform::NetworkInterfaceInfo>> interfaces = std::nullopt,
                    std::string appId = "com.phone.velmora272") {
        platform::Device::Config config;
        config.osName = osName;
        config.screenWidth = width;
        config.screenHeight = height;
        config.application = {std::move(appId), "2.7.2"};
        config.networkInterfacesSupported = interfaces.has_value();
        config.networkInterfaces = std::move(interfaces);
        device = std::make_unique<platform::Device>(std::move(config));
    }

    void note(platform::Notification& n) {
        notes.emplace_back(n.name(), n.type());
        auto* r = n.bodyAs<com::RecordPtr>();
        // The body is tested twice, for a missing record pointer and for an empty one. A box
        // without an OK call is still listed in boxes but gets no entry in boxOk.
        if (n.name() == "MessageBoxOpen" && r && *r) {
            int id = (*r)->value<int>("id");
            boxes.push_back(id);
            if (auto* ok = (*r)->get<std::function<void(int)>>("okCall")) boxOk[id] = *ok;
        }
    }

    // The notifications of one name, as their types, in order.
    std::vector<std::string> typesOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, t] : notes)
            if (n == name) out.push_back(t);
        return out;
    }
    std::size_t count(const std::string& name) const { return typesOf(name).size(); }
};

}  // namespace boot_test
