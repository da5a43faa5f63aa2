#pragma once
// The game socket's frame headers. Inbound (server to client) frames start with
// 5 bytes: int16 command id, int16 total length (header included), int8
// compression flag (1: the body is a zlib stream). Outbound frames start with 4
// bytes: uint16 command id, uint16 body length + 4. Both little-endian.
#include <cstdint>
#include <string>

#include "platform/bytes/ByteArray.h"

namespace GameLogic {

struct SocketHeadInfo {
    static constexpr std::int32_t HEAD_LENGTH = 5;
    // Outbound header size.
    static constexpr std::int32_t OUT_HEAD_LENGTH = 4;

    std::int32_t cmdID = 0;
    std::int32_t dataLen = 0;   // total length as read, header included
    std::int32_t compress = 0;  // compression flag as read

    // Reads the three header fields from `bytes` (at least HEAD_LENGTH bytes
    // must be available; RangeError otherwise).
    static SocketHeadInfo read(platform::ByteArray& bytes);
    // The 4-byte outbound header for a body of `dataLen` bytes: the id and
    // dataLen + 4, little-endian. `compress` has no effect (bodies going out
    // are never compressed).
    static platform::ByteArray createData(std::int32_t cmdID, std::int32_t dataLen, bool compress = true);
    // A command id as the logs print it: lower-case hex without a prefix (a
    // negative id as its 32-bit two's complement).
    static std::string hexId(std::int32_t cmdID);
};

}  // namespace GameLogic
