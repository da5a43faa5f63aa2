// The silver mine's state (4953): the private list, the public rooms and
// their slots, each slot with its optional occupant and reward list.
#include <exception>

#include "client/mine/net/MineMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    body.setEndian(platform::Endian::Little);
    try {
        mine::ReturnMineInfoSrvPtl state(body);
        for (const auto& vo : state.privateMines) (void)vo->minerals();
    } catch (const std::exception&) {}
    return 0;
}
