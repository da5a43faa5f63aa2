// The formation's old hire replies (7006, 7008, 7010).
#include "client/hire/net/HireMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Runs the input through two reply parsers by way of fuzz::readEach, discarding what they return,
// so only the act of parsing is under test.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)hire::HireAllInfoRespProtocol::parse(b); },
        [](platform::ByteArray& b) { (void)hire::HireFriendToPositionRespProtocol::parse(b); });
    return 0;
}
