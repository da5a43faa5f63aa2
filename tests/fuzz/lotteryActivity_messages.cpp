// The lucky wheel's draw result (5336).
#include <exception>

#include "client/lotteryActivity/net/LotteryActivityMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Hands the whole input, as one little-endian body, to the draw result's parser. A std::exception
// counts as a refused body, so the run still returns 0.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    body.setEndian(platform::Endian::Little);
    try {
        lotteryActivity::ReturnGetDiamondAward::parse(body);
    } catch (const std::exception&) {}
    return 0;
}
