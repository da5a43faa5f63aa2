// The card workshop's replies: the deflation and resolve results (5219, 5220)
// and the level-up result it shows (5009, the shared data's reading: the
// levelled card's whole record, handed on as the store hands it).
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)cardUpgrade::ReturnDeflationFightCardResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)cardUpgrade::ReturnResolveFightCardResultSrvPtl::parse(b); },
        [](platform::ByteArray& b) {
            const auto levelled = shareDataModule::ReturnLevelUpCardResultSrvPtl::parse(b);
            shareDataModule::TeamSlots::commit(levelled, [](std::string_view, std::any) {});
        });
    return 0;
}
