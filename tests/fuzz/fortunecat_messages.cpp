// The fortune cat's replies: the state (4434) and a gain (4435).
#include <exception>
#include <memory>

#include "client/fortunecat/net/FortuneCatMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Feeds the same little-endian body to the state reader and then to the gain reader; a standard
// exception from one is an accepted outcome and the other still runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data, size));
    body->setEndian(platform::Endian::Little);
    try {
        fortunecat::FortuneCatInfoRespProtocol info;
        info.setData(body);
        info.getData();
    } catch (const std::exception&) {}
    // A second try block, so a body too short for the state still reaches this reader.
    try {
        fortunecat::FortuneCatGainRespProtocol gain;
        gain.setData(body);
        gain.getData();
    } catch (const std::exception&) {}
    return 0;
}
