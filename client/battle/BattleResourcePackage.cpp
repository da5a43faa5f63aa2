/*
 * Loads the art a battle lacks and hands it out as clips and bitmaps. addFighterRes and
 * addResource queue files, startLoad sets them going, and the outcome is dispatched as
 * PRELOAD_COMPLETE or PRELOAD_FAIL. Fog and skill movies get their clip caches as they arrive,
 * while clipOf serves the clips and notes the cache names it used in bmdKeys_. destroy() releases
 * those caches but leaves the loaded files; dispose() gives up the package as well.
 */
#include "client/battle/BattleResourcePackage.h"

#include <algorithm>

#include "client/Const.h"
#include "client/GameLogic/battle/BattleArtPlan.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/battle/BattleDebugPanel.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"

namespace battle {

namespace {

using K = BattleResourceKeys;

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The test is case-sensitive and steers request(): a picture keeps its path as it is, anything
// else counts as a movie and gets an extension and a load context.
bool isPicture(const std::string& path) {
    return path.ends_with(".jpg") || path.ends_with(".png") || path.ends_with(".gif");
}

}  // namespace

BattleResourcePackage::BattleResourcePackage(std::shared_ptr<proto::BattleStartInfo> start,
                                             platform::Services* debugRun)
    : startInfo_(std::move(start)) {
    if (debugRun)
        debugger_ = std::make_unique<BattleDebugPanel>(GameLogic::LayerManager::stage(),
                                                       GameLogic::LayerManager::tipsLayer(), *debugRun);
    package_ = com::LoadPackage::create(std::string(LOAD_PACKAGE_NAME), true, com::LoadCache::mainCache(), 1);
    // All three listeners are registered under this object, so a single
    // removeEventListenersOf(this) takes them off together.
    package_->addEventListener(com::LoadEvent::SINGLE_COMPLETE, this, &BattleResourcePackage::onSingleComplete);
    package_->addEventListener(com::LoadEvent::COMPLETE, platform::ListenerKey(this, 1), [this](platform::Event&) {
        client::Const::DEBUG("所有资源加载完毕。。。");
        platform::Event done(PRELOAD_COMPLETE);
        dispatchEvent(done);
    });
    package_->addEventListener(com::LoadEvent::ERROR, platform::ListenerKey(this, 2), [this](platform::Event&) {
        platform::logWarning("battle: the battle art package could not be loaded");
        platform::Event failed(PRELOAD_FAIL);
        dispatchEvent(failed);
        client::Const::DEBUG("资源加载失败。。。");
    });
    client::Const::DEBUG("LoadPackage创建成功。。。");
}

// The package is shared and may outlive this object, whose address its handlers hold. After
// dispose() there is nothing left to detach.
BattleResourcePackage::~BattleResourcePackage() {
    if (package_) package_->removeEventListenersOf(this);
}

void BattleResourcePackage::request(const std::string& key, const std::string& path, bool canSkip) {
    com::LoadOptions options;
    options.key = key;
    options.canSkip = canSkip;
    // Every movie gets a symbol table of its own: the fight movies of two
    // appearances name their action clips alike.
    if (!isPicture(path)) options.loadContext = std::make_shared<com::LoadContext>(com::LoadContext{false});
    const std::string address =
        client::Const::resAddress + path + (isPicture(path) ? std::string() : "." + com::LoadType::movieExtension());
    client::Const::DEBUG("添加资源。。。" + address);
    package_->add(address, options);
    requested_.push_back(key);
}

void BattleResourcePackage::unload(const std::string& key) {
    // Releases the file (when loaded), drops it from the main cache and from
    // the package's addresses; the cache keeps the caption.
    package_->removeLoadItem(key);
}

// Tells whether another unreleased package of the main cache lists the same file. The comparison
// is by url, not by key, and a key that is not cached counts as not held.
bool BattleResourcePackage::heldElsewhere(const std::string& key) const {
    auto item = com::LoadCache::getItemInAllCaches(key);
    if (!item) return false;
    const std::string url = item->url();
    for (const auto& cacheName : {std::string(com::LoadCache::MAINCACHE)}) {
        auto cache = com::LoadCache::getCache(cacheName);
        if (!cache) continue;
        for (const auto& p : cache->packages()) {
            // This package is passed over, since its own listing would make its files look held by
            // someone else.
            if (p == package_ || p->released()) continue;
            if (std::find(p->loadUrls().begin(), p->loadUrls().end(), url) != p->loadUrls().end()) return true;
        }
    }
    return false;
}

void BattleResourcePackage::addFighterRes() {
    if (!startInfo_ || !package_) return;
    // A fog that was given up is asked for again: a failed transfer must not
    // leave every later battle without it.
    if (auto fog = com::LoadCache::getItemInAllCaches(K::fog()); fog && !fog->picker()) unload(K::fog());

    // Filled after the fog was dropped, so the plan sees a given-up fog as not cached. inUse lets
    // the plan ask which files other packages still hold.
    ArtCacheView view;
    view.cached = [](const std::string& key) { return com::LoadCache::getItemInAllCaches(key) != nullptr; };
    view.mainCacheKeys = com::LoadCache::getAllKeysOfCache(com::LoadCache::MAINCACHE);
    view.requested = requested_;
    view.inUse = [this](const std::string& key) { return heldElsewhere(key); };
    const ArtPlan plan = planBattleArt(*startInfo_, view);
    for (const auto& r : plan.requests) request(r.key, r.path, true);
    // A key may have left the caches already, so its presence is checked again before it is
    // unloaded.
    for (const auto& key : plan.evict)
        if (com::LoadCache::getItemInAllCaches(key)) unload(key);
}

// Unlike request(), this takes the address as complete, adding neither the resource root nor an
// extension, and the file may not be skipped.
void BattleResourcePackage::addResource(const std::string& address, const std::string& tip, const std::string& key) {
    com::LoadOptions options;
    options.key = key;
    options.tips = tip;
    options.canSkip = false;
    package_->add(address, options);
    requested_.push_back(key);
}

// With nothing requested, PRELOAD_COMPLETE is dispatched inside this call, so listeners must be
// attached beforehand, and no loading picture appears. requested_ is emptied by destroy(), not by
// a finished load.
void BattleResourcePackage::startLoad(bool showPicture) {
    if (requested_.empty()) {
        platform::Event done(PRELOAD_COMPLETE);
        dispatchEvent(done);
        return;
    }
    client::Const::DEBUG("开始加载资源。。。");
    if (showPicture && showLoadingPicture) showLoadingPicture();
    package_->start(1);
}

void BattleResourcePackage::onSingleComplete(platform::Event& e) {
    auto* le = dynamic_cast<com::LoadEvent*>(&e);
    if (!le || !le->item()) return;
    auto loaded = le->item()->picker();
    if (!loaded || loaded->empty()) return;  // given up
    const std::string& key = le->item()->key();
    client::Const::DEBUG("单个资源加载完毕。。。" + key);
    // The fog's cache has the one name that destroy() spares, so it can already exist from an
    // earlier battle; the check avoids building it twice.
    if (key == K::fog()) {
        const std::string name(K::FOG_EFFECT_KEY);
        if (auto clip = loaded->getMovieClip("action"); clip && !com::BmdCache::hasBmdClipCache(name))
            com::BmdCache::createBmdClipCache(clip, name, std::nullopt, true);
    } else if (key.find(K::SKILL_EFF) != std::string::npos) {
        // A movie need not have all three clips; those absent are passed over. The names must be
        // formed as in getSkillBmdClip, which looks the caches up by key plus clip name.
        for (const char* clipName : {"f", "a", "h"}) {
            const std::string name = key + clipName;
            if (auto clip = loaded->getMovieClip(clipName); clip && !com::BmdCache::hasBmdClipCache(name))
                com::BmdCache::createBmdClipCache(clip, name);
        }
    }
}

// Looks through all caches, so art loaded by another package is found too. An item without a
// filled picker counts as absent.
std::shared_ptr<com::LoadPicker> BattleResourcePackage::pickerOf(const std::string& key) const {
    auto item = com::LoadCache::getItemInAllCaches(key);
    if (!item) return nullptr;
    auto loaded = item->picker();
    return loaded && !loaded->empty() ? loaded : nullptr;
}

std::shared_ptr<com::BmdClip> BattleResourcePackage::clipOf(const std::string& key, const std::string& clipName,
                                                            const std::string& cacheName, int fps, int playOrder) {
    auto loaded = pickerOf(key);
    if (!loaded) return nullptr;
    std::shared_ptr<platform::MovieClip> source;
    // The movie clip is needed just for a name that has no cache yet; otherwise source stays null
    // and create() works from cacheName. A movie lacking the clip gives nullptr.
    if (!com::BmdCache::hasBmdClipCache(cacheName)) {
        source = loaded->getMovieClip(clipName);
        if (!source) return nullptr;
    }
    auto clip = com::BmdClip::create(source, false, cacheName, std::nullopt, fps, playOrder);
    // Noted once per name, whoever built the cache, so that destroy() releases it a single time.
    if (!contains(bmdKeys_, cacheName)) bmdKeys_.push_back(cacheName);
    return clip;
}

std::shared_ptr<com::BmdClip> BattleResourcePackage::getCreaturActionMc(bool, bool, int appr, int actionId,
                                                                        int playOrder) {
    auto clip =
        clipOf(K::creature(appr), K::creatureClip(actionId), K::creatureClipCache(appr, actionId), 30, playOrder);
    // Null when the movie or the action clip is not there, so the scale is set on a real clip
    // alone.
    if (clip) {
        clip->setScaleX(com::BmdType::CREATURE_SCALE);
        clip->setScaleY(com::BmdType::CREATURE_SCALE);
    }
    return clip;
}

std::shared_ptr<com::BmdClip> BattleResourcePackage::getSkillBmdClip(bool, int effectId, bool cast, int clipKind) {
    const std::string key = K::skill(effectId);
    // clipKind 0 wins over cast: kind 0 gives "f" either way, while kind 1 gives "a" with cast set
    // and "h" without.
    const std::string clipName = clipKind == 0 ? "f" : cast ? "a" : "h";
    return clipOf(key, clipName, key + clipName, 30);
}

std::shared_ptr<com::BmdClip> BattleResourcePackage::getEffectMc(bool, const std::string& name) {
    // Only the fog is loaded as a named effect.
    if (name != "fog") return nullptr;
    const std::string key = std::string(K::EFFECT) + "|" + name;
    return clipOf(key, "action", key + "action", 15);
}

std::shared_ptr<com::BmdClip> BattleResourcePackage::getBuffEffectMc(bool, int buffId, bool adding, bool combo) {
    if (buffId >= 0) return nullptr;  // buff movies exist for negative ids only
    const std::string key = K::buff(buffId);
    // combo matters only while adding: adding alone gives "eff", adding with combo "a", and not
    // adding "h" in both cases.
    const std::string clipName = !adding ? "h" : combo ? "a" : "eff";
    return clipOf(key, clipName, key + clipName, 15);
}

// Every call makes a new Bitmap around the same loaded pixel data, so callers can place theirs
// independently.
std::shared_ptr<platform::Bitmap> BattleResourcePackage::getBackgroundBmp(int bgId) const {
    auto loaded = pickerOf(K::background(bgId));
    auto data = loaded ? loaded->bmpData() : nullptr;
    return data ? std::make_shared<platform::Bitmap>(data) : nullptr;
}

std::shared_ptr<platform::BitmapData> BattleResourcePackage::getSkillNameAndHeadPng(int appr) const {
    auto loaded = pickerOf(K::head(appr));
    auto data = loaded ? loaded->bmpData() : nullptr;
    // A missing head yields a transparent bitmap of one pixel, so the caller gets something
    // drawable instead of nullptr.
    return data ? data : platform::BitmapData::create(1, 1, true, 0);
}

// Leaves package_ and startInfo_ in place, so the object can take new requests afterwards.
void BattleResourcePackage::destroy() {
    client::Const::TRACE("================>>>>> 开始释放资源");
    requested_.clear();
    for (const auto& name : bmdKeys_)
        if (name != K::FOG_EFFECT_KEY) com::BmdCache::releaseBmdClipCache(name);
    bmdKeys_.clear();
    client::Const::TRACE("================>>>>> 资源释放完成");
}

// Final, unlike destroy(): request() and addResource() use package_ untested and must not be
// called after it. A second call returns at once because package_ is null.
void BattleResourcePackage::dispose() {
    if (!package_) return;
    // Detached before the release, so that nothing the package dispatches while releasing reaches
    // this object.
    package_->removeEventListenersOf(this);
    package_->release();
    destroy();
    package_.reset();
    startInfo_.reset();
    bmdKeys_.clear();
    if (debugger_) debugger_->destroy();
    debugger_.reset();
}

}  // namespace battle
