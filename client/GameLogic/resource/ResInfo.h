#pragma once
// Records of the second downloader: the request (ResInfo), the state of one
// attempt (ResStateInfo), the placement of a result (ResParentInfo), the
// priorities (DownLoadPriorityType), the decoding kinds (DownloadResType) and
// the decoded result (ResData).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/bytes/ByteArray.h"

namespace platform {
class Services;
class Bitmap;
class DisplayObjectContainer;
class XmlDocument;
}  // namespace platform

namespace com {
class SwfLoader;
}

namespace GameLogic {

class ResBuffer;

// A decoded result: a picture (a bitmap over its own copy of the pixels), a
// movie holder, an XML document, the raw bytes, or (in the two queue events)
// a request id.
using ResData =
    std::variant<std::monostate, std::shared_ptr<platform::Bitmap>, std::shared_ptr<com::SwfLoader>,
                 std::shared_ptr<platform::XmlDocument>, std::shared_ptr<platform::ByteArray>, std::uint32_t>;

struct DownLoadPriorityType {
    static constexpr std::string_view IMMEDIATELY = "immediately";
    static constexpr std::string_view HIGH_UP = "high_up";
    static constexpr std::string_view HIGH_END = "high_end";
    static constexpr std::string_view LOW_UP = "low_up";
    static constexpr std::string_view LOW_END = "low_end";
    static constexpr std::string_view IDLE_UP = "idle_up";
    static constexpr std::string_view IDLE_END = "idle_end";
};

struct DownloadResType {
    static constexpr std::string_view AUTO = "Auto";
    static constexpr std::string_view DISPLAY_OBJECT = "DisplayObject";
    static constexpr std::string_view XML = "XML";
    static constexpr std::string_view DLL = "DLL";
    static constexpr std::string_view EXT_APPLICATION = "ExtApplication";
    static constexpr std::string_view DATA = "Data";

    // The kind of a path from the (at most three) characters after its last
    // ".", in lower case: the movie extension, png, jpg and gif are display
    // objects, xml is XML, dll is DLL, anything else Data.
    static std::string getAutoType(std::string_view path);
};

// Where a decoded result goes (read-only once made).
class ResParentInfo {
public:
    explicit ResParentInfo(std::shared_ptr<platform::DisplayObjectContainer> parent, int resOffsetX = 0,
                           int resOffsetY = 0, double resScaleX = 1, double resScaleY = 1)
        : parent_(std::move(parent)),
          resOffsetX_(resOffsetX),
          resOffsetY_(resOffsetY),
          resScaleX_(resScaleX),
          resScaleY_(resScaleY) {}
    const std::shared_ptr<platform::DisplayObjectContainer>& parent() const { return parent_; }
    int resOffsetX() const { return resOffsetX_; }
    int resOffsetY() const { return resOffsetY_; }
    double resScaleX() const { return resScaleX_; }
    double resScaleY() const { return resScaleY_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> parent_;
    int resOffsetX_, resOffsetY_;
    double resScaleX_, resScaleY_;
};

// One request. Ids come from a process-wide counter starting at 1; 0 never
// names a request.
class ResInfo {
public:
    ResInfo(std::string url, std::string caption = {}, std::string tips = {}, std::string type = {},
            std::string priority = {}, std::shared_ptr<ResParentInfo> parentInfo = nullptr,
            std::shared_ptr<ResBuffer> targetBuffer = nullptr, int failRetryTimes = 0, int blockRetryTimes = 0);

    std::uint32_t RID() const { return rid_; }
    const std::string& url() const { return url_; }
    const std::string& caption() const { return caption_; }
    const std::string& tips() const { return tips_; }
    // "Auto" when absent or empty.
    std::string type() const { return type_.empty() ? std::string(DownloadResType::AUTO) : type_; }
    // "high_end" when absent or empty.
    std::string priority() const { return priority_.empty() ? std::string(DownLoadPriorityType::HIGH_END) : priority_; }
    void setPriority(std::string p) { priority_ = std::move(p); }
    const std::shared_ptr<ResParentInfo>& parentInfo() const { return parentInfo_; }
    const std::shared_ptr<ResBuffer>& targetBuffer() const { return targetBuffer_; }
    int failRetryTimes = 0;
    int blockRetryTimes = 0;

    // Clears the texts and the two records; the id and the allowances stay.
    void destroy();

    // The id the next record will get (packages file their requests under it
    // before asking, so that a request that completes inside load is heard).
    // Ids count from 1 in each run.
    static std::uint32_t peekNextId();

    // The run's last id given: a member of the run (client::ClientRun); a
    // loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    std::uint32_t rid_;
    std::string url_, caption_, tips_, type_, priority_;
    std::shared_ptr<ResParentInfo> parentInfo_;
    std::shared_ptr<ResBuffer> targetBuffer_;
};

// The state of one attempt.
struct ResStateInfo {
    static constexpr std::string_view STA_LOAD_FROM_BUFFER = "Data Duplicate From Buffer Completed";
    static constexpr std::string_view STA_LOADING = "Data Loading";
    static constexpr std::string_view STA_START_LOAD_FAILED = "Start Load Data Failed";
    static constexpr std::string_view STA_LOAD_COMPLETED = "Data Load Completed";
    static constexpr std::string_view STA_LOAD_IOERROR = "Load IO Error";
    static constexpr std::string_view STA_LOAD_SECURITY_ERROR = "Load Security Error";
    static constexpr std::string_view STA_DECODING = "Decoding";
    static constexpr std::string_view STA_START_DECODE_FAILED = "Start Decode Failed";
    static constexpr std::string_view STA_DATA_ERROR = "Data Error";
    static constexpr std::string_view STA_DATA_OK = "Date OK";
    static constexpr std::string_view STA_LOAD_CANCELLED = "Load Cancelled";

    bool resCompleted = false;
    bool dataCompleted = false;
    std::uint32_t dataTotal = 0;
    std::uint32_t dataLoaded = 0;
    std::string sta;
    int loadStartTime = 0;  // ms since the client started
    int loadEndTime = 0;
    bool useVC = false;
    // Internal: the byte count the stall check saw last.
    std::uint32_t lastDataLoaded = 0;

    // loadEndTime - loadStartTime once the end is set, else now - start.
    int elapsedTime() const;
    // -1 while nothing is loaded, 10000000 for no elapsed time, else
    // dataLoaded / elapsed ms * 0.976.
    double curDownloadSpeed() const;
    void destroy() { sta.clear(); }
};

}  // namespace GameLogic
