#include "client/GameLogic/resource/CheckBlockTimer.h"

#include <unordered_map>
#include <vector>

#include "client/GameLogic/resource/DownloadEvent.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace GameLogic {
namespace {

struct BlockTimer {
    platform::TimerId interval = 0;
    double period = 0;
    std::weak_ptr<ResLoader> loader;

    void stop() {
        // No loop any more (torn down first at exit): its timers are gone with it.
        if (auto* loop = platform::EventLoop::currentOrNull(); loop && interval) loop->clearTimer(interval);
        interval = 0;
        period = 0;
        loader.reset();
    }
};

}  // namespace

// The run's stall timers.
struct CheckBlockTimer::RunState {
    static constexpr std::string_view SERVICE_NAME = "stall timers";
    std::vector<std::unique_ptr<BlockTimer>> pool;
    std::unordered_map<const ResLoader*, std::unique_ptr<BlockTimer>> map;  // the HashMap of running loaders
    platform::EventDispatcher source;
};

std::shared_ptr<CheckBlockTimer::RunState> CheckBlockTimer::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using State = CheckBlockTimer::RunState;

State& state() { return platform::Services::current().ensure<State>(); }

void tick(State& s, BlockTimer* timer) {
    auto loader = timer->loader.lock();
    if (!loader || !loader->stateInfo()) return;
    auto& st = *loader->stateInfo();
    if (st.dataLoaded == st.lastDataLoaded) {
        BlockedEvent event(std::string(DownloadEvent::RES_LOAD_BLOCKED), loader);
        s.source.dispatchEvent(event);
    } else {
        st.lastDataLoaded = st.dataLoaded;
    }
}

}  // namespace

void CheckBlockTimer::assign(const std::shared_ptr<ResLoader>& loader) {
    if (!loader || !loader->resInfo()) return;
    auto& s = state();
    unAssign(loader.get());
    std::unique_ptr<BlockTimer> timer;
    if (!s.pool.empty()) {
        timer = std::move(s.pool.back());
        s.pool.pop_back();
    } else {
        timer = std::make_unique<BlockTimer>();
    }
    int attempt = 5 - loader->resInfo()->blockRetryTimes + 1;  // RETRY_TIMES_BLOCK - allowance + 1
    timer->period = static_cast<double>(DEFAULT_BLOCK_TIME) * attempt;
    timer->loader = loader;
    BlockTimer* raw = timer.get();
    // The interval is given the state it reports to: it goes before the state does.
    timer->interval = platform::EventLoop::current().setInterval(timer->period, [&s, raw] { tick(s, raw); });
    s.map[loader.get()] = std::move(timer);
}

void CheckBlockTimer::unAssign(const ResLoader* loader) {
    auto& s = state();
    auto it = s.map.find(loader);
    if (it == s.map.end()) return;
    it->second->stop();
    s.pool.push_back(std::move(it->second));
    s.map.erase(it);
}

platform::ListenerId CheckBlockTimer::addEventListener(std::string_view type, platform::Listener listener) {
    return state().source.addEventListener(type, std::move(listener));
}

void CheckBlockTimer::removeEventListener(platform::ListenerId id) { state().source.removeEventListener(id); }

double CheckBlockTimer::periodOf(const ResLoader* loader) {
    auto it = state().map.find(loader);
    return it == state().map.end() ? 0 : it->second->period;
}

std::size_t CheckBlockTimer::activeCount() { return state().map.size(); }
std::size_t CheckBlockTimer::pooledCount() { return state().pool.size(); }

void CheckBlockTimer::reset() {
    auto& s = state();
    for (auto& [loader, timer] : s.map) timer->stop();
    s.map.clear();
    for (auto& timer : s.pool) timer->stop();
    s.pool.clear();
    s.source.removeAllEventListeners();
}

}  // namespace GameLogic
