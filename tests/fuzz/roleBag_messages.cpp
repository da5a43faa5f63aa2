// The bag's item-moved reply (4406) and the bond list (5208).
#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Passes the input to fuzz::readEach with one reader for each of the two replies; parsed values
// are dropped, and an exception leaves the reader for readEach to deal with.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)roleBag::ToCntBagItemMove::parse(b); },
        [](platform::ByteArray& b) { (void)GameLogic::recruit::JibanInfoSrvPtl::parse(b); });
    return 0;
}
