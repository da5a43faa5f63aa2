// The expedition road's replies and pushes (5225, 5226, 5232, 5233, 5234):
// the first byte picks the reader, the rest is its input.
#include <exception>

#include "client/sarvekRoad/net/SarvekRoadMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Builds one of five messages, chosen by the first byte, from the remaining bytes read as
// little-endian; a std::exception means the body was refused.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    body.setEndian(platform::Endian::Little);
    try {
        using namespace sarvekRoad;
        // A first byte of 9 gives 9 % 5 = 4 and so the default case. Each message is a temporary
        // whose constructor takes the body.
        switch (data[0] % 5) {
        case 0: ReturnExpeditionInfoSrvPtl{body}; break;
        case 1: ReturnNextGuarderInfoSrvPtl{body}; break;
        case 2: ReturnGetExpeditionAwardSrvPtl{body}; break;
        case 3: ReturnUpdateExpeditionMyInfoSrvPtl{body}; break;
        default: ReturnUpdateExpeditionHpInfoSrvPtl{body}; break;
        }
    } catch (const std::exception&) {}
    return 0;
}
