/*
 * Numbers download requests, picks a decoding kind from a path and measures an attempt's time and
 * speed. The id counter belongs to the current run's services, so every record made in one run
 * draws from the same sequence.
 */
#include "client/GameLogic/resource/ResInfo.h"

#include <cctype>

#include "client/com/load/LoadType.h"
#include "platform/core/Ascii.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace GameLogic {
// The last resource id given in the run; ids count from 1 in every run.
struct ResInfo::RunState {
    static constexpr std::string_view SERVICE_NAME = "resource ids";
    std::uint32_t last = 0;
};

std::shared_ptr<ResInfo::RunState> ResInfo::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using ResIdCounter = ResInfo::RunState;

// Returns a reference, so the constructor's pre-increment changes the shared counter itself; the
// first record gets 1.
std::uint32_t& idCounter() { return platform::Services::current().ensure<ResIdCounter>().last; }

}  // namespace

std::string DownloadResType::getAutoType(std::string_view path) {
    auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::string(DATA);
    // Three characters at most are compared: "a.xml?v=1" yields "xml", while "a.jpeg" yields "jpe"
    // and falls through to Data.
    const std::string ext = platform::asciiLower(path.substr(dot + 1, 3));
    if (ext == com::LoadType::movieExtension() || ext == "png" || ext == "jpg" || ext == "gif")
        return std::string(DISPLAY_OBJECT);
    if (ext == "xml") return std::string(XML);
    if (ext == "dll") return std::string(DLL);
    return std::string(DATA);
}

ResInfo::ResInfo(std::string url, std::string caption, std::string tips, std::string type, std::string priority,
                 std::shared_ptr<ResParentInfo> parentInfo, std::shared_ptr<ResBuffer> targetBuffer,
                 int failRetryTimes_, int blockRetryTimes_)
    : failRetryTimes(failRetryTimes_),
      blockRetryTimes(blockRetryTimes_),
      rid_(++idCounter()),
      url_(std::move(url)),
      caption_(std::move(caption)),
      tips_(std::move(tips)),
      type_(std::move(type)),
      priority_(std::move(priority)),
      parentInfo_(std::move(parentInfo)),
      targetBuffer_(std::move(targetBuffer)) {}

void ResInfo::destroy() {
    url_.clear();
    caption_.clear();
    tips_.clear();
    type_.clear();
    priority_.clear();
    parentInfo_.reset();
    targetBuffer_.reset();
}

// Reserves nothing: the prediction holds only if no other record is made in between.
std::uint32_t ResInfo::peekNextId() { return idCounter() + 1; }

int ResStateInfo::elapsedTime() const {
    // An end time of 0 means the attempt is still running.
    if (loadEndTime != 0) return loadEndTime - loadStartTime;
    return static_cast<int>(platform::EventLoop::current().getTimer()) - loadStartTime;
}

double ResStateInfo::curDownloadSpeed() const {
    if (dataLoaded == 0) return -1;
    int elapsed = elapsedTime();
    // Avoids dividing by zero when bytes arrive within the same millisecond. Otherwise 2000 bytes
    // in 100 ms give 19.52.
    if (elapsed == 0) return 10000000;
    return static_cast<double>(dataLoaded) / elapsed * 0.976;
}

}  // namespace GameLogic
