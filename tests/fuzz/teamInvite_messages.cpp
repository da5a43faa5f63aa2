// The team invitation inbox's server messages, each handed the whole input
// as its body.
#include "client/teamInvite/net/TeamInviteMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teamInvite;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)InvitatedJoinTeamDuplicateSrvPtl(b); },
        [](platform::ByteArray& b) { (void)UpdateRefuseTeamDuplicateInvitateSrvPtl(b); });
    return 0;
}
