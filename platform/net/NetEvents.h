#pragma once
// Events shared by the network facilities (TCP sockets and HTTP requests).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/events/Event.h"

namespace platform {

// Progress of a transfer. For "socketData" `bytesLoaded` is the number of bytes
// that arrived with this event and `bytesTotal` the number now waiting to be read
// (the socket's bytesAvailable). For HTTP "progress" they are the body bytes
// received so far and the announced body size (0 when the server did not say).
class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view SOCKET_DATA = "socketData";

    ProgressEvent(std::string type, std::size_t bytesLoaded, std::size_t bytesTotal)
        : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<ProgressEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    std::size_t bytesLoaded_;
    std::size_t bytesTotal_;
};

// An input/output failure: a refused or failed connection, a reset, a failed
// HTTP transfer. `errorId` is the system error number (errno) for sockets, the
// HTTP status (or 0 when no response arrived) for HTTP; `text` says what failed.
class IoErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";

    IoErrorEvent(std::string type, int errorId, std::string text)
        : Event(std::move(type)), errorId_(errorId), text_(std::move(text)) {}

    int errorId() const { return errorId_; }
    const std::string& text() const { return text_; }

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<IoErrorEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    int errorId_;
    std::string text_;
};

// Raised by a socket when everything written and flushed has been handed to the
// network (`bytesPending` is then 0).
class OutputProgressEvent : public Event {
public:
    static constexpr std::string_view OUTPUT_PROGRESS = "outputProgress";

    OutputProgressEvent(std::string type, std::size_t bytesPending, std::size_t bytesTotal)
        : Event(std::move(type)), bytesPending_(bytesPending), bytesTotal_(bytesTotal) {}

    std::size_t bytesPending() const { return bytesPending_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<OutputProgressEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    std::size_t bytesPending_;
    std::size_t bytesTotal_;
};

}  // namespace platform
