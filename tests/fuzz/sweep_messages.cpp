// The sweep's server message (4853): one fight of a sweep or its end marker,
// with its two reward lists, read from the whole body.
#include <exception>

#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    try {
        fighterSweep::ReturnFighterSweepInfoSrvPtl msg(body);
        if (msg.award) (void)msg.award->itemList();
        if (msg.randaward) (void)msg.randaward->itemList();
    } catch (const std::exception&) {}
    return 0;
}
