#include "client/run/ClientRun.h"

#include <initializer_list>

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace client {

ClientRun::ClientRun(platform::EventLoop& loop)
    : loop_(loop),
      values_(loop.services().share<ConstValues>()),
      archives_(loop.services().share<com::ZipManager>()),
      tables_(loop.services().share<utils::ConfigResManager>()),
      serverClock_(loop.services().share<GameLogic::GlobalTimeManager>()),
      folders_(loop.services().share<com::RunPaths>()),
      symbols_(loop.services().share<platform::SymbolTable>()),
      sockets_(loop.services().share<GameLogic::NetSockets>()),
      layers_(loop.services().share<GameLogic::Layers>()),
      loadingOverlays_(utils::shareLoadingPanels(loop.services())),
      sharedState_(loop.services().share<shareDataModule::ShareDataProxy::RunState>()) {}

ClientRun::~ClientRun() {
    platform::Services& run = services();
    // Emptied, not taken: child domains of loaders kept in the load caches
    // still ask the table.
    symbols_->clear();
    // Taken back; each member then goes with this object, the state values
    // last (the others may read them as they go).
    for (const void* member : std::initializer_list<const void*>{
             sharedState_.get(), loadingOverlays_.get(), layers_.get(), sockets_.get(), folders_.get(),
             serverClock_.get(), tables_.get(), archives_.get(), values_.get()})
        run.withdraw(member);
}

platform::Services& ClientRun::services() const { return loop_.services(); }

}  // namespace client
