#pragma once
// ClientRun: the run of the client, the managers and values that one start of
// the client holds, as members: the archive manager, the configuration
// tables, the server clock, the resource folders, the symbol table movies
// load into, the two sockets, the display layers, the loading overlays, the
// shared store's run state and the settings and state values of Const.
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
// settings lack a value reads the default, not the last run's.
#include <memory>

#include "client/shareDataModule/ShareDataProxy.h"

namespace platform {
class EventLoop;
class Services;
class SymbolTable;
}  // namespace platform

namespace com {
class ZipManager;
struct RunPaths;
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
    com::RunPaths& folders() const { return *folders_; }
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
    std::shared_ptr<platform::SymbolTable> symbols_;
    std::shared_ptr<GameLogic::NetSockets> sockets_;
    std::shared_ptr<GameLogic::Layers> layers_;
    std::shared_ptr<utils::LoadingPanels> loadingOverlays_;
    std::shared_ptr<shareDataModule::ShareDataProxy::RunState> sharedState_;
};

}  // namespace client
