#pragma once
// ClientRun: the run of the client, the managers and values that one start of
// the client holds, as members: the archive manager, the configuration
// tables, the server clock, the resource folders, the update key, the symbol table movies
// load into, the two sockets, the display layers, the loading overlays, the
// shared store's run state and the settings and state values of Const, and
// the state of the libraries below it that belongs to the run (downloads,
// loaders, caches, icons, the module framework, the extension bridge, ...).
// ClientStart owns it for as long as the client runs.
//
// The run provides its members to its loop's services, so the accessors the
// design names (`ZipManager::Instance()`, `ConfigResManager::instance()`,
// `GlobalTimeManager::Instance()`, `SymbolTable::current()`, the fields of
// `Const`, ...) are one-line forwarders to the current run's member, and code
// that is given the run (or the member it needs) reads the member directly.
// A unit test that builds only its own loop has no ClientRun: the forwarders
// make the member on first use on the test's loop, as the run would have it,
// and the member goes with that loop.
//
// A run adopts what was made on its loop before it came (a fixture's values);
// when it ends, its members are taken back from the services (the symbol
// table is emptied, not taken: loaders kept in the load caches still ask it),
// so a client started again on the same loop starts afresh and a run whose
// settings lack a value reads the default, not the last run's. They go one at
// a time, the upper ones first, each while the ones below it are still the
// run's.
#include <memory>

#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/resource/BaseResManager.h"
#include "client/GameLogic/resource/CheckBlockTimer.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResInfo.h"
#include "client/GameLogic/ui/icon/IconContainer.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/basic/CommandFactories.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/basic/ScreenDim.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/runtime/moduleManager/ModuleManagerMediator.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/zek/components/TouchButton.h"
#include "client/zek/components/WheelSteps.h"

namespace platform {
class EventLoop;
class Services;
class SymbolTable;
}  // namespace platform

namespace com {
class ZipManager;
struct RunPaths;
struct UpdateKey;
}  // namespace com

namespace utils {
class ConfigResManager;
struct LoadingPanels;
}  // namespace utils

namespace GameLogic {
class GlobalTimeManager;
struct NetSockets;
struct Layers;
}  // namespace GameLogic

namespace client {

struct ConstValues;

class ClientRun {
public:
    // The run of the loop's services; the loop must outlive it.
    explicit ClientRun(platform::EventLoop& loop);
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    platform::EventLoop& loop() const { return loop_; }
    platform::Services& services() const;

    // Const's settings and state values.
    ConstValues& values() const { return *values_; }
    com::ZipManager& archives() const { return *archives_; }
    utils::ConfigResManager& tables() const { return *tables_; }
    GameLogic::GlobalTimeManager& serverClock() const { return *serverClock_; }
    // The resource folders with their names and the device (LoadURL's).
    com::RunPaths& folders() const { return *folders_; }
    // The key the run's updates are checked against (UpdateSigning's).
    com::UpdateKey& updateKey() const { return *updateKey_; }
    platform::SymbolTable& symbols() const { return *symbols_; }
    GameLogic::NetSockets& sockets() const { return *sockets_; }
    GameLogic::Layers& layers() const { return *layers_; }
    utils::LoadingPanels& loadingOverlays() const { return *loadingOverlays_; }
    // The shared data store's state of the run (countdowns, queues, counters,
    // the login-token salt).
    shareDataModule::ShareDataProxy::RunState& sharedState() const { return *sharedState_; }

private:
    platform::EventLoop& loop_;
    std::shared_ptr<ConstValues> values_;
    std::shared_ptr<com::ZipManager> archives_;
    std::shared_ptr<utils::ConfigResManager> tables_;
    std::shared_ptr<GameLogic::GlobalTimeManager> serverClock_;
    std::shared_ptr<com::RunPaths> folders_;
    std::shared_ptr<com::UpdateKey> updateKey_;
    std::shared_ptr<platform::SymbolTable> symbols_;
    std::shared_ptr<GameLogic::NetSockets> sockets_;
    std::shared_ptr<GameLogic::Layers> layers_;
    std::shared_ptr<utils::LoadingPanels> loadingOverlays_;
    std::shared_ptr<shareDataModule::ShareDataProxy::RunState> sharedState_;

    // The state of the libraries below the run; each is the member that its
    // library's accessors read.
    // The module framework: the command factories, the facade slot with the
    // module ids, the display names, the open modules, the screen dims.
    std::shared_ptr<basic::CommandFactories> commandFactories_;
    std::shared_ptr<utils::Module::RunState> moduleRoot_;
    std::shared_ptr<utils::ModuleID::RunState> moduleNames_;
    std::shared_ptr<runtime::ModuleManagerMediator::RunState> openModules_;
    std::shared_ptr<basic::ScreenDim::RunState> screenDims_;
    // The current scene, the platform type, the extension hub and the native
    // extension's bridge.
    std::shared_ptr<GameLogic::SceneManager::RunState> scene_;
    std::shared_ptr<com::PlatformType::RunState> platformType_;
    std::shared_ptr<ExtensionManager> extensions_;
    std::shared_ptr<GameExtension::RunState> extensionBridge_;
    // Input and sound: the buttons' click flag, the wheel steps, the channels.
    std::shared_ptr<zek::TouchButton::RunState> touch_;
    std::shared_ptr<zek::RunWheelSteps> wheelSteps_;
    std::shared_ptr<com::SoundManager::RunState> sound_;
    // Loading: the frame caches, the loaders' stall watch, the load caches and
    // manager, the count of load packages.
    std::shared_ptr<com::BmdCache::RunState> frameCaches_;
    std::shared_ptr<com::LoadBlock::RunState> loadStallWatch_;
    std::shared_ptr<com::LoadManager::RunState> loadCaches_;
    std::shared_ptr<com::LoadPackageCount> loadPackageCount_;
    // Downloads: the resource ids, the stall timers, the queues, the base
    // resources with their list.
    std::shared_ptr<GameLogic::ResInfo::RunState> resourceIds_;
    std::shared_ptr<GameLogic::CheckBlockTimer::RunState> stallTimers_;
    std::shared_ptr<GameLogic::DownloadManager::RunState> downloads_;
    std::shared_ptr<GameLogic::BaseResList> baseResList_;
    std::shared_ptr<GameLogic::BaseResManager::RunState> baseResources_;
    // Icons: the last picture, the holders, the skill icon sheet.
    std::shared_ptr<GameLogic::IconContainer::RunState> iconPictures_;
    std::shared_ptr<GameLogic::IconResManager::RunState> iconHolders_;
    std::shared_ptr<GameLogic::SkillIconManager::RunState> skillIcons_;
    // The shared store's tables: the vip property lists and table, the guild
    // report lists.
    std::shared_ptr<shareDataModule::VipPropertyLists> vipLists_;
    std::shared_ptr<shareDataModule::VipState::RunState> vipTable_;
    std::shared_ptr<shareDataModule::GuildReportLists> guildReports_;
};

}  // namespace client
