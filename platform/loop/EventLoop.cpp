/*
 * Drives timers, posted calls, descriptor callbacks and frames on one thread by repeating turn(),
 * which handles the four kinds of work in a fixed order. The driving methods differ in how time
 * passes between turns: on a real clock poll() blocks until the next deadline, while on a manual
 * clock the loop sets the clock to that deadline itself. nextDeadline() links the two, since it
 * tells both how long to sleep and how far to jump. Callbacks may add or remove timers, watches
 * and listeners while a turn is running, so the turn works on snapshots and shared callback
 * pointers. Turns must not nest, and neither may driving calls.
 */
#include "platform/loop/EventLoop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <queue>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {
namespace {

thread_local EventLoop* t_current = nullptr;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Stops an exception at the callback that threw it, so the remaining callbacks of the same turn
// still run.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logError(std::string("uncaught error in a ") + what + ": " + e.what());
    } catch (...) {
        logError(std::string("uncaught error in a ") + what);
    }
}

}  // namespace

struct EventLoop::Impl {
    struct TimerRec {
        double due = 0;
        double interval = 0;  // 0 for a one-shot timer
        double start = 0;     // intervals: due times are start + k * interval
        std::uint64_t fired = 0;
        std::shared_ptr<std::function<void()>> fn;
    };
    // Heap entry; stale entries (cleared or rescheduled timers) are skipped.
    struct Due {
        // With std::greater this makes the priority queue a min-heap: earliest due time first, and
        // lower id first on a tie. Timers 3 and 5, both due at 20, run as 3, then 5.
        double due;
        TimerId id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : id > o.id; }
    };
    struct FrameEntry {
        FrameListenerId id;
        std::shared_ptr<std::function<void()>> fn;
    };
    // The callback is held by shared_ptr so that turn() can keep a copy while the callback removes
    // its own watch.
    struct Watch {
        int fd;
        short events;
        std::shared_ptr<std::function<void(short)>> fn;
    };

    // This map decides which timers are alive. The heap is only an ordering over it and may hold
    // entries whose timer is gone.
    std::unordered_map<TimerId, TimerRec> timers;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> heap;
    TimerId nextTimerId = 1;

    std::vector<std::function<void()>> posted;
    // True while turn() is on the stack; it guards the scratch vectors and the posted batch
    // against a nested turn.
    bool inTurn = false;

    // Frame listeners: copy-on-write so a frame in progress keeps its list.
    std::shared_ptr<std::vector<FrameEntry>> frameListeners = std::make_shared<std::vector<FrameEntry>>();
    FrameListenerId nextFrameId = 1;
    // Frame k (k >= 1) is due at frameBase + k * 1000 / rate; computed, not
    // summed, so fractional periods do not drift (frame 30 at 30 fps is 1000).
    double frameBase = 0;
    std::uint64_t frameIndex = 1;
    double rate = EventLoop::DEFAULT_FRAME_RATE;
    double period = 1000.0 / EventLoop::DEFAULT_FRAME_RATE;
    double frameAt(std::uint64_t k) const { return frameBase + static_cast<double>(k) * 1000.0 / rate; }
    double nextFrameAt() const { return frameAt(frameIndex); }

    // Ordered by id, so ready descriptors get their callbacks in the order the watches were made.
    std::map<FdWatchId, Watch> watches;
    FdWatchId nextWatchId = 1;
    // Parallel to pollIds: index i in both belongs to the same watch. Both are refilled for each
    // poll and kept as members to reuse their memory.
    std::vector<pollfd> pollSet;
    std::vector<FdWatchId> pollIds;

    // Drops heap entries that no longer match a live timer.
    void prune() {
        while (!heap.empty()) {
            const Due& top = heap.top();
            auto it = timers.find(top.id);
            // The exact comparison of doubles works because the same value is stored in the record
            // and pushed on the heap. Ids are not reused, so an old entry can't match a newer
            // timer.
            if (it != timers.end() && it->second.due == top.due) return;
            heap.pop();
        }
    }
};

EventLoop::EventLoop(Clock& clock) : clock_(clock), startMs_(clock.nowMs()), impl_(std::make_unique<Impl>()) {
    impl_->frameBase = startMs_;
}

EventLoop::~EventLoop() {
    // Prevents currentOrNull() from returning a dangling pointer when the loop dies while still
    // installed.
    if (t_current == this) t_current = nullptr;
}

EventLoop& EventLoop::current() {
    if (t_current == nullptr) throw std::logic_error("no event loop is installed on this thread");
    return *t_current;
}

EventLoop* EventLoop::currentOrNull() { return t_current; }

EventLoop::Scope::Scope(EventLoop& loop) : previous_(t_current) { t_current = &loop; }
// Scopes must end in the reverse order of their making, because each puts back the pointer it
// found.
EventLoop::Scope::~Scope() { t_current = previous_; }

// ---------------------------------------------------------------- timers

TimerId EventLoop::setTimeout(double ms, std::function<void()> fn) {
    if (!fn) return 0;
    const TimerId id = impl_->nextTimerId++;
    // A negative, NaN or infinite delay counts as 0, which makes the timer due at once, on the
    // next turn.
    const double due = nowMs() + std::max(0.0, std::isfinite(ms) ? ms : 0.0);
    impl_->timers.emplace(id, Impl::TimerRec{due, 0.0, due, 0, std::make_shared<std::function<void()>>(std::move(fn))});
    impl_->heap.push({due, id});
    return id;
}

TimerId EventLoop::setInterval(double ms, std::function<void()> fn) {
    if (!fn) return 0;
    const double interval = std::isfinite(ms) ? std::max(MIN_INTERVAL_MS, ms) : MIN_INTERVAL_MS;
    const TimerId id = impl_->nextTimerId++;
    const double start = nowMs();
    // The first run comes one full interval after the call. With interval 10 set at time 100, the
    // due times are 110, 120, 130.
    const double due = start + interval;
    impl_->timers.emplace(
        id, Impl::TimerRec{due, interval, start, 0, std::make_shared<std::function<void()>>(std::move(fn))});
    impl_->heap.push({due, id});
    return id;
}

// The heap entry stays behind and prune() drops it when it reaches the top. This also lets an
// interval clear itself from its own callback.
void EventLoop::clearTimer(TimerId id) { impl_->timers.erase(id); }

bool EventLoop::hasTimer(TimerId id) const { return impl_->timers.count(id) != 0; }

void EventLoop::post(std::function<void()> fn) {
    if (fn) impl_->posted.push_back(std::move(fn));
}

// ---------------------------------------------------------------- frames

void EventLoop::setFrameRate(double fps) {
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (!(fps > 0) || !std::isfinite(fps)) return;
    Impl& im = *impl_;
    frameRate_ = fps;
    // The next frame comes one new period after the last one (or now, when that
    // is already past).
    const double last = im.frameAt(im.frameIndex - 1);
    im.rate = fps;
    im.period = 1000.0 / fps;
    // Example at 10 fps, period 100, last frame at 1000: at time 1030 the base stays 1000 and the
    // next frame is at 1100; at time 1250 the base becomes 1150 and the next frame is due right
    // away. The last frame time has to be read before the rate changes, since frameAt() divides by
    // it.
    im.frameBase = std::max(last, nowMs() - im.period);
    im.frameIndex = 1;
}

void EventLoop::setFramesEnabled(bool enabled) {
    if (enabled && !framesEnabled_) {
        // Restarts the frame phase, so the time spent disabled doesn't count as missed frames and
        // the first frame comes one period from now. Enabling twice leaves the phase alone.
        impl_->frameBase = nowMs();
        impl_->frameIndex = 1;
    }
    framesEnabled_ = enabled;
}

FrameListenerId EventLoop::addFrameListener(std::function<void()> fn) {
    if (!fn) return 0;
    auto& list = impl_->frameListeners;
    // A count above one means a frame is walking this list. Appending in place could reallocate
    // the vector under that walk, so the change goes to a copy.
    if (list.use_count() > 1) list = std::make_shared<std::vector<Impl::FrameEntry>>(*list);
    const FrameListenerId id = impl_->nextFrameId++;
    list->push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void EventLoop::removeFrameListener(FrameListenerId id) {
    auto& list = impl_->frameListeners;
    auto it = std::find_if(list->begin(), list->end(), [id](const auto& e) { return e.id == id; });
    if (it == list->end()) return;
    if (list.use_count() > 1) {
        list = std::make_shared<std::vector<Impl::FrameEntry>>(*list);
        // The earlier iterator points into the old list, so the entry is looked up again in the
        // copy.
        it = std::find_if(list->begin(), list->end(), [id](const auto& e) { return e.id == id; });
    }
    list->erase(it);
}

// ---------------------------------------------------------------- descriptors

FdWatchId EventLoop::watchFd(int fd, bool read, bool write, std::function<void(short)> fn) {
    if (fd < 0 || !fn) return 0;
    const FdWatchId id = impl_->nextWatchId++;
    // With neither flag set the watch stays registered, and poll() can still report POLLERR,
    // POLLHUP or POLLNVAL for it.
    const short events = static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0));
    impl_->watches.emplace(id, Impl::Watch{fd, events, std::make_shared<std::function<void(short)>>(std::move(fn))});
    return id;
}

void EventLoop::updateFdWatch(FdWatchId id, bool read, bool write) {
    auto it = impl_->watches.find(id);
    if (it != impl_->watches.end()) it->second.events = static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0));
}

void EventLoop::unwatchFd(FdWatchId id) { impl_->watches.erase(id); }

// ---------------------------------------------------------------- real I/O on a manual clock

void EventLoop::setRealIoWait(double maxWaitMs) {
    // A non-finite bound turns the wait off; infinity doesn't mean waiting forever.
    realIoWaitMs_ = std::isfinite(maxWaitMs) && maxWaitMs > 0 ? maxWaitMs : 0;
}

EventLoop::PendingIo::PendingIo(EventLoop& loop) : loop_(loop) { ++loop_.pendingIo_; }

// The bound runs on the steady clock, not the loop's, because a manual clock may stand still or
// jump. It is capped at 86400000 ms before the conversion to whole microseconds, so the cast can't
// overflow; 2.5 ms becomes 2500. A negative, zero or non-finite bound gives a marker that is
// already expired.
EventLoop::PendingIo::PendingIo(EventLoop& loop, double maxRealMs)
    : loop_(loop),
      bounded_(true),
      until_(std::chrono::steady_clock::now() +
             std::chrono::microseconds(static_cast<std::int64_t>(
                 std::isfinite(maxRealMs) && maxRealMs > 0 ? std::min(maxRealMs, 86400000.0) * 1000 : 0))) {
    // The loop keeps the raw address, which stays valid because markers can't be copied or moved
    // and the destructor takes it out again.
    loop_.boundedIo_.push_back(this);
}

EventLoop::PendingIo::~PendingIo() {
    if (!bounded_) {
        --loop_.pendingIo_;
        return;
    }
    auto& list = loop_.boundedIo_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool EventLoop::PendingIo::active() const { return !bounded_ || std::chrono::steady_clock::now() < until_; }

// An expired marker stays in the list but no longer counts. Watches for reading alone don't count
// either, so an idle connection doesn't hold virtual time back.
bool EventLoop::realIoPending() const {
    if (pendingIo_ > 0) return true;
    if (std::any_of(boundedIo_.begin(), boundedIo_.end(), [](const PendingIo* p) { return p->active(); })) return true;
    return std::any_of(impl_->watches.begin(), impl_->watches.end(),
                       [](const auto& w) { return (w.second.events & POLLOUT) != 0; });
}

bool EventLoop::awaitRealIo(double stepMs) {
    if (!(realIoWaitMs_ > 0) || impl_->watches.empty() || !realIoPending()) return false;
    // With a bound of 50 and a deadline 16 ms ahead, the wait is at most 16 ms of real time. An
    // infinite step leaves the bound as the limit. The result is true only when a descriptor was
    // ready, so a wait that runs out lets the caller move the clock.
    const double waitMs = std::min(realIoWaitMs_, stepMs - nowMs());
    return waitMs > 0 && turn(waitMs) > 0;
}

// ---------------------------------------------------------------- turns

double EventLoop::nextDeadline() {
    // Posted calls count as due now, which keeps the next turn from sleeping or the clock from
    // moving before they run.
    if (!impl_->posted.empty()) return nowMs();
    impl_->prune();
    double next = impl_->heap.empty() ? kInfinity : impl_->heap.top().due;
    if (framesEnabled_) next = std::min(next, impl_->nextFrameAt());
    return next;
}

int EventLoop::turn(double maxWaitMs) {
    Impl& im = *impl_;
    if (im.inTurn) throw std::logic_error("the event loop is already running a turn");
    // Whatever loop the caller has installed, this loop's callbacks see this
    // loop (and its services) as current.
    const Scope scope(*this);
    im.inTurn = true;
    // Clears the flag on every way out of the turn, exceptions included.
    struct EndTurn {
        bool& flag;
        ~EndTurn() { flag = false; }
    } endTurn{im.inTurn};

    // (1) descriptors, waiting until the next deadline at most.
    int ready = 0;
    double waitMs = std::min(maxWaitMs, nextDeadline() - nowMs());
    // The negated test also turns NaN into 0. A deadline already past gives a negative wait and
    // ends up here too.
    if (!(waitMs > 0)) waitMs = 0;
    // With no watches but time to wait, poll() on an empty set serves as the sleep.
    if (!im.watches.empty() || waitMs > 0) {
        im.pollSet.clear();
        im.pollIds.clear();
        for (const auto& [id, w] : im.watches) {
            im.pollSet.push_back({w.fd, w.events, 0});
            im.pollIds.push_back(id);
        }
        // Round up so a real-time wait never wakes just before its deadline.
        const int timeout =
            waitMs > 0 ? static_cast<int>(std::min(std::ceil(waitMs), double(std::numeric_limits<int>::max()))) : 0;
        const int n = ::poll(im.pollSet.data(), im.pollSet.size(), timeout);
        if (n < 0 && errno != EINTR) logError(std::string("poll failed: ") + std::strerror(errno));
        ready = std::max(n, 0);
        for (std::size_t i = 0; n > 0 && i < im.pollSet.size(); ++i) {
            const short revents = im.pollSet[i].revents;
            if (revents == 0) continue;
            // Looked up by id rather than descriptor number, since an earlier callback may have
            // closed the descriptor and watched a new one with the same number.
            auto it = im.watches.find(im.pollIds[i]);
            if (it == im.watches.end()) continue;  // unwatched by an earlier callback
            // This copy keeps the function alive if the callback unwatches itself while running.
            auto fn = it->second.fn;
            if (revents & POLLNVAL) im.watches.erase(it);
            guarded("descriptor callback", [&] { (*fn)(revents); });
        }
    }

    // (2) calls posted before this point.
    if (!im.posted.empty()) {
        std::vector<std::function<void()>> batch;
        // Calls posted by these callbacks land in the emptied member vector and wait for the next
        // turn, so a callback that keeps reposting itself can't trap the turn.
        batch.swap(im.posted);
        for (auto& fn : batch) guarded("posted call", fn);
        batch.clear();
        if (im.posted.empty()) im.posted.swap(batch);  // keep the capacity
    }

    // (3) due timers, in due order. Timers created from here on wait for the next
    // turn, so a zero delay never runs inside the turn that set it.
    const double now = nowMs();
    // The time and the highest id are fixed before the first callback. A timer created during this
    // phase is due no earlier than `now` and has a higher id, so it sorts behind the older due
    // timers and stopping at it skips none of them.
    const TimerId lastEligible = im.nextTimerId - 1;
    for (;;) {
        im.prune();
        if (im.heap.empty()) break;
        const Impl::Due top = im.heap.top();
        if (top.due > now || top.id > lastEligible) break;
        im.heap.pop();
        // The lookup can't fail, because prune() has just checked that the top entry belongs to a
        // live timer.
        auto it = im.timers.find(top.id);
        auto fn = it->second.fn;
        if (it->second.interval > 0) {
            Impl::TimerRec& rec = it->second;
            ++rec.fired;
            // The next due time is set before the callback runs, so the callback may clear the
            // timer. An interval of 10 started at 0 and reached at 35 runs for 10, 20 and 30 in
            // this one loop, then waits for 40.
            rec.due = rec.start + static_cast<double>(rec.fired + 1) * rec.interval;
            im.heap.push({rec.due, top.id});
        } else {
            im.timers.erase(it);
        }
        guarded("timer callback", *fn);
    }

    // (4) one frame when due.
    if (framesEnabled_ && im.nextFrameAt() <= nowMs()) {
        ++im.frameIndex;
        const double t = nowMs();
        if (im.nextFrameAt() <= t) {
            // Late: skip the missed frames, keeping the frame phase.
            const double behind = std::floor((t - im.nextFrameAt()) / im.period) + 1;
            im.frameIndex += static_cast<std::uint64_t>(behind);
            while (im.nextFrameAt() <= t) ++im.frameIndex;  // rounding
        }
        ++frameCount_;
        // Holding this second reference is what makes adding and removing listeners copy the list.
        // Listeners added during the frame therefore first run in the next one.
        std::shared_ptr<std::vector<Impl::FrameEntry>> list = im.frameListeners;
        for (const auto& entry : *list) {
            // Skip listeners removed by an earlier listener of this frame.
            const auto& live = *im.frameListeners;
            // The same address means the list hasn't changed during this frame, so the search is
            // skipped.
            if (&live != list.get() &&
                std::none_of(live.begin(), live.end(), [&](const auto& e) { return e.id == entry.id; }))
                continue;
            guarded("frame listener", *entry.fn);
        }
    }
    return ready;
}

ManualClock* EventLoop::manualClock() { return dynamic_cast<ManualClock*>(&clock_); }

// Alternates between running what is due and moving the clock to the next deadline or the target,
// whichever is nearer. `pred` may be null, as advance() passes it.
void EventLoop::driveManual(double targetMs, const std::function<bool()>* pred) {
    ManualClock* manual = manualClock();
    if (driving_) throw std::logic_error("the event loop is already being driven");
    const Scope scope(*this);  // the predicate reads this loop's run too
    driving_ = true;
    // A stop() made before driving starts is forgotten here; it has to come from within the run.
    stopRequested_ = false;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{driving_};
    for (;;) {
        turn(0);
        if (stopRequested_ || (pred && (*pred)())) return;
        const double now = nowMs();
        const double next = nextDeadline();
        // Tested before the target, so work due exactly at the target time, including calls posted
        // by other callbacks, finishes before returning.
        if (next <= now) continue;  // more is due at this very time
        if (now >= targetMs) return;
        const double step = std::min(next, targetMs);
        // Comes before the check for an infinite step, because an answer from a real peer may
        // still create new work when no timer or frame is left.
        if (awaitRealIo(step)) {
            if (stopRequested_ || (pred && (*pred)())) return;
            continue;  // handle what the answer brought before time moves on
        }
        if (!std::isfinite(step)) return;  // nothing left that could ever happen
        manual->set(step);
    }
}

void EventLoop::advance(double ms) {
    if (manualClock() == nullptr) throw std::logic_error("advance() needs a manual clock");
    driveManual(nowMs() + std::max(0.0, ms), nullptr);
}

void EventLoop::runFor(double ms) {
    if (manualClock() != nullptr) {
        advance(ms);
        return;
    }
    if (driving_) throw std::logic_error("the event loop is already being driven");
    driving_ = true;
    stopRequested_ = false;
    const double end = nowMs() + std::max(0.0, ms);
    while (!stopRequested_ && nowMs() < end) turn(end - nowMs());
    driving_ = false;
}

bool EventLoop::runUntil(const std::function<bool()>& pred, double timeoutMs) {
    const Scope scope(*this);
    if (pred()) return true;
    if (manualClock() != nullptr) {
        // driveManual() doesn't tell why it returned, be it the predicate, a stop or the target
        // time, so the predicate is asked again for the result.
        driveManual(nowMs() + std::max(0.0, timeoutMs), &pred);
        return pred();
    }
    if (driving_) throw std::logic_error("the event loop is already being driven");
    driving_ = true;
    stopRequested_ = false;
    const double end = nowMs() + std::max(0.0, timeoutMs);
    bool done = false;
    while (!stopRequested_ && !(done = pred()) && nowMs() < end) turn(end - nowMs());
    driving_ = false;
    // After a stop or a timeout the predicate gets one last check, since the final turn may have
    // made it true.
    return done || pred();
}

void EventLoop::run() {
    if (ManualClock* manual = manualClock()) {
        if (driving_) throw std::logic_error("the event loop is already being driven");
        driving_ = true;
        stopRequested_ = false;
        for (;;) {
            turn(0);
            if (stopRequested_) break;
            const double next = nextDeadline();
            // Infinity needs frames to be off and no timer or posted call to be left. With frames
            // on there is always a next deadline, so the run lasts until stop().
            if (next == kInfinity) {
                if (impl_->watches.empty()) break;
                turn(10);  // only descriptors left: wait for them in real time
                if (stopRequested_) break;
                continue;
            }
            if (awaitRealIo(next)) {
                if (stopRequested_) break;
                continue;
            }
            // When posted calls are waiting, `next` is the current time, so the clock stays put
            // and the next turn runs them.
            manual->set(next);
        }
        driving_ = false;
        return;
    }
    if (driving_) throw std::logic_error("the event loop is already being driven");
    driving_ = true;
    stopRequested_ = false;
    while (!stopRequested_) turn(kInfinity);
    driving_ = false;
}

void EventLoop::runOnce(double maxWaitMs) { turn(std::max(0.0, maxWaitMs)); }

// Just sets a flag that the driving loops read between turns, so the rest of the current turn
// still runs.
void EventLoop::stop() { stopRequested_ = true; }

}  // namespace platform
