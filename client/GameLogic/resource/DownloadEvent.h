#pragma once
// The events of the second downloader. Every event goes out on the download
// manager's one event source under its plain name and, for a request with
// per-request listeners, once more under the name followed by the request id
// in decimal digits ("load_complete12").
#include <memory>
#include <string>
#include <string_view>

#include "client/GameLogic/resource/ResInfo.h"
#include "platform/events/Event.h"

namespace GameLogic {

class SwfLibPicker;

class DownloadEvent : public platform::Event {
public:
    static constexpr std::string_view LOAD_REQUEST = "load_request";
    static constexpr std::string_view LOAD_OPEN = "load_open";
    static constexpr std::string_view LOAD_PROGRESS = "load_progress";
    static constexpr std::string_view LOAD_BLOCK = "load_block";
    static constexpr std::string_view LOAD_COMPLETE = "load_complete";
    static constexpr std::string_view LOAD_FAIL = "load_fail";
    static constexpr std::string_view LOAD_CANCEL = "load_cancel";
    static constexpr std::string_view QUEUE_EMPTY = "queue_empty";
    static constexpr std::string_view ADD_TO_QUEUE = "add_to_queu";
    static constexpr std::string_view REMOVE_FROM_QUEUE = "remove_from_queue";

    // Internal signals of the loader and the stall check to the manager.
    static constexpr std::string_view RES_LOAD_REQUEST = "res_load_data_request";
    static constexpr std::string_view RES_LOAD_DATAOPEN = "res_load_data_open";
    static constexpr std::string_view RES_LOAD_PROGRESS = "res_load_progress";
    static constexpr std::string_view RES_LOAD_COMPLETED = "res_load_completed";
    static constexpr std::string_view RES_LOAD_FAILED = "res_load_failed";
    static constexpr std::string_view RES_LOAD_BLOCKED = "res_load_blocked";

    explicit DownloadEvent(std::string type, ResData data = {}, std::shared_ptr<platform::ByteArray> bytes = nullptr,
                           std::shared_ptr<ResStateInfo> stateInfo = nullptr,
                           std::shared_ptr<ResInfo> resInfo = nullptr)
        : platform::Event(std::move(type)),
          data_(std::move(data)),
          bytes_(std::move(bytes)),
          stateInfo_(std::move(stateInfo)),
          resInfo_(std::move(resInfo)) {}

    const ResData& data() const { return data_; }
    const std::shared_ptr<platform::ByteArray>& bytes() const { return bytes_; }
    const std::shared_ptr<ResStateInfo>& stateInfo() const { return stateInfo_; }
    const std::shared_ptr<ResInfo>& resInfo() const { return resInfo_; }
    // The request id of the two queue events (0 otherwise).
    std::uint32_t rid() const {
        auto* id = std::get_if<std::uint32_t>(&data_);
        return id ? *id : 0;
    }
    // A new picker over `data` when it is a movie holder, else null.
    std::shared_ptr<SwfLibPicker> swfLib() const;

    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<DownloadEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    ResData data_;
    std::shared_ptr<platform::ByteArray> bytes_;
    std::shared_ptr<ResStateInfo> stateInfo_;
    std::shared_ptr<ResInfo> resInfo_;
};

// A new picker over a result that is a movie holder, else null.
std::shared_ptr<SwfLibPicker> swfLibOf(const ResData& data);

}  // namespace GameLogic
