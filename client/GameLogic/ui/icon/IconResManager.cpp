/*
 * Routes every icon request to a holder and keeps one registry entry per container. Fills by id
 * first turn the id into a path or an archive entry name, then go through urlFill or archiveFill
 * to holderFor, which finds or makes a holder of the needed kind and lets it load. The registry
 * belongs to the current run and holds containers weakly but holders strongly. Fills create it
 * when needed, while clearing and querying only look it up, so those can also be called outside a
 * run.
 */
#include "client/GameLogic/ui/icon/IconResManager.h"

#include "client/Const.h"
#include "client/GameLogic/ui/icon/IconContainer.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"

#include <algorithm>
#include <unordered_map>

namespace GameLogic {
namespace {

// The holders by container, which the registry does not keep alive: the
// screen that made a container owns it, and when it goes (a closed screen,
// a row dropped) its holder is destroyed at the next look at the registry,
// whether or not the screen cleared it. An entry whose container is gone
// counts as none, also when a new container comes at the same address.
class Registry {
public:
    // The result points into the map and is valid only until that entry is erased, so copy the
    // holder before doing anything that may remove it.
    std::shared_ptr<IconHolder>* find(const IconResManager::Container& container) {
        auto it = entries_.find(container.get());
        if (it == entries_.end()) return nullptr;
        if (it->second.container.expired()) {
            it->second.holder->destroy();
            entries_.erase(it);
            return nullptr;
        }
        return &it->second.holder;
    }
    void add(const IconResManager::Container& container, std::shared_ptr<IconHolder> holder) {
        if (entries_.size() >= sweepAt_) sweep();
        // Assigning through the key replaces an entry the container already has without calling
        // destroy() on the old holder; holderFor does that before it adds.
        entries_[container.get()] = {container, std::move(holder)};
    }
    // Hands over a live container's holder undestroyed, which leaves the destroy() call to the
    // caller.
    std::shared_ptr<IconHolder> remove(const IconResManager::Container& container) {
        auto it = entries_.find(container.get());
        if (it == entries_.end()) return nullptr;
        auto holder = std::move(it->second.holder);
        // Expiry has to be read before the erase, which invalidates the iterator. An expired entry
        // was left by an earlier container at this address, so its holder is destroyed here and
        // the caller is told there was none.
        const bool gone = it->second.container.expired();
        entries_.erase(it);
        if (gone) {
            holder->destroy();
            return nullptr;
        }
        return holder;
    }
    // Destroys the holders of the containers that are gone; the next sweep
    // comes when the live ones have doubled, so adding stays constant time.
    void sweep() {
        // destroy() runs inside the map's own erase pass, so it must not add or remove registry
        // entries.
        std::erase_if(entries_, [](auto& e) {
            if (!e.second.container.expired()) return false;
            e.second.holder->destroy();
            return true;
        });
        // With 64 entries of which 40 are live, the next threshold is max(64, 80) = 80; with 20
        // live it stays at 64.
        sweepAt_ = std::max<std::size_t>(kFirstSweep, 2 * entries_.size());
    }
    std::size_t live() {
        sweep();
        return entries_.size();
    }
    // The callback runs while the map is being walked, so it must not fill or clear icons through
    // the manager.
    template <class F>
    void forEachLive(F&& f) {
        sweep();
        for (auto& [key, e] : entries_) f(e.holder);
    }
    void clear() {
        for (auto& [key, e] : entries_) e.holder->destroy();
        entries_.clear();
        sweepAt_ = kFirstSweep;
    }

private:
    static constexpr std::size_t kFirstSweep = 64;
    struct Entry {
        std::weak_ptr<platform::DisplayObjectContainer> container;
        std::shared_ptr<IconHolder> holder;
    };
    // The raw address serves for lookup only and is not dereferenced; the weak pointer in the
    // entry tells whether the container still lives.
    std::unordered_map<const platform::DisplayObjectContainer*, Entry> entries_;
    std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace

// The run's holders, by container.
struct IconResManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "icon holders";
    Registry holders;
};

std::shared_ptr<IconResManager::RunState> IconResManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using RunRegistry = IconResManager::RunState;

// The holders unsubscribe from the downloader when they go; when the run ends
// and its downloads are gone first, there is nothing left to unsubscribe from.
Registry& registry() { return platform::Services::current().ensure<RunRegistry>().holders; }
// The run's holders to look at or clear: none outside a run (views let go of
// their icons as they are destroyed, also after their run).
Registry* runRegistry() {
    RunRegistry* run = platform::lookupService<RunRegistry>();
    return run ? &run->holders : nullptr;
}

struct Layout {
    bool autoFit;
    int offsetX, offsetY;
    std::uint32_t width, height;
};

// The container's holder of kind T, made (or remade, when it is of the other
// kind) with the fill's layout.
template <class T>
std::shared_ptr<T> holderFor(const IconResManager::Container& container, const Layout& layout) {
    // Callers have ruled out a null container, and their shared pointer keeps it alive during the
    // call, so the sweep in add() cannot take the entry that is being replaced.
    auto& reg = registry();
    if (auto* existing = reg.find(container)) {
        if (auto typed = std::dynamic_pointer_cast<T>(*existing)) return typed;
        (*existing)->destroy();
    }
    auto holder =
        std::make_shared<T>(container, layout.autoFit, layout.offsetX, layout.offsetY, layout.width, layout.height);
    // The registry's reference is what keeps the holder alive once the fill has returned.
    reg.add(container, holder);
    return holder;
}

// A result of 0 can mean that there was no container or that the picture came from the cache, so
// it does not signal failure.
std::uint32_t urlFill(const std::string& url, const IconResManager::Container& container, const std::string& priority,
                      bool isGray, const Layout& layout) {
    if (!container) return 0;
    return holderFor<IconContainer>(container, layout)->load(url, priority, isGray);
}

void archiveFill(int kind, const std::string& entry, const IconResManager::Container& container, bool isGray,
                 const Layout& layout) {
    if (!container) return;
    holderFor<NewIconContainer>(container, layout)->load(entry, isGray, kind);
}

}  // namespace

std::string IconResManager::resBase() {
    // Both conditions must hold; otherwise the configured address is used. Paths are built by
    // plain concatenation, so that address has to end with its own slash.
    if (client::Const::DEVICE_TYPE == DeviceType::DEVICE_WINDOWS &&
        client::Const::CUR_VERSION_TYPE == DeviceType::DEVICE_ANDROID)
        return {};
    return client::Const::resAddress;
}

std::string IconResManager::getIconPath(int iconId) { return resBase() + "icon/" + std::to_string(iconId) + ".png"; }

// getRoot is asked with the full path, base included, and a non-empty answer goes in front of that
// same path. With an empty base, appearance 12 and kind 3 give "creature/12/3.png", and a root of
// "R/" would make it "R/creature/12/3.png".
std::string IconResManager::getCreatureIconPath(int appearanceId, std::uint32_t kindId) {
    std::string path = resBase() + "creature/" + std::to_string(appearanceId) + "/" + std::to_string(kindId) + ".png";
    std::string root = com::LoadURL::getRoot(path);
    return root.empty() ? path : root + path;
}

// isExp wins over the id, so all such requests share one picture. The kind has no influence on the
// path.
std::string IconResManager::getCreatureNameIconPath(int appearanceId, std::uint32_t, bool isExp) {
    if (isExp) return resBase() + "icon/fnames/exp.png";
    return resBase() + "icon/fnames/" + std::to_string(appearanceId) + ".png";
}

std::string IconResManager::getJjcChenghaoPath(std::uint32_t number) {
    return resBase() + "icon/chenghao/chenghao" + std::to_string(number) + ".png";
}

// Pads to at least two digits: 7 gives "07.png", 12 gives "12.png" and 123 stays "123.png".
std::string IconResManager::getMonshPath(std::uint32_t number) {
    return resBase() + "icon/monsh/" + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

// The priority is ignored because nothing is downloaded, and the result is 0 for the same reason:
// there is no request id to return.
std::uint32_t IconResManager::loadIcon(int iconId, const Container& container, const std::string&, bool autoFit,
                                       bool isGray, int offsetX, int offsetY, std::uint32_t width,
                                       std::uint32_t height) {
    archiveFill(com::ZipType::ZIP_ICON, std::to_string(iconId) + ".png", container, isGray,
                {autoFit, offsetX, offsetY, width, height});
    return 0;
}

std::uint32_t IconResManager::loadCreatureIcon(int appearanceId, std::uint32_t kindId, const Container& container,
                                               const std::string& priority, bool autoFit, bool isGray, int offsetX,
                                               int offsetY, std::uint32_t width, std::uint32_t height) {
    Layout layout{autoFit, offsetX, offsetY, width, height};
    // This one kind is read from an archive, where the entry is named by the appearance alone:
    // appearance 12 becomes "12.png". Other kinds are downloaded, and only they can return a
    // request id.
    if (kindId == 99000) {
        archiveFill(com::ZipType::ZIP_99000, std::to_string(appearanceId) + ".png", container, isGray, layout);
        return 0;
    }
    return urlFill(getCreatureIconPath(appearanceId, kindId), container, priority, isGray, layout);
}

std::uint32_t IconResManager::loadCreatureNameIcon(int appearanceId, std::uint32_t kindId, const Container& container,
                                                   const std::string& priority, bool autoFit, bool isGray, int offsetX,
                                                   int offsetY, std::uint32_t width, std::uint32_t height, bool isExp) {
    return urlFill(getCreatureNameIconPath(appearanceId, kindId, isExp), container, priority, isGray,
                   {autoFit, offsetX, offsetY, width, height});
}

std::uint32_t IconResManager::loadJjcChenghaoIcon(std::uint32_t number, const Container& container,
                                                  const std::string& priority, bool autoFit, bool isGray, int offsetX,
                                                  int offsetY, std::uint32_t width, std::uint32_t height, bool) {
    return urlFill(getJjcChenghaoPath(number), container, priority, isGray, {autoFit, offsetX, offsetY, width, height});
}

std::uint32_t IconResManager::loadMonshIcon(std::uint32_t number, const Container& container,
                                            const std::string& priority, bool autoFit, bool isGray, int offsetX,
                                            int offsetY, std::uint32_t width, std::uint32_t height, bool) {
    return urlFill(getMonshPath(number), container, priority, isGray, {autoFit, offsetX, offsetY, width, height});
}

// The URL is used exactly as given, without adding the resource base or looking for a storage
// copy.
std::uint32_t IconResManager::loadIconByUrl(const std::string& url, const Container& container,
                                            const std::string& priority, bool autoFit, bool isGray, int offsetX,
                                            int offsetY, std::uint32_t width, std::uint32_t height) {
    return urlFill(url, container, priority, isGray, {autoFit, offsetX, offsetY, width, height});
}

void IconResManager::putBitmapIntoIcon(std::shared_ptr<platform::Bitmap> bitmap, const Container& container,
                                       bool autoFit, bool isGray, int offsetX, int offsetY, std::uint32_t width,
                                       std::uint32_t height) {
    if (!container) return;
    std::shared_ptr<IconHolder> holder;
    // A holder of either kind will do, since placing a finished bitmap is common to both. Only a
    // container without a holder gets a new one, so an archive holder is not replaced here.
    if (auto* existing = registry().find(container)) holder = *existing;
    if (!holder) holder = holderFor<IconContainer>(container, {autoFit, offsetX, offsetY, width, height});
    // The flag must be set before the bitmap is handed over, because the holder consults it when
    // choosing between the picture and its gray copy.
    holder->setGray(isGray);
    holder->putBmpIntoContainer(std::move(bitmap));
}

void IconResManager::putByteArrayIntoIcon(int archiveKind, const std::string& entryName, const Container& container,
                                          bool autoFit, bool isGray, int offsetX, int offsetY, std::uint32_t width,
                                          std::uint32_t height) {
    archiveFill(archiveKind, entryName, container, isGray, {autoFit, offsetX, offsetY, width, height});
}

void IconResManager::breakLoadIcons() {
    Registry* reg = runRegistry();
    if (!reg) return;
    // Archive holders fail the cast and are passed over. The holders stay registered, so a later
    // fill of the same container finds them again.
    reg->forEachLive([](const std::shared_ptr<IconHolder>& holder) {
        if (auto url = std::dynamic_pointer_cast<IconContainer>(holder); url && url->isLoading()) url->cancelLoad();
    });
}

void IconResManager::clearIcon(const Container& container) {
    Registry* reg = runRegistry();
    if (!container || !reg) return;
    // The entry leaves the registry before the holder is destroyed, so the next fill makes a fresh
    // holder and its layout arguments count again.
    if (auto holder = reg->remove(container)) holder->destroy();
}

// A null container, a call outside a run and a container that was never filled all count as empty.
bool IconResManager::isEmpty(const Container& container) {
    Registry* reg = runRegistry();
    if (!container || !reg) return true;
    auto* holder = reg->find(container);
    return holder ? (*holder)->isEmpty() : true;
}

std::shared_ptr<IconHolder> IconResManager::holderOf(const Container& container) {
    Registry* reg = runRegistry();
    // A null container needs no check of its own: fills never register one, so the lookup finds
    // nothing.
    auto* holder = reg ? reg->find(container) : nullptr;
    return holder ? *holder : nullptr;
}

std::size_t IconResManager::holderCount() {
    Registry* reg = runRegistry();
    // Counting sweeps first, so holders of vanished containers are destroyed by this call and not
    // counted.
    return reg ? reg->live() : 0;
}

void IconResManager::reset() {
    // The shared download cache is reset even when there is no registry to clear.
    if (Registry* reg = runRegistry()) reg->clear();
    IconContainer::resetShared();
}

}  // namespace GameLogic
