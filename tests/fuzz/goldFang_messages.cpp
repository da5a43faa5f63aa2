// The gem workshop's replies: the set, removal, combine and enchant results
// (5014, 5017, 5019, 5273), each one int32 read from the body's start.
#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = GameLogic::smithy;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)s::ReturnSetGemToEquipResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnRemoveGemResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnLevelUpGemResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnEchantCntPtl::parse(b); });
    return 0;
}
