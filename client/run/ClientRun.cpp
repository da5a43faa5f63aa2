/*
 * Ties the client's managers and run states to one event loop: the constructor shares each of them
 * with the loop's services and keeps a pointer, and the destructor takes them back in a fixed
 * order. Code that goes through the services and code that holds the run therefore work on the
 * same objects. In between, the run only hands out references. Adding a member touches three
 * places that must agree: the declaration in the header, the initialiser list and the release
 * list.
 */
#include "client/run/ClientRun.h"

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "client/com/version/UpdateSigning.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace client {

namespace {

// Takes the member back from the run's services and lets it go now, while
// the members released after it are still the run's.
template <class T>
void release(platform::Services& run, std::shared_ptr<T>& member) {
    // The services are told first, while the pointer still names the object; after the reset there
    // would be nothing left to withdraw. The object itself dies here only if nobody else still
    // holds a share of it.
    run.withdraw(member.get());
    member.reset();
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here,
// so both lists are kept alike. The header's accessors dereference these pointers without a check;
// that holds because they are set here and reset only in the destructor.
ClientRun::ClientRun(platform::EventLoop& loop)
    : loop_(loop),
      values_(loop.services().share<ConstValues>()),
      archives_(loop.services().share<com::ZipManager>()),
      tables_(loop.services().share<utils::ConfigResManager>()),
      serverClock_(loop.services().share<GameLogic::GlobalTimeManager>()),
      folders_(loop.services().share<com::RunPaths>()),
      updateKey_(loop.services().share<com::UpdateKey>()),
      symbols_(loop.services().share<platform::SymbolTable>()),
      sockets_(loop.services().share<GameLogic::NetSockets>()),
      layers_(loop.services().share<GameLogic::Layers>()),
      loadingOverlays_(utils::shareLoadingPanels(loop.services())),
      sharedState_(loop.services().share<shareDataModule::ShareDataProxy::RunState>()),
      commandFactories_(loop.services().share<basic::CommandFactories>()),
      moduleRoot_(utils::Module::shareRunState(loop.services())),
      moduleNames_(utils::ModuleID::shareRunState(loop.services())),
      openModules_(runtime::ModuleManagerMediator::shareRunState(loop.services())),
      screenDims_(basic::ScreenDim::shareRunState(loop.services())),
      scene_(loop.services().share<GameLogic::SceneManager::RunState>()),
      platformType_(loop.services().share<com::PlatformType::RunState>()),
      extensions_(loop.services().share<ExtensionManager>()),
      extensionBridge_(GameExtension::shareRunState(loop.services())),
      touch_(zek::TouchButton::shareRunState(loop.services())),
      wheelSteps_(loop.services().share<zek::RunWheelSteps>()),
      sound_(com::SoundManager::shareRunState(loop.services())),
      frameCaches_(com::BmdCache::shareRunState(loop.services())),
      loadStallWatch_(com::LoadBlock::shareRunState(loop.services())),
      loadCaches_(com::LoadManager::shareRunState(loop.services())),
      loadPackageCount_(loop.services().share<com::LoadPackageCount>()),
      resourceIds_(GameLogic::ResInfo::shareRunState(loop.services())),
      stallTimers_(GameLogic::CheckBlockTimer::shareRunState(loop.services())),
      downloads_(GameLogic::DownloadManager::shareRunState(loop.services())),
      baseResList_(loop.services().share<GameLogic::BaseResList>()),
      baseResources_(GameLogic::BaseResManager::shareRunState(loop.services())),
      iconPictures_(GameLogic::IconContainer::shareRunState(loop.services())),
      iconHolders_(GameLogic::IconResManager::shareRunState(loop.services())),
      skillIcons_(GameLogic::SkillIconManager::shareRunState(loop.services())),
      vipLists_(loop.services().share<shareDataModule::VipPropertyLists>()),
      vipTable_(shareDataModule::VipState::shareRunState(loop.services())),
      guildReports_(loop.services().share<shareDataModule::GuildReportLists>()) {}

// Left to the language, the members would go in reverse order of declaration. The list below keeps
// to that order except for its first four, which move ahead of the guild, vip, icon and download
// states declared after them. A member without a release line would stay in the services after the
// run and be adopted by the next run on the same loop.
ClientRun::~ClientRun() {
    platform::Services& run = services();
    // Emptied, not taken: child domains of loaders kept in the load caches
    // still ask the table.
    symbols_->clear();
    // The upper members first: the screens' and the store's state, the
    // icons, the downloads and loaders, the module framework, and last the
    // folders, the server clock, the tables, the archives and the values (the
    // others may read them as they go).
    release(run, sharedState_);
    release(run, loadingOverlays_);
    release(run, layers_);
    release(run, sockets_);
    release(run, guildReports_);
    release(run, vipTable_);
    release(run, vipLists_);
    release(run, skillIcons_);
    release(run, iconHolders_);
    release(run, iconPictures_);
    release(run, baseResources_);
    release(run, baseResList_);
    release(run, downloads_);
    release(run, stallTimers_);
    release(run, resourceIds_);
    release(run, loadPackageCount_);
    release(run, loadCaches_);
    release(run, loadStallWatch_);
    release(run, frameCaches_);
    release(run, sound_);
    release(run, wheelSteps_);
    release(run, touch_);
    release(run, extensionBridge_);
    release(run, extensions_);
    release(run, platformType_);
    release(run, scene_);
    release(run, screenDims_);
    release(run, openModules_);
    release(run, moduleNames_);
    release(run, moduleRoot_);
    release(run, commandFactories_);
    // The symbol table would come before this one in reverse order but has no release line: its
    // pointer goes with the ordinary member destruction, and the emptied table stays with the
    // services.
    release(run, updateKey_);
    release(run, folders_);
    release(run, serverClock_);
    release(run, tables_);
    release(run, archives_);
    release(run, values_);
}

// The services belong to the loop, and the destructor still asks for them here, which is why the
// loop has to outlive the run.
platform::Services& ClientRun::services() const { return loop_.services(); }

}  // namespace client
