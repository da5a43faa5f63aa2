// The friends' replies as the router reads them: the person lists, the one
// person replies and the vigour list with its take count.
#include "client/friends/net/FriendMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)friends::ReturnGetStrangersSrvPtl(b); },
        [](platform::ByteArray& b) { (void)friends::ReturnAddFriendFeedBackSrvPtl(b); },
        [](platform::ByteArray& b) { (void)friends::ReturnGetVigourInfoSrvPtl(b); },
        [](platform::ByteArray& b) { (void)friends::ReturnOneKeyAddFriendInfoSrvPtl(b); },
        [](platform::ByteArray& b) { (void)friends::ReturnDelFriendFeedBackSrvPtl(b); });
    return 0;
}
