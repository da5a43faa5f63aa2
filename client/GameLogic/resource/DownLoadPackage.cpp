#include "client/GameLogic/resource/DownLoadPackage.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/resource/DownloadEvent.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace GameLogic {

std::shared_ptr<SwfLibPicker> PackageDownLoadSingleResEvent::swfLib() const { return swfLibOf(data_); }

DownLoadPackage::DownLoadPackage(std::shared_ptr<ResBuffer> targetBuffer, bool needFirstFinish)
    : targetBuffer_(std::move(targetBuffer)), needFirstFinish_(needFirstFinish) {}

DownLoadPackage::~DownLoadPackage() { unsubscribe(); }

void DownLoadPackage::addRes(const std::string& url, const std::string& caption, const std::string& tips,
                             const std::string& priority, bool canSkip, const std::string& type,
                             std::shared_ptr<ResParentInfo> parentInfo, bool releaseFlag, bool needFirstFinish) {
    if (destroyed_) return;
    for (auto& r : waitLoadResList_)
        if (r->url == url) return;
    waitLoadResList_.push_back(std::make_shared<WaitLoadResData>(WaitLoadResData{
        url, caption, tips, priority, canSkip, type, std::move(parentInfo), releaseFlag, needFirstFinish}));
}

void DownLoadPackage::subscribe() {
    if (hasDownloadEventListener_) return;
    hasDownloadEventListener_ = true;
    DownloadManager::addEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(this, 1),
                                      [this](platform::Event& e) { onComplete(e); });
    DownloadManager::addEventListener(DownloadEvent::LOAD_FAIL, platform::ListenerKey(this, 1),
                                      [this](platform::Event& e) { onFail(e); });
    DownloadManager::addEventListener(DownloadEvent::LOAD_PROGRESS, platform::ListenerKey(this, 1),
                                      [this](platform::Event& e) { onProgress(e); });
}

void DownLoadPackage::unsubscribe() {
    if (!hasDownloadEventListener_) return;
    hasDownloadEventListener_ = false;
    for (auto name : {DownloadEvent::LOAD_COMPLETE, DownloadEvent::LOAD_FAIL, DownloadEvent::LOAD_PROGRESS})
        DownloadManager::removeEventListener(name, platform::ListenerKey(this, 1));
}

void DownLoadPackage::request(const Record& r) {
    // Filed under the id it will get, so that a completion inside load is heard.
    std::uint32_t expected = ResInfo::peekNextId();
    ridMap_.add(expected, r);
    std::uint32_t rid =
        DownloadManager::load(r->url, r->caption, r->tips, r->type, r->priority, r->parentInfo, targetBuffer_);
    if (rid != expected && ridMap_.remove(expected)) ridMap_.add(rid, r);
}

void DownLoadPackage::requestAllWaiting() {
    auto waiting = std::move(waitLoadResList_);
    waitLoadResList_.clear();
    for (auto& r : waiting) request(r);
}

std::uint32_t DownLoadPackage::percent() const {
    if (resCount_ == 0) return 0;
    std::uint64_t sum = static_cast<std::uint64_t>(loadedCount_) * 100;
    for (const auto& e : loadingResPercentMap_) sum += e.value;
    return static_cast<std::uint32_t>(sum / resCount_);
}

void DownLoadPackage::sendProgress(const std::string& tips) {
    PackageDownLoadEvent event(PackageDownLoadEvent::LOAD_PROGRESS, tips, percent());
    dispatchEvent(event);
}

void DownLoadPackage::startLoad() {
    if (destroyed_) return;
    if (waitLoadResList_.empty() && pauseLoadResList_.empty()) {
        PackageDownLoadEvent event(PackageDownLoadEvent::LOAD_COMPLETE);
        dispatchEvent(event);
        return;
    }
    subscribe();
    resCount_ += static_cast<std::uint32_t>(waitLoadResList_.size());
    if (!waitLoadResList_.empty()) {
        std::uint32_t pct = resCount_ ? static_cast<std::uint32_t>(std::uint64_t{loadedCount_} * 100 / resCount_) : 0;
        PackageDownLoadEvent event(PackageDownLoadEvent::LOAD_PROGRESS, waitLoadResList_.front()->tips, pct);
        dispatchEvent(event);
        if (destroyed_) return;
    }
    if (needFirstFinish_) {
        if (!waitLoadResList_.empty()) {
            Record first = waitLoadResList_.front();
            waitLoadResList_.erase(waitLoadResList_.begin());
            request(first);
        }
    } else {
        requestAllWaiting();
    }
    if (!pauseLoadResList_.empty()) continueLoad();
    ready_ = false;
}

bool DownLoadPackage::countDone(std::uint32_t rid) {
    if (ready_) return false;
    loadedRidList_.push_back(rid);
    ++loadedCount_;
    loadingResPercentMap_.remove(rid);
    return loadedCount_ == resCount_;
}

void DownLoadPackage::finish() {
    unsubscribe();
    ready_ = true;
    PackageDownLoadEvent event(PackageDownLoadEvent::LOAD_COMPLETE);
    dispatchEvent(event);
}

void DownLoadPackage::onComplete(platform::Event& e) {
    auto& d = static_cast<DownloadEvent&>(e);
    if (destroyed_ || !d.resInfo()) return;
    std::uint32_t rid = d.resInfo()->RID();
    auto record = ridMap_.remove(rid);
    if (!record) return;
    bool first = (*record)->needFirstFinish;
    if ((*record)->releaseFlag) releaseRidList_.push_back(rid);
    resInfoMap_.add(d.resInfo(), d.data());
    bool complete = countDone(rid);
    PackageDownLoadSingleResEvent single(PackageDownLoadSingleResEvent::LOAD_COMPLETE, d.data(), d.bytes(),
                                         d.stateInfo(), d.resInfo());
    dispatchEvent(single);
    if (destroyed_) return;
    if (needFirstFinish_ && first) requestAllWaiting();
    if (complete) finish();
}

void DownLoadPackage::onFail(platform::Event& e) {
    auto& d = static_cast<DownloadEvent&>(e);
    if (destroyed_ || !d.resInfo()) return;
    std::uint32_t rid = d.resInfo()->RID();
    if (!ridMap_.containsKey(rid)) return;
    PackageDownLoadSingleResEvent single(PackageDownLoadSingleResEvent::LOAD_FAIL, d.data(), d.bytes(), d.stateInfo(),
                                         d.resInfo());
    dispatchEvent(single);
    if (destroyed_) return;
    auto record = ridMap_.remove(rid);
    if (!record) return;
    if ((*record)->canSkip) {
        bool complete = countDone(rid);
        // The marked member is missing, but the others are still wanted.
        if (needFirstFinish_ && (*record)->needFirstFinish) requestAllWaiting();
        if (complete) finish();
    } else {
        cancelLoad();
    }
}

void DownLoadPackage::onProgress(platform::Event& e) {
    auto& d = static_cast<DownloadEvent&>(e);
    if (destroyed_ || !d.resInfo()) return;
    std::uint32_t rid = d.resInfo()->RID();
    auto* record = ridMap_.find(rid);
    if (!record) return;
    std::string tips = (*record)->tips;
    PackageDownLoadSingleResEvent single(PackageDownLoadSingleResEvent::LOAD_PROGRESS, {}, nullptr, d.stateInfo(),
                                         d.resInfo());
    dispatchEvent(single);
    if (destroyed_) return;
    if (std::find(loadedRidList_.begin(), loadedRidList_.end(), rid) != loadedRidList_.end()) return;
    const auto& st = d.stateInfo();
    std::uint32_t pct =
        st && st->dataTotal > 0 ? static_cast<std::uint32_t>(std::uint64_t{st->dataLoaded} * 100 / st->dataTotal) : 0;
    loadingResPercentMap_.add(rid, pct);
    sendProgress(tips);
}

std::vector<std::uint32_t> DownLoadPackage::outstandingIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& e : ridMap_) ids.push_back(e.key);
    return ids;
}

void DownLoadPackage::cancelLoad() {
    unsubscribe();
    if (!ridMap_.isEmpty()) DownloadManager::cancelRidList(outstandingIds(), true);
    ridMap_.clear();
    waitLoadResList_.clear();
    pauseLoadResList_.clear();
    loadingResPercentMap_.clear();
    resCount_ = loadedCount_;
    ready_ = true;
    PackageDownLoadEvent event(PackageDownLoadEvent::LOAD_FAIL);
    dispatchEvent(event);
}

void DownLoadPackage::pauseLoad(bool withLoadingRes) {
    if (destroyed_) return;
    if (!ridMap_.isEmpty()) DownloadManager::cancelRidList(outstandingIds(), withLoadingRes);
    for (const auto& e : ridMap_) pauseLoadResList_.push_back(e.value);
    ridMap_.clear();
    loadingResPercentMap_.clear();
}

void DownLoadPackage::continueLoad() {
    if (destroyed_ || pauseLoadResList_.empty()) return;
    auto paused = std::move(pauseLoadResList_);
    pauseLoadResList_.clear();
    for (auto& r : paused) request(r);
    ready_ = false;
}

void DownLoadPackage::releaseRes(std::uint32_t rid, bool fullRelease) {
    std::vector<std::shared_ptr<ResInfo>> matching;
    for (const auto& e : resInfoMap_)
        if (e.key->RID() == rid) matching.push_back(e.key);
    for (auto& info : matching) {
        if (fullRelease) {
            const ResData* data = resInfoMap_.find(info);
            if (auto* movie = std::get_if<std::shared_ptr<com::SwfLoader>>(data); movie && *movie) {
                (*movie)->unload();  // stops every clip and withdraws the symbols
            } else if (auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(data); bitmap && *bitmap) {
                if ((*bitmap)->bitmapData()) (*bitmap)->bitmapData()->dispose();
                (*bitmap)->setBitmapData(nullptr);
            }
        }
        resInfoMap_.remove(info);
        info->destroy();
    }
}

void DownLoadPackage::releaseAllFlagRes(bool fullRelease) {
    auto ids = releaseRidList_;
    for (std::uint32_t rid : ids) releaseRes(rid, fullRelease);
}

void DownLoadPackage::clearLoadCounter() { resCount_ = loadedCount_ = 0; }

ResData DownLoadPackage::getResByUrl(const std::string& url) const {
    for (const auto& e : resInfoMap_)
        if (e.key->url() == url) return e.value;
    return {};
}

ResData DownLoadPackage::getResByCaption(const std::string& caption) const {
    for (const auto& e : resInfoMap_)
        if (e.key->caption() == caption) return e.value;
    return {};
}

std::shared_ptr<SwfLibPicker> DownLoadPackage::getSwfLibByUrl(const std::string& url) const {
    return swfLibOf(getResByUrl(url));
}

std::shared_ptr<SwfLibPicker> DownLoadPackage::getSwfLibByCaption(const std::string& caption) const {
    return swfLibOf(getResByCaption(caption));
}

void DownLoadPackage::destroy() {
    if (destroyed_) return;
    cancelLoad();
    loadedRidList_.clear();
    releaseRidList_.clear();
    for (const auto& e : resInfoMap_) e.key->destroy();
    resInfoMap_.clear();
    targetBuffer_.reset();
    hasDownloadEventListener_ = false;
    ready_ = false;
    destroyed_ = true;
    PackageDownLoadEvent event(PackageDownLoadEvent::PACKAGE_DESTROY);
    dispatchEvent(event);
}

}  // namespace GameLogic
