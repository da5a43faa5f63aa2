// The operations events' replies: the first byte picks 5203, 4698 or 5139,
// the rest is its body.
#include <exception>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "platform/bytes/DecodeBudget.h"
#include "tests/fuzz/FuzzSupport.h"

// Picks one of three reply parsers by the first byte and gives it the remaining bytes as a
// little-endian body; a std::exception counts as a refused body.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte, data[0] could not be read and size - 1 would wrap round.
    if (size == 0) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    body.setEndian(platform::Endian::Little);
    try {
        using namespace opActivity;
        switch (data[0] % 3) {
        case 0: ReturnOpActivityInfoSrvPtl::parse(body); break;
        case 1: ReturnIncomeSrvPtl::parse(body); break;
        default: ReturnLevelGrowthPlan::parse(body); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
