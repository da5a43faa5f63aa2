#include "client/com/load/LoadBlock.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "client/com/load/LoadItem.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/loop/Timer.h"

namespace com {
namespace {

struct Binding {
    std::unique_ptr<platform::Timer> timer;
    LoadItem* item = nullptr;
};

}  // namespace

// The watch of one run, kept by its services: its timers run on that run's
// loop and go with it.
struct LoadBlock::RunState {
    static constexpr std::string_view SERVICE_NAME = "load stall watch";

    std::map<int, Binding> active;  // by item id
    std::vector<std::unique_ptr<platform::Timer>> pool;
};

std::shared_ptr<LoadBlock::RunState> LoadBlock::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using State = LoadBlock::RunState;

void tick(State& s, int itemId) {
    auto& active = s.active;
    auto it = active.find(itemId);
    if (it == active.end()) return;
    LoadItem* item = it->second.item;
    if (item->bytesLast() == item->bytesLoaded())
        item->onBlock();
    else
        item->setBytesLast(item->bytesLoaded());
}

}  // namespace

void LoadBlock::addBlock(LoadItem& item) {
    removeBlock(item);
    const std::shared_ptr<State> watch = platform::Services::current().share<State>();
    State& s = *watch;
    item._blockWatch = watch;
    platform::EventLoop* loop = &platform::EventLoop::current();
    std::unique_ptr<platform::Timer> timer;
    if (!s.pool.empty()) {
        timer = std::move(s.pool.back());
        s.pool.pop_back();
    } else {
        timer = std::make_unique<platform::Timer>(PERIOD_MS, 0, loop);
    }
    int id = item.id();
    timer->removeAllEventListeners();
    timer->addEventListener(platform::TimerEvent::TIMER, [&s, id](platform::Event&) { tick(s, id); });
    timer->start();
    s.active[id] = Binding{std::move(timer), &item};
}

void LoadBlock::removeBlock(LoadItem& item) {
    // The watch of the run that bound the item, whichever run is current now;
    // none once that run has ended (its timers went with it).
    const std::shared_ptr<State> s = item._blockWatch.lock();
    item._blockWatch.reset();
    if (!s) return;
    auto it = s->active.find(item.id());
    if (it == s->active.end()) return;
    std::unique_ptr<platform::Timer> timer = std::move(it->second.timer);
    s->active.erase(it);
    timer->reset();
    timer->removeAllEventListeners();
    s->pool.push_back(std::move(timer));
}

std::size_t LoadBlock::activeCount() {
    const State* s = platform::lookupService<State>();
    return s ? s->active.size() : 0;
}
std::size_t LoadBlock::pooledCount() {
    const State* s = platform::lookupService<State>();
    return s ? s->pool.size() : 0;
}

}  // namespace com
