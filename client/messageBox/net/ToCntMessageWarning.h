#pragma once
// 4361, the server's request for a box: int32 type (1 warning, 6 confirm box,
// 8 marquee, 9 chat notice), int32 index (the message id), int32 pos, int32 n
// and n client strings (the marker values), int32 m and m item records (not
// read: nothing follows them and the client does not use them).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace messageBox {

struct ToCntMessageWarning {
    static constexpr std::int32_t COMMAND_ID = 4361;
    static constexpr std::int32_t TYPE_WARNING = 1;
    static constexpr std::int32_t TYPE_CONFIRM = 6;
    static constexpr std::int32_t TYPE_BULLETIN = 8;
    static constexpr std::int32_t TYPE_CHAT = 9;

    std::int32_t type = 0;
    std::int32_t index = 0;
    std::int32_t pos = 0;
    std::vector<std::string> param;
    std::int32_t itemCount = 0;

    // Reads from the buffer's start; a short or malformed body throws
    // platform::RangeError.
    static ToCntMessageWarning parse(platform::ByteArray& bytes);
};

}  // namespace messageBox
