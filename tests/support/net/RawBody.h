#pragma once
// A message class for tests that read a frame's body themselves: it keeps a
// copy of the body, rewound, and is listed like any message class
// (basic::reads<RawBody<id>>()).
#include <cstdint>

#include "platform/bytes/ByteArray.h"

namespace testing_support {

template <std::int32_t Id>
struct RawBody {
    static constexpr std::int32_t COMMAND_ID = Id;
    explicit RawBody(platform::ByteArray& bytes) : body(bytes) {
        body.setEndian(bytes.endian());
        body.setPosition(0);
        bytes.setPosition(bytes.length());
    }
    platform::ByteArray body;
};

}  // namespace testing_support
