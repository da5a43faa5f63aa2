// The climbing tower's replies (4804 to 4822): the first byte picks the
// reply, the rest is its body.
#include <exception>

#include "client/lostTower/net/LostTowerMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Builds one of seven replies straight from a little-endian body, each constructor doing its
// reading, and accepts any standard exception it throws.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    body.setEndian(platform::Endian::Little);
    try {
        using namespace lostTower;
        // A first byte of 9 gives 9 % 7 = 2, the award reply.
        switch (data[0] % 7) {
        // Braces matter here: with parentheses the statement would declare a new variable named
        // body instead of reading this one.
        case 0: ReturnCurClimbLevelStateSrvPtl{body}; break;
        case 1: ReturnClimbNextTowerResultSrvPtl{body}; break;
        case 2: ReturnClimbTowerAwardInfoSrvPtl{body}; break;
        case 3: ReturnClimbTowerRankSrvPtl{body}; break;
        case 4: ReturnAutoClimbTowerStateSrvPtl{body}; break;
        case 5: ReturnSwitchClimbUIStateSrvPtl{body}; break;
        default: ReturnResetClimbTowerResultSrvPtl{body}; break;
        }
    } catch (const std::exception&) {}
    return 0;
}
