// The level-up message (4382) and the realm promotion (4399). The first byte
// picks the reader, the rest is the body.
#include <exception>

#include "client/popup/net/LevelUpInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    try {
        if (data[0] & 1)
            (void)popup::RealmPromotion::parse(body);
        else
            (void)popup::LevelUpInfo::parse(body);
    } catch (const std::exception&) {}
    return 0;
}
