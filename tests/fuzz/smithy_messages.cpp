// The forge's replies: the batch-refine rolls (5134), the save of a refine
// (4413), the strengthening preview (4421), the one-key cost (5223), the element
// star info (5154) and a result code.
#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = GameLogic::smithy;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)s::ReturnBatchBaptizeInfo::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnSaveBaptizeItemRstSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnStrengthPreviewInfoSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnOneKeyStrengthNeedMoneySrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnLevelUpElemInfo::parse(b); },
        [](platform::ByteArray& b) { (void)s::ReturnStrengthEquipmentRstSrvPtl::parse(b); });
    return 0;
}
