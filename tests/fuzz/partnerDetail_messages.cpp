// The partner detail's replies: level-up 4480, talent 4481, preview 4396.
#include "client/partnerDetail/net/PartnerMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Passes the input to fuzz::readEach with one reader per reply. The readers throw the parsed
// values away and catch nothing themselves, so a parser's exception goes up to readEach.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)partnerDetail::ReturnUpgradeFighterSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)partnerDetail::ReturnUnlockTalentRstSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)partnerDetail::ReturnPreViewFightLevelUpSrvPtl::parse(b); });
    return 0;
}
