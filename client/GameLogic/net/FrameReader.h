#pragma once
// FrameReader: cuts the game server's byte stream into frames.
//
// The reader takes bytes from a FrameInput only once a whole header or a whole
// body is there, so partial frames wait in the input. Each call to next()
// settles at most one frame:
//   * Frame      a complete frame: its header and its body (inflated when the
//                header says so; no body when the frame has none);
//   * Dropped    a frame whose flagged body fails to inflate or inflates past
//                the cap: `why` says which; reading goes on at the next header;
//   * Malformed  a header whose total length is below the header size: the
//                stream cannot be resynchronised and must be dropped;
//   * NeedMore   not enough bytes for the next step.
// The inflate cap is applied while inflating: a body that would grow past it
// stops there. Every kind has the default cap; a kind that needs more (the
// battle record) is given its own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "client/GameLogic/net/SocketHeadInfo.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

class FrameInput {
public:
    virtual ~FrameInput() = default;
    virtual std::size_t available() const = 0;
    // Reads exactly dest.size() bytes (never more than available()).
    virtual void read(std::span<std::uint8_t> dest) = 0;
};

class FrameReader {
public:
    // The default cap on an inflated body.
    static constexpr std::size_t DEFAULT_MAX_INFLATED_BODY = std::size_t{1} << 20;

    enum class Step { NeedMore, Frame, Dropped, Malformed };
    struct Result {
        Step step = Step::NeedMore;
        SocketHeadInfo head;
        std::shared_ptr<platform::ByteArray> body;  // Frame with a body only
        std::string why;                            // Dropped and Malformed
    };

    explicit FrameReader(std::size_t maxInflatedBody = DEFAULT_MAX_INFLATED_BODY);

    Result next(FrameInput& input);
    // Forgets a header read and waits for the next one.
    void reset();

    bool waitingForHeader() const { return waitingHeader_; }
    std::size_t maxInflatedBody() const { return maxInflated_; }
    void setMaxInflatedBody(std::size_t bytes) { maxInflated_ = bytes; }
    // The cap of one kind, and the cap in force for a kind.
    void setMaxInflatedBodyFor(std::int32_t cmdID, std::size_t bytes) { kindCaps_[cmdID] = bytes; }
    std::size_t maxInflatedBodyFor(std::int32_t cmdID) const;

private:
    std::size_t maxInflated_;
    std::map<std::int32_t, std::size_t> kindCaps_;
    bool waitingHeader_ = true;
    SocketHeadInfo head_;
    std::uint32_t bodyLength_ = 0;
};

}  // namespace GameLogic
