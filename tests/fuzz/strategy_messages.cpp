// The strategy viewer's server message (5065): the recorded fights of a stage,
// whose count is checked against the body before anything is made.
#include <exception>

#include "client/Strategy/net/StrategyMessages.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    try {
        Strategy::ReturnBossStrategySrvPtl msg(body);
        (void)msg;
    } catch (const std::exception&) {}
    return 0;
}
