// The formation's old hire replies (7006, 7008, 7010).
#include <exception>

#include "client/hire/net/HireMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    body.setEndian(platform::Endian::Little);
    try {
        (void)hire::HireAllInfoRespProtocol::parse(body);
    } catch (const std::exception&) {}
    try {
        (void)hire::HireFriendToPositionRespProtocol::parse(body);
    } catch (const std::exception&) {}
    return 0;
}
