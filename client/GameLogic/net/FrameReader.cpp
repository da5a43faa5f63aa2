/*
 * Turns buffered input into frames with two states: waiting for a header, or waiting for the body
 * that header announced. The header and body length are kept between calls of next(), so a body
 * that arrives late is picked up without reading the header again.
 */
#include "client/GameLogic/net/FrameReader.h"

#include <array>
#include <vector>

#include "platform/core/Error.h"

namespace GameLogic {

FrameReader::FrameReader(std::size_t maxInflatedBody) : maxInflated_(maxInflatedBody) {}

std::size_t FrameReader::maxInflatedBodyFor(std::int32_t cmdID) const {
    const auto it = kindCaps_.find(cmdID);
    return it == kindCaps_.end() ? maxInflated_ : it->second;
}

void FrameReader::reset() {
    waitingHeader_ = true;
    head_ = {};
    bodyLength_ = 0;
}

FrameReader::Result FrameReader::next(FrameInput& input) {
    Result result;
    if (waitingHeader_) {
        if (input.available() < static_cast<std::size_t>(SocketHeadInfo::HEAD_LENGTH)) return result;
        std::array<std::uint8_t, SocketHeadInfo::HEAD_LENGTH> raw{};
        input.read(raw);
        platform::ByteArray headBytes{std::span<const std::uint8_t>(raw)};
        head_ = SocketHeadInfo::read(headBytes);
        result.head = head_;
        // dataLen counts the header too, so this check keeps the subtraction below from going
        // negative and wrapping to a huge unsigned length. A total of HEAD_LENGTH + 5 leaves a
        // body of 5 bytes.
        if (head_.dataLen < SocketHeadInfo::HEAD_LENGTH) {
            result.step = Step::Malformed;
            result.why = "frame length " + std::to_string(head_.dataLen);
            return result;
        }
        bodyLength_ = static_cast<std::uint32_t>(head_.dataLen - SocketHeadInfo::HEAD_LENGTH);
        if (bodyLength_ == 0) {
            result.step = Step::Frame;
            return result;
        }
        waitingHeader_ = false;
    }
    result.head = head_;
    if (input.available() < bodyLength_) return result;
    std::vector<std::uint8_t> bytes(bodyLength_);
    input.read(bytes);
    // The body's bytes are consumed by now, so the state moves on before inflating; a dropped
    // frame then leaves the reader at the next header.
    waitingHeader_ = true;
    auto body = std::make_shared<platform::ByteArray>(std::move(bytes));
    body->setEndian(platform::Endian::Little);
    if (head_.compress == 1) {
        const std::size_t cap = maxInflatedBodyFor(head_.cmdID);
        try {
            body->uncompress(cap);
        } catch (const platform::RangeError&) {
            result.step = Step::Dropped;
            result.why = "its body inflates past " + std::to_string(cap) + " bytes";
            return result;
        } catch (const std::exception& e) {
            result.step = Step::Dropped;
            result.why = std::string("its body does not inflate (") + e.what() + ")";
            return result;
        }
    }
    body->setPosition(0);
    result.step = Step::Frame;
    result.body = std::move(body);
    return result;
}

}  // namespace GameLogic
