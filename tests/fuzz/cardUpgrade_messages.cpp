// The card workshop's deflation and resolve results (5219, 5220).
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)cardUpgrade::ReturnDeflationFightCardResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)cardUpgrade::ReturnResolveFightCardResultSrvPtl::parse(b); });
    return 0;
}
