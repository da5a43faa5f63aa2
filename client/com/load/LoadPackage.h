#pragma once
// Load packages, named load caches and the shared load manager.
//
// A package takes URLs with options, makes or reuses one item per URL, orders
// them by priority (then by add order), runs a limited number at a time (itself
// or through LoadManager), reports each finished item ("singleComplete") and
// the end of the group ("complete"), and turns the failure of an item into a
// skip (canSkip) or the failure of the whole package ("error").
//
// Packages and their finished items live in named caches, one per module plus
// "main_cache": closing a module frees all its art at once.
//
// Packages and caches are held by std::shared_ptr; make packages with
// LoadPackage::create.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/load/LoadItem.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunField.h"

namespace platform {
class Services;
}  // namespace platform

namespace com {

class LoadCache;

// The count of one run's packages.
struct LoadPackageCount {
    static constexpr std::string_view SERVICE_NAME = "load package count";
    int ID = 0;
};

// The run's load manager: bounds the simultaneous transfers of all packages
// that use it.
class LoadManager {
public:
    // On the current run's manager (a package uses the manager of its own run).
    static void loadArray(const std::vector<std::shared_ptr<LoadItem>>& items, int connections = 2);
    static void cancelAll(const std::vector<std::shared_ptr<LoadItem>>& items);
    static void cancelItem(const std::shared_ptr<LoadItem>& item);

    static int connections();
    static const std::vector<std::shared_ptr<LoadItem>>& waitQueue();
    static const std::vector<std::shared_ptr<LoadItem>>& loadQueue();
    // Drops every queued item without starting it (a new run or test).
    static void reset();

    // The run's load caches and manager: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

class LoadPackage : public platform::EventDispatcher, public std::enable_shared_from_this<LoadPackage> {
public:
    // The running count of the run's packages (each run counts from 0).
    static inline platform::RunField<&LoadPackageCount::ID> ID;

    // key: the package's name in its cache (default: its number). cache: default
    // the main cache. A key that the cache already holds makes an inert package.
    static std::shared_ptr<LoadPackage> create(std::optional<std::string> key = std::nullopt, bool inManager = true,
                                               std::shared_ptr<LoadCache> cache = nullptr, int connections = 2);
    ~LoadPackage() override;

    // Queues a URL once per package; a "key" option registers a caption alias.
    void add(const std::string& url, LoadOptions options = {});
    // Sorts the waiting items and starts them (see the class comment).
    void start(int connections = 2);

    // The cache's item for a URL or caption, and its picker.
    std::shared_ptr<LoadItem> loadItem(std::string_view urlOrCaption) const;
    std::shared_ptr<LoadPicker> loadPicker(std::string_view urlOrCaption) const;
    // Releases the item (or forgets it without unloading) and drops its URL.
    void removeLoadItem(std::string_view urlOrCaption, bool notUnload = false);
    // Drops the URL from the list only; the item lives on in the cache.
    void removeUrls(std::string_view urlOrCaption);

    void release();
    void releaseNotUnload();
    // Unregisters from the cache and drops the lists (part of both releases).
    void destory(bool notUnload = false);

    int id() const { return _id; }
    const std::string& key() const { return _key; }
    bool inManager() const { return _inManager; }
    bool inert() const { return _inert; }
    bool released() const { return _released; }
    int connections() const { return _connections; }
    const std::vector<std::string>& loadUrls() const { return _loadUrls; }
    const std::vector<std::shared_ptr<LoadItem>>& waitQueue() const { return _waitQueue; }
    const std::vector<std::shared_ptr<LoadItem>>& loadQueue() const { return _loadQueue; }
    const std::vector<std::shared_ptr<LoadItem>>& finishQueue() const { return _finishQueue; }
    const std::shared_ptr<LoadItem>& lastLoadItem() const { return _loadItem; }
    bool loadComplete() const { return _loadComplete; }
    bool loadFailed() const { return _loadFailed; }
    std::shared_ptr<LoadCache> cache() const { return _cache.lock(); }

private:
    LoadPackage(std::string key, bool inManager, std::shared_ptr<LoadCache> cache, int connections, int id);

    void listen(const std::shared_ptr<LoadItem>& item);
    void unlisten(const std::shared_ptr<LoadItem>& item);
    void startNext();
    void onItemComplete(const std::shared_ptr<LoadItem>& item);
    void onItemFailed(const std::shared_ptr<LoadItem>& item);
    void onItemActivity(const std::shared_ptr<LoadItem>& item) { _loadItem = item; }
    void releaseAll(bool notUnload);
    void send(std::string_view type, std::shared_ptr<LoadItem> item = nullptr);

    int _id = 0;
    std::string _key;
    bool _inManager = true;
    int _connections = 2;
    std::vector<std::shared_ptr<LoadItem>> _waitQueue;
    std::vector<std::shared_ptr<LoadItem>> _loadQueue;
    std::vector<std::shared_ptr<LoadItem>> _finishQueue;
    std::vector<std::string> _loadUrls;
    std::map<std::string, std::shared_ptr<LoadItem>, std::less<>> _items;  // every item added, by URL
    int _additionIndex = 0;
    std::weak_ptr<LoadCache> _cache;
    // The run the package was made in: its items queue in that run's load
    // manager and are cancelled there, whichever run is current at the call.
    std::weak_ptr<LoadManager::RunState> _run;
    std::shared_ptr<LoadItem> _loadItem;
    bool _loadComplete = false;
    bool _loadFailed = false;
    bool _inert = false;
    bool _released = false;
};

// The registered caches belong to the run (its services): each run starts
// without any, and outside a run none is found.
class LoadCache : public std::enable_shared_from_this<LoadCache> {
public:
    static constexpr std::string_view MAINCACHE = "main_cache";

    // The registered cache of that name, made and registered on first use.
    static std::shared_ptr<LoadCache> createCache(std::string_view name);
    static std::shared_ptr<LoadCache> mainCache() { return createCache(MAINCACHE); }
    // The registered cache, or null.
    static std::shared_ptr<LoadCache> getCache(std::string_view name);
    // Searches every registered cache for an item under a URL or caption.
    static std::shared_ptr<LoadItem> getItemInAllCaches(std::string_view key);
    // The captions registered in the named cache.
    static std::vector<std::string> getAllKeysOfCache(std::string_view name);
    // Releases the named cache (when it exists) and removes it from the registry.
    static void releaseCache(std::string_view name);
    static void releaseCacheNotUnload(std::string_view name);
    // Number of caches alive.
    static int cacheCount();

    std::shared_ptr<LoadPackage> getPackage(std::string_view key) const;
    // Registers a package, or with null removes it; a cache left without any
    // package then releases itself (with or without unloading).
    void setPackage(const std::string& key, std::shared_ptr<LoadPackage> package, bool notUnload = false);
    bool hasPackage() const { return !_allPackage.empty(); }
    // The packages registered in the cache.
    std::vector<std::shared_ptr<LoadPackage>> packages() const {
        std::vector<std::shared_ptr<LoadPackage>> out;
        for (const auto& [key, package] : _allPackage) out.push_back(package);
        return out;
    }
    // The item under a URL or caption (a caption is followed first).
    std::shared_ptr<LoadItem> getItem(std::string_view key) const;
    // Stores (or with null removes) an item; ignored once the cache is released.
    void setItem(const std::string& url, std::shared_ptr<LoadItem> item);
    void setMapKey(const std::string& caption, const std::string& url);
    // The URL of a caption, or the key itself when it is no caption.
    std::string getMapKey(std::string_view key) const;
    void release();
    void releaseNotUnload();

    const std::string& cacheName() const { return _cacheName; }
    bool released() const { return _released; }

    explicit LoadCache(std::string name) : _cacheName(std::move(name)) {}

private:
    void releaseImpl(bool notUnload);

    std::map<std::string, std::shared_ptr<LoadPackage>, std::less<>> _allPackage;
    std::map<std::string, std::shared_ptr<LoadItem>, std::less<>> _allItem;
    std::map<std::string, std::string, std::less<>> _mapKey;
    std::string _cacheName;
    // The run whose registry holds the cache (none for a cache made outside
    // the registry): its release takes it out of that registry, whichever run
    // is current at the call; a run that has ended has none left.
    std::weak_ptr<LoadManager::RunState> _run;
    bool _released = false;
    bool _releasing = false;
};

}  // namespace com
