#pragma once
// KickOffSrvPtl (4101, server to client): the server ends the session.
// Body: int32 why (a reason code, only traced). A body shorter than 4 bytes is
// still a kick-off, with the reason unknown (-1).
#include <cstdint>

#include "platform/bytes/ByteArray.h"

namespace NetManager {

struct KickOffSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4101;
    std::int32_t why = -1;

    explicit KickOffSrvPtl(platform::ByteArray* body) {
        if (body && body->bytesAvailable() >= 4) why = body->readInt();
    }
    explicit KickOffSrvPtl(platform::ByteArray& body) : KickOffSrvPtl(&body) {}
};

}  // namespace NetManager
