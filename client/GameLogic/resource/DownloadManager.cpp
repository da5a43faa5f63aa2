/*
 * Runs resource requests through a limited set of simultaneous transfers and tells listeners about
 * each step. A request enters one of three queues according to its priority text. Each scheduling
 * pass starts work from the high queue, and low or idle requests are first promoted into it.
 * Signals from a loader or from the stall check come back here and end in completion, another
 * attempt or final failure, after which a further pass runs. Everything shares one run state, and
 * because listeners are called synchronously and may load or cancel, the code rechecks or copies
 * that state around events.
 */
#include "client/GameLogic/resource/DownloadManager.h"

#include <algorithm>

#include "client/GameLogic/resource/CheckBlockTimer.h"
#include "client/GameLogic/resource/ResBuffer.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "platform/loop/Services.h"

namespace GameLogic {
namespace {

using Queue = std::deque<std::shared_ptr<ResInfo>>;

}  // namespace

// The run's queues, loaders and listeners.
struct DownloadManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "downloads";
    std::vector<std::shared_ptr<ResLoader>> loading;
    Queue high, low, idle;
    // Drops once stalls pile up and returns to its starting value through reset alone.
    std::uint32_t maxSync = DownloadManager::MAX_SYNC_START;
    // Stalls of all requests together, retried ones included; completions do not lower it.
    int stallCount = 0;
    std::uint32_t completed = 0;
    std::uint32_t failed = 0;
    // Per-request listeners: (rid, key) in the order of registration.
    std::vector<std::pair<std::uint32_t, platform::ListenerKey>> perRequest;
    std::unique_ptr<platform::EventDispatcher> source;
    // 0 means the stall listener is not registered yet.
    platform::ListenerId blockedListener = 0;
};

std::shared_ptr<DownloadManager::RunState> DownloadManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using DownloadState = DownloadManager::RunState;

DownloadState& downloadState() { return platform::Services::current().ensure<DownloadState>(); }

// Creates the dispatcher on first use. After a reset the next call makes a new one, which has none
// of the earlier listeners.
platform::EventDispatcher& source() {
    auto& s = downloadState();
    if (!s.source) s.source = std::make_unique<platform::EventDispatcher>();
    return *s.source;
}

// These functions are mutually recursive: loadRes ends in a scheduling pass, the pass hands
// promoted requests back to loadRes, and putting a transfer back goes through cancelResByID and
// then loadRes.
void loadNextRes();
void loadRes(const std::shared_ptr<ResInfo>& info);
void cancelResByID(std::uint32_t rid, bool cancelLoading, bool silent = false);

bool hasPerRequest(std::uint32_t rid) {
    for (auto& [id, key] : downloadState().perRequest)
        if (id == rid) return true;
    return false;
}

// Sends an event under its plain name and, for a request with per-request
// listeners, once more under the name followed by the id.
void send(std::string_view name, std::uint32_t rid, ResData data = {}, std::shared_ptr<platform::ByteArray> bytes = {},
          std::shared_ptr<ResStateInfo> st = {}, std::shared_ptr<ResInfo> info = {}) {
    DownloadEvent event{std::string(name), data, bytes, st, info};
    source().dispatchEvent(event);
    // Looked up after the plain event has gone out, so a listener registered for this id during
    // that dispatch still receives the numbered one. Id 0 has no numbered form.
    if (rid && hasPerRequest(rid)) {
        DownloadEvent named{std::string(name) + std::to_string(rid), data, bytes, st, info};
        source().dispatchEvent(named);
    }
}

void sendAbout(std::string_view name, const ResLoader& loader) {
    auto info = loader.resInfo();
    send(name, info ? info->RID() : 0, loader.data(), loader.bytes(), loader.stateInfo(), info);
}

// Erasing gives up the list's share of the loader, so a caller that goes on using the loader must
// hold its own shared_ptr.
void removeLoading(const ResLoader* loader) {
    auto& list = downloadState().loading;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& l) { return l.get() == loader; }), list.end());
}

// Membership in the loading list is what marks a transfer as current. Handlers test it because a
// listener may have cancelled the transfer in the meantime.
bool isLoading(const ResLoader* loader) {
    for (auto& l : downloadState().loading)
        if (l.get() == loader) return true;
    return false;
}

void unsubscribe(ResLoader& loader) { loader.removeAllEventListeners(); }

// Queues the record again with a priority, after dropping its running attempt.
void deferLoadingRes(const std::shared_ptr<ResLoader>& loader, bool silent, std::string_view priority) {
    // Holds the record through the cancellation below, which destroys the loader. The request
    // keeps its id across attempts, and silent suppresses the cancel event.
    auto info = loader->resInfo();
    unsubscribe(*loader);
    CheckBlockTimer::unAssign(loader.get());
    if (!info) return;
    cancelResByID(info->RID(), true, silent);
    // Must come before loadRes, which picks the queue by this text.
    info->setPriority(std::string(priority));
    loadRes(info);
}

// Stalls and failures use separate allowances, lowered before the test. With 1 failure retry, the
// first failure leaves 0 and tries again, the second leaves -1 and gives up; with 5 stall retries,
// the sixth stall gives up.
void checkRetry(const std::shared_ptr<ResLoader>& loader, bool blocked) {
    auto info = loader->resInfo();
    if (!info || !isLoading(loader.get())) return;
    int allowance;
    if (blocked) {
        ++downloadState().stallCount;
        sendAbout(DownloadEvent::LOAD_BLOCK, *loader);
        if (!isLoading(loader.get())) return;  // a listener cancelled it
        allowance = --info->blockRetryTimes;
    } else {
        allowance = --info->failRetryTimes;
    }
    if (allowance >= 0) {
        deferLoadingRes(loader, true, DownLoadPriorityType::HIGH_UP);
    } else {
        unsubscribe(*loader);
        CheckBlockTimer::unAssign(loader.get());
        // Off the list before the event, so a listener that cancels this id does not find the
        // transfer again; destroyed after it, because the event is built from the loader's data.
        removeLoading(loader.get());
        ++downloadState().failed;
        sendAbout(DownloadEvent::LOAD_FAIL, *loader);
        loader->destroy();
    }
    loadNextRes();
}

void onCompleted(const std::shared_ptr<ResLoader>& loader) {
    // A completion for a transfer no longer listed is ignored, so it is neither counted nor
    // announced.
    if (!isLoading(loader.get())) return;
    unsubscribe(*loader);
    removeLoading(loader.get());
    CheckBlockTimer::unAssign(loader.get());
    ++downloadState().completed;
    auto info = loader->resInfo();
    // The target buffer gets the result before LOAD_COMPLETE goes out and before the loader is
    // destroyed.
    if (info && info->targetBuffer()) info->targetBuffer()->addRes(loader.get());
    sendAbout(DownloadEvent::LOAD_COMPLETE, *loader);
    loader->destroy();
    loadNextRes();
}

void subscribe(const std::shared_ptr<ResLoader>& loader) {
    // The listeners are stored in the loader itself, so capturing a shared_ptr would form a cycle
    // and keep it alive. Locking inside each handler holds the loader until the handler returns,
    // even if it leaves the loading list meanwhile.
    std::weak_ptr<ResLoader> weak = loader;
    auto relay = [weak](std::string_view name) {
        return [weak, name](platform::Event&) {
            if (auto l = weak.lock()) sendAbout(name, *l);
        };
    };
    loader->addEventListener(DownloadEvent::RES_LOAD_REQUEST, relay(DownloadEvent::LOAD_REQUEST));
    loader->addEventListener(DownloadEvent::RES_LOAD_DATAOPEN, relay(DownloadEvent::LOAD_OPEN));
    loader->addEventListener(DownloadEvent::RES_LOAD_PROGRESS, relay(DownloadEvent::LOAD_PROGRESS));
    loader->addEventListener(DownloadEvent::RES_LOAD_COMPLETED, [weak](platform::Event&) {
        if (auto l = weak.lock()) onCompleted(l);
    });
    loader->addEventListener(DownloadEvent::RES_LOAD_FAILED, [weak](platform::Event&) {
        if (auto l = weak.lock()) checkRetry(l, false);
    });
}

void ensureBlockListener() {
    auto& s = downloadState();
    // One registration serves all transfers of the run; later loads stop here.
    if (s.blockedListener) return;
    s.blockedListener = CheckBlockTimer::addEventListener(DownloadEvent::RES_LOAD_BLOCKED, [](platform::Event& e) {
        if (auto* blocked = dynamic_cast<BlockedEvent*>(&e)) {
            auto loader = blocked->data();  // keep it alive while handled
            if (loader) checkRetry(loader, true);
        }
    });
}

void checkMaxSync() {
    auto& s = downloadState();
    // The fourth stall lowers the limit from 5 to 2. Transfers already running continue; new ones
    // wait until fewer than 2 are left.
    if (s.stallCount > 3 && s.maxSync > DownloadManager::MAX_SYNC_LOWERED)
        s.maxSync = DownloadManager::MAX_SYNC_LOWERED;
}

void startLoader(const std::shared_ptr<ResInfo>& info) {
    auto loader = std::make_shared<ResLoader>(info);
    // Subscribing and listing come before load(), since a signal raised during that call would
    // otherwise go unheard or be dropped by the isLoading check.
    subscribe(loader);
    downloadState().loading.push_back(loader);
    CheckBlockTimer::assign(loader);
    loader->load();
}

// One scheduling pass. It repeats itself while the high queue has entries and slots are free, but
// takes at most one low or idle request directly.
void loadNextRes() {
    auto& s = downloadState();
    checkMaxSync();
    if (s.loading.size() >= s.maxSync) return;
    if (!s.high.empty()) {
        auto info = s.high.front();
        s.high.pop_front();
        startLoader(info);
    } else if (!s.low.empty()) {
        auto info = s.low.front();
        s.low.pop_front();
        // Promotion re-enters loadRes, which appends the request to the high queue and runs a
        // nested pass that can start it.
        info->setPriority(std::string(DownLoadPriorityType::HIGH_END));
        // Idle requests have a tighter limit: with 2 transfers running they stay queued, even when
        // the general limit is 5.
        loadRes(info);
    } else if (!s.idle.empty() && s.loading.size() < DownloadManager::MAX_SYNC_IDLE) {
        auto info = s.idle.front();
        s.idle.pop_front();
        info->setPriority(std::string(DownLoadPriorityType::HIGH_END));
        loadRes(info);
    }
    if (!s.high.empty()) {
        loadNextRes();
    } else if (s.loading.empty()) {
        send(DownloadEvent::QUEUE_EMPTY, 0);
    }
}

// Among running transfers that are not "immediately", the one with the
// smallest loaded fraction (the earliest started among equals) is deferred.
void displaceOne() {
    std::shared_ptr<ResLoader> chosen;
    // Above any real fraction, which is at most 1, so the first eligible transfer is accepted.
    double best = 2;
    for (auto& loader : downloadState().loading) {
        auto info = loader->resInfo();
        if (!info || info->priority() == DownLoadPriorityType::IMMEDIATELY) continue;
        auto st = loader->stateInfo();
        // A transfer whose total size is still unknown counts as 0, level with one that has
        // received nothing.
        double fraction = st && st->dataTotal > 0 ? static_cast<double>(st->dataLoaded) / st->dataTotal : 0;
        if (fraction < best) {
            best = fraction;
            chosen = loader;
        }
    }
    if (chosen) deferLoadingRes(chosen, false, DownLoadPriorityType::IMMEDIATELY);
}

void insertBefore(Queue& queue, const std::shared_ptr<ResInfo>& info, std::string_view endPriority) {
    // Without an entry of the end priority, find_if yields end() and the record is appended. With
    // a (up) and b (end) queued, a new c goes between them, so "up" requests keep their arrival
    // order.
    auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& r) { return r->priority() == endPriority; });
    queue.insert(it, info);
}

// Files the request by priority and runs a pass. ADD_TO_QUEUE is sent on entry to the high queue;
// a low or idle request is therefore announced when it is promoted.
void loadRes(const std::shared_ptr<ResInfo>& info) {
    auto& s = downloadState();
    std::string p = info->priority();
    if (p == DownLoadPriorityType::IMMEDIATELY) {
        if (s.loading.size() >= s.maxSync) displaceOne();
        s.high.push_front(info);
        send(DownloadEvent::ADD_TO_QUEUE, info->RID(), info->RID());
    } else if (p == DownLoadPriorityType::HIGH_UP) {
        insertBefore(s.high, info, DownLoadPriorityType::HIGH_END);
        send(DownloadEvent::ADD_TO_QUEUE, info->RID(), info->RID());
    } else if (p == DownLoadPriorityType::HIGH_END) {
        s.high.push_back(info);
        send(DownloadEvent::ADD_TO_QUEUE, info->RID(), info->RID());
    } else if (p == DownLoadPriorityType::LOW_UP) {
        insertBefore(s.low, info, DownLoadPriorityType::LOW_END);
    } else if (p == DownLoadPriorityType::LOW_END) {
        s.low.push_back(info);
    } else if (p == DownLoadPriorityType::IDLE_UP) {
        insertBefore(s.idle, info, DownLoadPriorityType::IDLE_END);
    } else if (p == DownLoadPriorityType::IDLE_END) {
        s.idle.push_back(info);
    }
    // Any other priority text queues nothing; the request never runs.
    loadNextRes();
}

void removeWaiting(Queue& queue, std::uint32_t rid) {
    for (auto it = queue.begin(); it != queue.end();) {
        if ((*it)->RID() != rid) {
            ++it;
            continue;
        }
        auto info = *it;
        // Erased before the event, so listeners see the queue without it; the local copy keeps the
        // record alive until destroy().
        it = queue.erase(it);
        send(DownloadEvent::REMOVE_FROM_QUEUE, rid, rid);
        info->destroy();
        // A listener may have altered the queue and invalidated the iterator, so the search
        // restarts from the front.
        it = std::find_if(queue.begin(), queue.end(), [rid](const auto& r) { return r->RID() == rid; });
    }
}

// Stops running attempts on request and drops waiting entries with this id. An unknown id changes
// nothing. It starts no replacement; callers run the pass afterwards.
void cancelResByID(std::uint32_t rid, bool cancelLoading, bool silent) {
    auto& s = downloadState();
    if (cancelLoading) {
        auto running = s.loading;  // listeners may change the set
        for (auto& loader : running) {
            if (!loader->resInfo() || loader->resInfo()->RID() != rid || !isLoading(loader.get())) continue;
            unsubscribe(*loader);
            CheckBlockTimer::unAssign(loader.get());
            removeLoading(loader.get());
            loader->cancel();
            if (!silent) sendAbout(DownloadEvent::LOAD_CANCEL, *loader);
            loader->destroy();
        }
    }
    removeWaiting(s.high, rid);
    removeWaiting(s.low, rid);
    removeWaiting(s.idle, rid);
}

}  // namespace

std::uint32_t DownloadManager::load(const std::string& url, const std::string& caption, const std::string& tips,
                                    const std::string& type, const std::string& priority,
                                    std::shared_ptr<ResParentInfo> parentInfo,
                                    std::shared_ptr<ResBuffer> targetBuffer) {
    ensureBlockListener();
    auto info =
        std::make_shared<ResInfo>(url, caption, tips, type, priority, std::move(parentInfo), std::move(targetBuffer),
                                  static_cast<int>(RETRY_TIMES_FAIL), static_cast<int>(RETRY_TIMES_BLOCK));
    std::uint32_t rid = info->RID();
    // Events go out inside this call, before the caller has the id. A listener registered for the
    // returned id therefore misses the early ones, such as ADD_TO_QUEUE for a high priority.
    loadRes(info);
    return rid;
}

void DownloadManager::cancelRidList(const std::vector<std::uint32_t>* ridList, bool cancelLoading) {
    if (ridList) {
        // Copied because a listener reacting to a cancellation may change the caller's list. A
        // null list skips straight to the pass.
        auto ids = *ridList;
        for (std::uint32_t rid : ids) cancelResByID(rid, cancelLoading);
    }
    loadNextRes();
}

void DownloadManager::cancelByCaption(const std::string& caption, bool asPrefix, bool cancelLoading) {
    auto matches = [&](const std::shared_ptr<ResInfo>& info) {
        if (!info || info->caption().empty()) return false;
        // An empty caption used as a prefix matches every request that has a caption.
        return asPrefix ? info->caption().starts_with(caption) : info->caption() == caption;
    };
    // Ids are gathered first, since cancelling changes the queues and the loading list being
    // walked here.
    std::vector<std::uint32_t> ids;
    auto& s = downloadState();
    if (cancelLoading)
        for (auto& loader : s.loading)
            if (matches(loader->resInfo())) ids.push_back(loader->resInfo()->RID());
    for (Queue* q : {&s.high, &s.low, &s.idle})
        for (auto& info : *q)
            if (matches(info)) ids.push_back(info->RID());
    for (std::uint32_t rid : ids) cancelResByID(rid, cancelLoading);
    loadNextRes();
}

void DownloadManager::addEventListener(std::string_view type, const platform::ListenerKey& key,
                                       platform::Listener listener, std::uint32_t rid, int priority) {
    if (rid == 0) {
        source().addEventListener(type, key, std::move(listener), false, priority);
        return;
    }
    // This pair is what makes send() dispatch the numbered event. It does not record the type, so
    // one key registered for three types under one id adds three pairs.
    downloadState().perRequest.emplace_back(rid, key);
    source().addEventListener(std::string(type) + std::to_string(rid), key, std::move(listener), false, priority);
}

void DownloadManager::removeEventListener(std::string_view type, const platform::ListenerKey& key) {
    // Listeners leave as their owners go, also when the run's downloads are
    // gone before them (the run ending): then there is nothing to remove.
    DownloadState* run = platform::lookupService<DownloadState>();
    if (!run || !run->source) return;
    run->source->removeEventListener(type, key);
    auto& list = run->perRequest;
    // Takes out one pair per call, mirroring the one added per registration. The numbered events
    // for an id go on being sent while a pair for it remains.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->second == key) {
            run->source->removeEventListener(std::string(type) + std::to_string(it->first), key);
            list.erase(it);
            break;
        }
    }
}

std::uint32_t DownloadManager::completedCount() { return downloadState().completed; }
// Counts requests given up for good, not single failed attempts.
std::uint32_t DownloadManager::failedCount() { return downloadState().failed; }
std::uint32_t DownloadManager::maxSync() { return downloadState().maxSync; }
int DownloadManager::stallCount() { return downloadState().stallCount; }
// These four return references to the live containers, which later load, cancel and completion
// steps modify; copy one before calling back into the manager while iterating.
const std::vector<std::shared_ptr<ResLoader>>& DownloadManager::loadingQueue() { return downloadState().loading; }
const std::deque<std::shared_ptr<ResInfo>>& DownloadManager::highQueue() { return downloadState().high; }
const std::deque<std::shared_ptr<ResInfo>>& DownloadManager::lowQueue() { return downloadState().low; }
const std::deque<std::shared_ptr<ResInfo>>& DownloadManager::idleQueue() { return downloadState().idle; }

void DownloadManager::reset() {
    auto& s = downloadState();
    for (auto& loader : s.loading) {
        // Listeners go first, so nothing the loader signals while being destroyed reaches the
        // manager. Running and waiting requests vanish without cancel or removal events.
        loader->removeAllEventListeners();
        loader->destroy();
    }
    s.loading.clear();
    s.high.clear();
    s.low.clear();
    s.idle.clear();
    s.maxSync = MAX_SYNC_START;
    s.stallCount = 0;
    s.completed = s.failed = 0;
    s.perRequest.clear();
    s.source.reset();
    CheckBlockTimer::reset();
    // Cleared along with the timer's reset so that the next load registers the stall listener
    // again.
    s.blockedListener = 0;
}

}  // namespace GameLogic
