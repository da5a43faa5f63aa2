/*
 * Queues load items for packages, bounds how many run at once and keeps finished ones in named
 * caches. A package either runs its items itself or hands them to the manager of its run, and the
 * items' events come back through listeners that drive the package's queues and its own events. A
 * cache holds its packages strongly while a package holds its cache and run weakly, so there is no
 * ownership cycle, and removing the last package releases the cache. Starting an item or sending
 * an event can re-enter this code, so the queues are updated first and a local shared_ptr keeps
 * the object alive meanwhile.
 */
#include "client/com/load/LoadPackage.h"

#include <algorithm>

#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace com {
namespace {

// Listener keys: one owner per package or for the manager, one tag per event.
enum Tag : std::uintptr_t { kComplete = 1, kError, kBlock, kOpen, kProgress };

// Higher priority goes first, then the lower addition index: priorities 1, 5, 5 with indexes 1, 2,
// 3 give the order 2, 3, 1. Indexes count per package, so items of two packages can tie in the
// manager's queue; the stable sort then keeps their order of arrival.
void sortByPriority(std::vector<std::shared_ptr<LoadItem>>& queue) {
    std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) {
        if (a->priority() != b->priority()) return a->priority() > b->priority();
        return a->additionIndex() < b->additionIndex();
    });
}

void eraseItem(std::vector<std::shared_ptr<LoadItem>>& queue, const LoadItem* item) {
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const auto& p) { return p.get() == item; }),
                queue.end());
}

bool containsItem(const std::vector<std::shared_ptr<LoadItem>>& queue, const LoadItem* item) {
    return std::any_of(queue.begin(), queue.end(), [&](const auto& p) { return p.get() == item; });
}

// The caches and the load manager of one run, kept by its services: their
// items load on that run's loop and go with it, so a package keyed in one run
// is not found (and left inert) in the next.
struct Registry {
    std::map<std::string, std::shared_ptr<LoadCache>, std::less<>> caches;
    // Kept equal to the size of caches: createCache raises it on insertion and releaseImpl lowers
    // it on removal.
    int count = 0;
};

// Runs the items of many packages under one limit. Listener keys use the address of owner and the
// handlers keep a reference to the manager, so it must stay where it was built; hence no copying.
struct Manager {
    int connections = 2;
    std::vector<std::shared_ptr<LoadItem>> waiting;
    std::vector<std::shared_ptr<LoadItem>> running;
    int owner = 0;                        // address used as the listener key owner
    platform::EventLoop* loop = nullptr;  // the run's loop, where its items start

    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    // An item that outlives its run's manager reports to it no more.
    ~Manager() {
        // Waiting items need no such step, since the manager listens to an item only from the
        // moment it starts it.
        for (const auto& item : running) item->removeEventListenersOf(&owner);
    }
};

}  // namespace

struct LoadManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "load caches";

    // Members are destroyed in reverse order, so the manager stops listening to its running items
    // before the registry lets go of the caches.
    Registry registry;
    Manager manager;
};

std::shared_ptr<LoadManager::RunState> LoadManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using RunLoading = LoadManager::RunState;

// Makes the state when the run has none yet. Code that should only look, such as getCache or
// reset, uses lookupService instead and handles null.
RunLoading& runLoading() { return platform::Services::current().ensure<RunLoading>(); }
Manager& manager() { return runLoading().manager; }

void managerUnlisten(Manager& m, const std::shared_ptr<LoadItem>& item) { item->removeEventListenersOf(&m.owner); }

void managerStartNext(Manager& m);

// The new items join those already waiting and the whole queue is sorted again, so an urgent item
// overtakes earlier packages' items but never stops a running one. The latest call sets the limit
// for everybody: with 2 running, a call with connections 3 lets one more start.
void managerLoad(Manager& m, const std::vector<std::shared_ptr<LoadItem>>& items, int connections) {
    m.loop = &platform::EventLoop::current();
    m.connections = connections;
    m.waiting.insert(m.waiting.end(), items.begin(), items.end());
    sortByPriority(m.waiting);
    managerStartNext(m);
}

// Items the manager does not hold are left alone and not released here. Freed slots stay empty
// until the caller starts the next items. The argument must not be the manager's own waiting or
// running list, because both are erased from during the walk.
void managerCancel(Manager& m, const std::vector<std::shared_ptr<LoadItem>>& items) {
    for (const auto& item : items) {
        bool held = containsItem(m.waiting, item.get()) || containsItem(m.running, item.get());
        if (!held) continue;
        managerUnlisten(m, item);
        eraseItem(m.waiting, item.get());
        eraseItem(m.running, item.get());
        item->release();
    }
}

// Starts the manager's next items on its own run's loop: at once when that loop
// is the current one, else in its next turn (a release from another run).
void managerResume(const std::shared_ptr<RunLoading>& run) {
    Manager& m = run->manager;
    // A null loop means managerLoad has not been called yet, so nothing waits and the call does
    // nothing.
    if (!m.loop || m.loop == platform::EventLoop::currentOrNull()) {
        managerStartNext(m);
        return;
    }
    // The task holds the run weakly, so it neither prolongs the run nor touches a manager that is
    // gone.
    m.loop->post([weak = std::weak_ptr<RunLoading>(run)] {
        if (auto r = weak.lock()) managerStartNext(r->manager);
    });
}

// Shared by complete, error and block: for the manager each of them just frees a slot. What the
// outcome means is decided by the package's own listeners.
void managerOnOutcome(Manager& m, const std::shared_ptr<LoadItem>& item) {
    managerUnlisten(m, item);
    eraseItem(m.running, item.get());
    managerStartNext(m);
}

// The items' handlers are given the manager that runs them.
void managerStartNext(Manager& m) {
    // Both sizes are read again on each pass, because an item that finishes inside start() changes
    // the lists through a nested call.
    while (static_cast<int>(m.running.size()) < m.connections && !m.waiting.empty()) {
        std::shared_ptr<LoadItem> item = m.waiting.front();
        m.waiting.erase(m.waiting.begin());
        // Must come before start(): an outcome reported from within it has to find the item here,
        // or the item would be added afterwards and hold its slot for good.
        m.running.push_back(item);
        // The item stores this handler, so a strong pointer to the item would make it keep itself
        // alive.
        std::weak_ptr<LoadItem> weak = item;
        auto handler = [&m, weak](platform::Event&) {
            if (auto it = weak.lock()) managerOnOutcome(m, it);
        };
        item->addEventListener(LoadItem::COMPLETE, platform::ListenerKey(&m.owner, kComplete), handler, false, 1);
        item->addEventListener(LoadItem::ERROR, platform::ListenerKey(&m.owner, kError), handler, false, 1);
        item->addEventListener(LoadItem::BLOCK, platform::ListenerKey(&m.owner, kBlock), handler, false, 1);
        item->start();
    }
}

}  // namespace

// ============================================================ LoadPackage

std::shared_ptr<LoadPackage> LoadPackage::create(std::optional<std::string> key, bool inManager,
                                                 std::shared_ptr<LoadCache> cache, int connections) {
    // Packages with a key use up a number too: if the run's first package is named "ui" it takes
    // 0, and the next one without a key is called "1".
    const int id = ID;
    platform::Services* run = platform::Services::currentOrNull();
    if (run) ID = id + 1;  // outside a run every package is number 0
    if (!cache) cache = LoadCache::mainCache();
    std::string name = key ? *key : std::to_string(id);
    // The constructor is private, out of reach of make_shared.
    std::shared_ptr<LoadPackage> package(new LoadPackage(name, inManager, cache, connections, id));
    if (run) package->_run = run->share<RunLoading>();
    // The first package keeps the key. The new one is not registered, takes no items and sends no
    // events on start.
    if (cache->getPackage(name))
        package->_inert = true;
    else
        cache->setPackage(name, package);
    return package;
}

LoadPackage::LoadPackage(std::string key, bool inManager, std::shared_ptr<LoadCache> cache, int connections, int id)
    : _id(id), _key(std::move(key)), _inManager(inManager), _connections(connections), _cache(cache) {}

// Items may live on in the cache or in another package, and their listeners are keyed by this
// address, so they are removed before it can be reused.
LoadPackage::~LoadPackage() {
    for (auto& [url, item] : _items) item->removeEventListenersOf(this);
}

void LoadPackage::add(const std::string& url, LoadOptions options) {
    if (url.empty() || _released) return;
    auto cache = _cache.lock();
    if (!cache) return;
    // Done before the inert and duplicate checks, so captions are recorded even when no item is
    // queued: adding "a.png" with key "x" and then with key "y" gives one item that both captions
    // lead to.
    if (!options.key.empty()) cache->setMapKey(options.key, url);
    if (_inert) return;
    if (std::find(_loadUrls.begin(), _loadUrls.end(), url) != _loadUrls.end()) return;
    _loadUrls.push_back(url);
    // An item already in the cache is reused as it is, and the options of this call then serve
    // only for the caption. Its addition index and package key are overwritten with this
    // package's.
    std::shared_ptr<LoadItem> item = cache->getItem(url);
    if (!item) item = LoadType::createItem(url, std::move(options));
    item->setAdditionIndex(++_additionIndex);
    item->setLoadPackageKey(_key);
    _items[url] = item;
    _waitQueue.push_back(std::move(item));
}

void LoadPackage::start(int connections) {
    _connections = connections;
    _loadFailed = false;
    if (_inert || _released) return;
    auto guard = shared_from_this();
    sortByPriority(_waitQueue);
    // With nothing waiting and nothing loading, the group counts as complete at once. If items
    // still load, COMPLETE comes later from onItemComplete.
    if (_waitQueue.empty()) {
        if (_loadQueue.empty()) {
            _loadComplete = true;
            send(LoadEvent::COMPLETE);
        }
        return;
    }
    if (_inManager) {
        // The moved-from vector is cleared explicitly, since its content after a move is
        // unspecified.
        std::vector<std::shared_ptr<LoadItem>> moved = std::move(_waitQueue);
        _waitQueue.clear();
        for (auto& item : moved) {
            // Listening and queueing come before managerLoad, which may start items at once; an
            // outcome during that call would otherwise be missed. In this mode _loadQueue also
            // holds items that still wait in the manager, so it can be longer than the connection
            // limit.
            listen(item);
            _loadQueue.push_back(item);
        }
        // The package's own run's manager (none once that run has ended).
        if (auto run = _run.lock()) managerLoad(run->manager, moved, connections);
    } else {
        startNext();
    }
}

// Binds each item event to a method through weak pointers to both sides, so a listener keeps
// neither the package nor the item alive. While a handler runs, the locked pointers hold both.
void LoadPackage::listen(const std::shared_ptr<LoadItem>& item) {
    std::weak_ptr<LoadPackage> weakSelf = weak_from_this();
    std::weak_ptr<LoadItem> weakItem = item;
    auto bind = [weakSelf, weakItem](void (LoadPackage::*method)(const std::shared_ptr<LoadItem>&)) {
        return [weakSelf, weakItem, method](platform::Event&) {
            auto self = weakSelf.lock();
            auto it = weakItem.lock();
            if (self && it) (self.get()->*method)(it);
        };
    };
    item->addEventListener(LoadItem::COMPLETE, platform::ListenerKey(this, kComplete),
                           bind(&LoadPackage::onItemComplete));
    item->addEventListener(LoadItem::ERROR, platform::ListenerKey(this, kError), bind(&LoadPackage::onItemFailed));
    item->addEventListener(LoadItem::BLOCK, platform::ListenerKey(this, kBlock), bind(&LoadPackage::onItemFailed));
    item->addEventListener(LoadItem::OPEN, platform::ListenerKey(this, kOpen), bind(&LoadPackage::onItemActivity));
    item->addEventListener(LoadItem::PROGRESS, platform::ListenerKey(this, kProgress),
                           bind(&LoadPackage::onItemActivity));
}

void LoadPackage::unlisten(const std::shared_ptr<LoadItem>& item) { item->removeEventListenersOf(this); }

// Used when the package runs its own items. The item is queued and listened to before start(), so
// an outcome reported inside that call is handled like a later one. Such a handler may release the
// package, which is why _released is tested on each pass.
void LoadPackage::startNext() {
    while (!_released && static_cast<int>(_loadQueue.size()) < _connections && !_waitQueue.empty()) {
        std::shared_ptr<LoadItem> item = _waitQueue.front();
        _waitQueue.erase(_waitQueue.begin());
        _loadQueue.push_back(item);
        listen(item);
        item->start();
    }
}

// Also the path for a failed item that may be skipped.
void LoadPackage::onItemComplete(const std::shared_ptr<LoadItem>& item) {
    if (_released) return;
    auto guard = shared_from_this();
    _loadItem = item;
    unlisten(item);
    _finishQueue.push_back(item);
    eraseItem(_loadQueue, item.get());
    // Stored before the event goes out, so a SINGLE_COMPLETE handler can already fetch the item
    // with loadItem or loadPicker.
    if (auto cache = _cache.lock()) cache->setItem(item->url(), item);
    send(LoadEvent::SINGLE_COMPLETE, item);
    // The handler may have released the package, whose queues are then empty; without this test
    // COMPLETE would follow the release.
    if (_released) return;
    if (!_waitQueue.empty()) {
        startNext();
        return;
    }
    if (_loadQueue.empty()) {
        // Emptied before COMPLETE is sent, so its handlers find finishQueue() empty and get items
        // through the cache.
        _finishQueue.clear();
        _loadComplete = true;
        send(LoadEvent::COMPLETE);
    }
}

void LoadPackage::onItemFailed(const std::shared_ptr<LoadItem>& item) {
    if (_released) return;
    auto guard = shared_from_this();
    _loadItem = item;
    // A skippable failure counts as finished: the item enters the cache and the group can still
    // reach COMPLETE.
    if (item->canSkip()) {
        onItemComplete(item);
        return;
    }
    _loadFailed = true;
    // Taken out of the member first, so the loop walks a list that nested calls cannot change.
    std::vector<std::shared_ptr<LoadItem>> running = std::move(_loadQueue);
    _loadQueue.clear();
    for (auto& it : running) {
        unlisten(it);
        if (auto run = _run.lock(); run && _inManager) {
            managerCancel(run->manager, {it});
            managerResume(run);
        }
        it->release();
    }
    // Releases all items the package still lists, finished ones included, and only then reports
    // the error. An ERROR handler therefore sees released() as true, while lastLoadItem() still
    // gives the item that failed.
    release();
    send(LoadEvent::ERROR);
}

std::shared_ptr<LoadItem> LoadPackage::loadItem(std::string_view urlOrCaption) const {
    auto cache = _cache.lock();
    return cache ? cache->getItem(urlOrCaption) : nullptr;
}

std::shared_ptr<LoadPicker> LoadPackage::loadPicker(std::string_view urlOrCaption) const {
    auto item = loadItem(urlOrCaption);
    return item ? item->picker() : nullptr;
}

void LoadPackage::removeLoadItem(std::string_view urlOrCaption, bool notUnload) {
    auto cache = _cache.lock();
    // A caption is turned into its URL first, because _items and _loadUrls are keyed by URL.
    std::string url = cache ? cache->getMapKey(urlOrCaption) : std::string(urlOrCaption);
    std::shared_ptr<LoadItem> item;
    if (auto it = _items.find(url); it != _items.end()) {
        item = it->second;
        _items.erase(it);
    } else if (cache) {
        // An item this package never added can still be removed through the cache, which affects
        // others that use it.
        item = cache->getItem(url);
    }
    if (item) {
        unlisten(item);
        eraseItem(_waitQueue, item.get());
        eraseItem(_loadQueue, item.get());
        eraseItem(_finishQueue, item.get());
        if (notUnload)
            item->releaseNotUnload();
        else
            item->release();
    }
    _loadUrls.erase(std::remove(_loadUrls.begin(), _loadUrls.end(), url), _loadUrls.end());
    if (cache) cache->setItem(url, nullptr);
}

// With its entry gone from _items, a finished item is passed over when this package is released
// and stays until the cache drops it. The queues are not changed.
void LoadPackage::removeUrls(std::string_view urlOrCaption) {
    auto cache = _cache.lock();
    std::string url = cache ? cache->getMapKey(urlOrCaption) : std::string(urlOrCaption);
    auto it = std::find(_loadUrls.begin(), _loadUrls.end(), url);
    if (it == _loadUrls.end()) return;
    _loadUrls.erase(it);
    _items.erase(url);
}

void LoadPackage::release() { releaseAll(false); }
void LoadPackage::releaseNotUnload() { releaseAll(true); }

void LoadPackage::releaseAll(bool notUnload) {
    // An inert package owns nothing, and the cache entry under its key belongs to another package,
    // so only the flag is set.
    if (_released || _inert) {
        _released = true;
        return;
    }
    auto guard = shared_from_this();
    if (_inManager) {
        std::vector<std::shared_ptr<LoadItem>> all = _waitQueue;
        all.insert(all.end(), _loadQueue.begin(), _loadQueue.end());
        for (auto& [url, item] : _items)
            if (!containsItem(all, item.get())) all.push_back(item);
        if (auto run = _run.lock()) {
            // All items are withdrawn from the manager in one go before it resumes, so the freed
            // slots go to other packages' items and not to ones about to be released.
            managerCancel(run->manager, all);
            managerResume(run);
        }
    }
    while (!_loadUrls.empty()) removeLoadItem(std::string(_loadUrls.front()), notUnload);
    // Items withdrawn from the list without their URL (none normally).
    for (auto& [url, item] : _items) {
        unlisten(item);
        if (notUnload)
            item->releaseNotUnload();
        else
            item->release();
    }
    _items.clear();
    _released = true;
    destory(notUnload);
}

// The caller must hold a reference, as the cache may own the last one and gives it up here while
// the lists below are still to be cleared.
void LoadPackage::destory(bool notUnload) {
    _released = true;
    if (auto cache = _cache.lock()) {
        // The identity test keeps a package from removing another one registered under the same
        // key. If this was the cache's last package, the cache releases itself within the call.
        if (!_inert && cache->getPackage(_key).get() == this) cache->setPackage(_key, nullptr, notUnload);
    }
    _waitQueue.clear();
    _loadQueue.clear();
    _finishQueue.clear();
    _loadUrls.clear();
}

void LoadPackage::send(std::string_view type, std::shared_ptr<LoadItem> item) {
    LoadEvent event(type, std::move(item));
    dispatchEvent(event);
}

// ============================================================ LoadCache

std::shared_ptr<LoadCache> LoadCache::createCache(std::string_view name) {
    const std::shared_ptr<RunLoading> run = platform::Services::current().share<RunLoading>();
    auto& caches = run->registry.caches;
    if (auto it = caches.find(name); it != caches.end()) return it->second;
    auto cache = std::make_shared<LoadCache>(std::string(name));
    // Weak, because the run's registry owns the cache and a strong pointer back would keep both
    // alive.
    cache->_run = run;
    caches.emplace(std::string(name), cache);
    ++run->registry.count;
    return cache;
}

std::shared_ptr<LoadCache> LoadCache::getCache(std::string_view name) {
    auto* run = platform::lookupService<RunLoading>();
    if (!run) return nullptr;
    auto& caches = run->registry.caches;
    auto it = caches.find(name);
    return it == caches.end() ? nullptr : it->second;
}

std::shared_ptr<LoadItem> LoadCache::getItemInAllCaches(std::string_view key) {
    auto* run = platform::lookupService<RunLoading>();
    if (!run) return nullptr;
    // Caches are searched in name order and the first hit wins. Each cache follows its own
    // captions, so one key can mean different URLs in different caches.
    for (auto& [name, cache] : run->registry.caches)
        if (auto item = cache->getItem(key)) return item;
    return nullptr;
}

std::vector<std::string> LoadCache::getAllKeysOfCache(std::string_view name) {
    std::vector<std::string> keys;
    if (auto cache = getCache(name))
        for (auto& [caption, url] : cache->_mapKey) keys.push_back(caption);
    return keys;
}

void LoadCache::releaseCache(std::string_view name) {
    if (auto cache = getCache(name)) cache->release();
}

void LoadCache::releaseCacheNotUnload(std::string_view name) {
    if (auto cache = getCache(name)) cache->releaseNotUnload();
}

int LoadCache::cacheCount() {
    auto* run = platform::lookupService<RunLoading>();
    return run ? run->registry.count : 0;
}

std::shared_ptr<LoadPackage> LoadCache::getPackage(std::string_view key) const {
    auto it = _allPackage.find(key);
    return it == _allPackage.end() ? nullptr : it->second;
}

void LoadCache::setPackage(const std::string& key, std::shared_ptr<LoadPackage> package, bool notUnload) {
    if (_released) return;
    if (package) {
        _allPackage[key] = std::move(package);
        return;
    }
    _allPackage.erase(key);
    // While releaseImpl runs it removes the packages one by one; the flag stops the last removal
    // from starting a second release.
    if (_allPackage.empty() && !_releasing) releaseImpl(notUnload);
}

std::shared_ptr<LoadItem> LoadCache::getItem(std::string_view key) const {
    auto it = _allItem.find(getMapKey(key));
    return it == _allItem.end() ? nullptr : it->second;
}

void LoadCache::setItem(const std::string& url, std::shared_ptr<LoadItem> item) {
    if (_released) return;
    if (item)
        _allItem[url] = std::move(item);
    else
        _allItem.erase(url);
}

void LoadCache::setMapKey(const std::string& caption, const std::string& url) {
    if (_released) return;
    _mapKey[caption] = url;
}

// Follows one step only: with "bg" mapped to "a/bg.png" the result is "a/bg.png", even if that
// were a caption too.
std::string LoadCache::getMapKey(std::string_view key) const {
    auto it = _mapKey.find(key);
    return it == _mapKey.end() ? std::string(key) : it->second;
}

void LoadCache::release() { releaseImpl(false); }
void LoadCache::releaseNotUnload() { releaseImpl(true); }

void LoadCache::releaseImpl(bool notUnload) {
    if (_released || _releasing) return;
    auto guard = shared_from_this();
    _releasing = true;
    // A copy is walked because each package's release erases its entry from _allPackage through
    // setPackage.
    auto packages = _allPackage;
    for (auto& [key, package] : packages) {
        if (notUnload)
            package->releaseNotUnload();
        else
            package->release();
    }
    _allPackage.clear();
    _allItem.clear();
    _mapKey.clear();
    // Set only after the packages are released, since setPackage and setItem ignore calls on a
    // released cache.
    _released = true;
    _releasing = false;
    // Out of its own run's registry; at that run's end the registry is gone.
    const auto run = _run.lock();
    if (!run) return;
    auto& caches = run->registry.caches;
    // Only this very object is taken out, so a different cache under the same name would stay. The
    // erase may drop the registry's last reference; guard keeps the object alive to the end.
    if (auto it = caches.find(_cacheName); it != caches.end() && it->second.get() == this) {
        caches.erase(it);
        --run->registry.count;
    }
}

// ============================================================ LoadManager

void LoadManager::loadArray(const std::vector<std::shared_ptr<LoadItem>>& items, int connections) {
    managerLoad(manager(), items, connections);
}

void LoadManager::cancelAll(const std::vector<std::shared_ptr<LoadItem>>& items) {
    // Outside a run the manager holds nothing.
    auto* run = platform::lookupService<RunLoading>();
    if (!run) return;
    managerCancel(run->manager, items);
    managerStartNext(run->manager);
}

void LoadManager::cancelItem(const std::shared_ptr<LoadItem>& item) {
    if (auto* run = platform::lookupService<RunLoading>()) managerUnlisten(run->manager, item);
    item->release();
}

int LoadManager::connections() { return manager().connections; }
// A live view and not a snapshot: it changes as items start or finish, so copy it before any call
// that does so.
const std::vector<std::shared_ptr<LoadItem>>& LoadManager::waitQueue() { return manager().waiting; }
const std::vector<std::shared_ptr<LoadItem>>& LoadManager::loadQueue() { return manager().running; }

void LoadManager::reset() {
    auto* run = platform::lookupService<RunLoading>();
    if (!run) return;
    Manager& m = run->manager;
    // Items are forgotten without being released: waiting ones will not be started from here,
    // running ones are not stopped, and packages keep their own listeners.
    for (auto& item : m.waiting) managerUnlisten(m, item);
    for (auto& item : m.running) managerUnlisten(m, item);
    m.waiting.clear();
    m.running.clear();
    m.connections = 2;
}

}  // namespace com
