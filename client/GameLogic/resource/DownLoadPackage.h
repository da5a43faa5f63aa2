#pragma once
// A group of resources loaded through the download manager and reported on as
// a whole: a progress percentage with a text to show, completion when every
// member is in, failure when a member that may not be skipped fails. It keeps
// the decoded results for look-ups by URL or caption, can pause and continue,
// can load its first member alone before the others (first-item mode), and
// releases the results marked for release.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/resource/ResInfo.h"
#include "client/com/ds/HashMap.h"
#include "platform/events/EventDispatcher.h"

namespace GameLogic {

class ResBuffer;
class SwfLibPicker;

// What a progress display sees of a package.
class ILoadMonitorable : public platform::EventDispatcher {
public:
    virtual std::uint32_t loadedCount() const = 0;
    virtual std::uint32_t resCount() const = 0;
};

class PackageDownLoadEvent : public platform::Event {
public:
    static constexpr std::string_view LOAD_COMPLETE = "package_load_complete";
    static constexpr std::string_view LOAD_FAIL = "package_load_fail";
    static constexpr std::string_view LOAD_PROGRESS = "package_load_progress";
    static constexpr std::string_view PACKAGE_DESTROY = "package_destroy";

    explicit PackageDownLoadEvent(std::string_view type, std::string tips = {}, std::uint32_t percent = 0)
        : platform::Event(std::string(type)), tips_(std::move(tips)), percent_(percent) {}
    const std::string& tips() const { return tips_; }
    std::uint32_t percent() const { return percent_; }
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<PackageDownLoadEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    std::string tips_;
    std::uint32_t percent_;
};

class PackageDownLoadSingleResEvent : public platform::Event {
public:
    static constexpr std::string_view LOAD_COMPLETE = "single_load_complete";
    static constexpr std::string_view LOAD_FAIL = "single_load_fail";
    static constexpr std::string_view LOAD_PROGRESS = "single_load_progress";

    PackageDownLoadSingleResEvent(std::string_view type, ResData data, std::shared_ptr<platform::ByteArray> bytes,
                                  std::shared_ptr<ResStateInfo> stateInfo, std::shared_ptr<ResInfo> resInfo)
        : platform::Event(std::string(type)),
          data_(std::move(data)),
          bytes_(std::move(bytes)),
          stateInfo_(std::move(stateInfo)),
          resInfo_(std::move(resInfo)) {}
    const ResData& data() const { return data_; }
    const std::shared_ptr<platform::ByteArray>& bytes() const { return bytes_; }
    const std::shared_ptr<ResStateInfo>& stateInfo() const { return stateInfo_; }
    const std::shared_ptr<ResInfo>& resInfo() const { return resInfo_; }
    std::shared_ptr<SwfLibPicker> swfLib() const;
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<PackageDownLoadSingleResEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    ResData data_;
    std::shared_ptr<platform::ByteArray> bytes_;
    std::shared_ptr<ResStateInfo> stateInfo_;
    std::shared_ptr<ResInfo> resInfo_;
};

class DownLoadPackage : public ILoadMonitorable {
public:
    explicit DownLoadPackage(std::shared_ptr<ResBuffer> targetBuffer = nullptr, bool needFirstFinish = false);
    ~DownLoadPackage() override;

    // Appends a waiting record unless a waiting record has the URL already.
    void addRes(const std::string& url, const std::string& caption = {}, const std::string& tips = {},
                const std::string& priority = {}, bool canSkip = false, const std::string& type = {},
                std::shared_ptr<ResParentInfo> parentInfo = nullptr, bool releaseFlag = true,
                bool needFirstFinish = false);
    void startLoad();
    void cancelLoad();
    void pauseLoad(bool withLoadingRes = false);
    void continueLoad();
    void releaseRes(std::uint32_t rid, bool fullRelease = true);
    void releaseAllFlagRes(bool fullRelease = true);
    void clearLoadCounter();

    // The result of the first kept member with that request URL / caption.
    ResData getResByUrl(const std::string& url) const;
    ResData getResByCaption(const std::string& caption) const;
    std::shared_ptr<SwfLibPicker> getSwfLibByUrl(const std::string& url) const;
    std::shared_ptr<SwfLibPicker> getSwfLibByCaption(const std::string& caption) const;

    std::uint32_t availableResCount() const { return resInfoMap_.length(); }
    std::uint32_t loadedCount() const override { return loadedCount_; }
    std::uint32_t resCount() const override { return resCount_; }
    bool paused() const { return !pauseLoadResList_.empty(); }
    bool ready() const { return ready_; }
    // Cancels, drops everything and sends "package_destroy"; takes no further calls.
    void destroy();

private:
    struct WaitLoadResData {
        std::string url, caption, tips, priority;
        bool canSkip = false;
        std::string type;
        std::shared_ptr<ResParentInfo> parentInfo;
        bool releaseFlag = true;
        bool needFirstFinish = false;
    };
    using Record = std::shared_ptr<WaitLoadResData>;

    void request(const Record& record);
    void requestAllWaiting();
    void subscribe();
    void unsubscribe();
    void onComplete(platform::Event& e);
    void onFail(platform::Event& e);
    void onProgress(platform::Event& e);
    bool countDone(std::uint32_t rid);
    void finish();
    std::uint32_t percent() const;
    void sendProgress(const std::string& tips);
    std::vector<std::uint32_t> outstandingIds() const;

    std::shared_ptr<ResBuffer> targetBuffer_;
    std::uint32_t resCount_ = 0;
    std::uint32_t loadedCount_ = 0;
    std::vector<Record> waitLoadResList_;
    std::vector<Record> pauseLoadResList_;
    com::HashMap<std::uint32_t, Record> ridMap_;
    com::HashMap<std::shared_ptr<ResInfo>, ResData> resInfoMap_;
    std::vector<std::uint32_t> loadedRidList_;
    com::HashMap<std::uint32_t, std::uint32_t> loadingResPercentMap_;
    std::vector<std::uint32_t> releaseRidList_;
    bool hasDownloadEventListener_ = false;
    bool ready_ = false;
    bool needFirstFinish_ = false;
    bool destroyed_ = false;
};

}  // namespace GameLogic
