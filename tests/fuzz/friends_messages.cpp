// The friends' replies as the router reads them: the person lists, the one
// person replies and the vigour list with its take count.
#include <exception>

#include "client/friends/net/FriendMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = [&](auto make) {
        platform::ByteArray body(fuzz::bytes(data, size));
        body.setEndian(platform::Endian::Little);
        try {
            make(body);
        } catch (const std::exception&) {}
    };
    read([](platform::ByteArray& b) { (void)friends::ReturnGetStrangersSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)friends::ReturnAddFriendFeedBackSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)friends::ReturnGetVigourInfoSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)friends::ReturnOneKeyAddFriendInfoSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)friends::ReturnDelFriendFeedBackSrvPtl(b); });
    return 0;
}
