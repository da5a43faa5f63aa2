#include "client/com/load/LoadBlock.h"

#include <map>
#include <memory>
#include <vector>

#include "client/com/load/LoadItem.h"
#include "platform/loop/Timer.h"

namespace com {
namespace {

struct Binding {
    std::unique_ptr<platform::Timer> timer;
    LoadItem* item = nullptr;
};

struct State {
    platform::EventLoop* loop = nullptr;  // the loop the pooled timers run on
    std::map<int, Binding> active;        // by item id
    std::vector<std::unique_ptr<platform::Timer>> pool;
};

State& state() {
    static State s;
    return s;
}

void tick(int itemId) {
    auto& active = state().active;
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
    State& s = state();
    platform::EventLoop* loop = &platform::EventLoop::current();
    if (s.loop != loop) {
        // A new loop (a new test or run): the pooled timers of the old loop are
        // stopped and are dropped; a timer still bound to an item there cannot
        // be stopped on its loop any more and is abandoned.
        s.pool.clear();
        for (auto& [id, b] : s.active) (void)b.timer.release();
        s.active.clear();
        s.loop = loop;
    }
    removeBlock(item);
    std::unique_ptr<platform::Timer> timer;
    if (!s.pool.empty()) {
        timer = std::move(s.pool.back());
        s.pool.pop_back();
    } else {
        timer = std::make_unique<platform::Timer>(PERIOD_MS, 0, loop);
    }
    int id = item.id();
    timer->removeAllEventListeners();
    timer->addEventListener(platform::TimerEvent::TIMER, [id](platform::Event&) { tick(id); });
    timer->start();
    s.active[id] = Binding{std::move(timer), &item};
}

void LoadBlock::removeBlock(LoadItem& item) {
    State& s = state();
    auto it = s.active.find(item.id());
    if (it == s.active.end()) return;
    std::unique_ptr<platform::Timer> timer = std::move(it->second.timer);
    s.active.erase(it);
    if (s.loop != platform::EventLoop::currentOrNull()) {
        (void)timer.release();  // its loop is gone
        return;
    }
    timer->reset();
    timer->removeAllEventListeners();
    s.pool.push_back(std::move(timer));
}

std::size_t LoadBlock::activeCount() { return state().active.size(); }
std::size_t LoadBlock::pooledCount() { return state().pool.size(); }

}  // namespace com
