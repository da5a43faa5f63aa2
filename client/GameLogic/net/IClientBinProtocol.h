#pragma once
// Request styles of the game protocol.
//
// IClientBinProtocol: a request with a byte-encoded body. Request classes
// ("...CntPtl") derive from BinRequest, write their fields into the body in the
// constructor and are sent once: sending empties the body.
#include <cstdint>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace GameLogic {

class IClientBinProtocol {
public:
    virtual ~IClientBinProtocol() = default;
    virtual std::int32_t cmdID() const = 0;
    // The body, or nullptr for a request without fields.
    virtual platform::ByteArray* data() = 0;
};

// The common base of byte-encoded requests: a little-endian body buffer that
// the subclass fills in its constructor.
class BinRequest : public IClientBinProtocol {
public:
    explicit BinRequest(std::int32_t cmdID, bool hasBody = true) : cmdID_(cmdID), hasBody_(hasBody) {
        body_.setEndian(platform::Endian::Little);
    }
    std::int32_t cmdID() const override { return cmdID_; }
    platform::ByteArray* data() override { return hasBody_ ? &body_ : nullptr; }

protected:
    // Appends a string: int32 byte count in the buffer's order, then UTF-8.
    void writeStr(std::string_view text) { body_.writeString(text); }
    platform::ByteArray body_;

private:
    std::int32_t cmdID_;
    bool hasBody_;
};

}  // namespace GameLogic
