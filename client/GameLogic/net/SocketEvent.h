#pragma once
// Events of the framed game socket: SocketEvent for connection changes and
// received frames, SocketDebugEvent for the per-frame debug record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/GameLogic/net/SocketHeadInfo.h"
#include "platform/bytes/ByteArray.h"
#include "platform/events/Event.h"

namespace GameLogic {

class SocketEvent : public platform::Event {
public:
    static constexpr std::string_view REQUEST = "SocketEvent_request";
    static constexpr std::string_view CONNECT = "SocketEvent_connect";
    static constexpr std::string_view CLOSE = "SocketEvent_close";
    static constexpr std::string_view ERROR = "SocketEvent_error";
    static constexpr std::string_view SECURITY_ERROR = "SocketEvent_security";
    static constexpr std::string_view OUTPUT_PROGRESS = "SocketEvent_outputProgress";

    // The event type of the frames of one command id: "cmd_" + id.
    static std::string cmdType(std::int32_t cmdID) { return "cmd_" + std::to_string(cmdID); }

    explicit SocketEvent(std::string type, std::optional<SocketHeadInfo> head = std::nullopt,
                         std::shared_ptr<platform::ByteArray> body = nullptr)
        : Event(std::move(type)), headInfo(head), data(std::move(body)) {}

    // The frame's header (frames only).
    std::optional<SocketHeadInfo> headInfo;
    // The frame's body at position 0 (inflated when flagged), or none for an
    // empty body. Every listener of one frame shares this buffer. For REQUEST:
    // the text "host:port" of the attempt.
    std::shared_ptr<platform::ByteArray> data;

    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<SocketEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

class SocketDebugEvent : public platform::Event {
public:
    static constexpr std::string_view SEND = "SocketDebugEvent_send";
    static constexpr std::string_view DATA = "SocketDebugEvent_data";

    SocketDebugEvent(std::string type, std::int32_t id, std::int32_t length)
        : Event(std::move(type)), cmdID(id), dataLength(length) {}

    std::int32_t cmdID;
    std::int32_t dataLength;

    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<SocketDebugEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace GameLogic
