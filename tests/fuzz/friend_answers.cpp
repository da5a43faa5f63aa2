// The friends requests as the stand-in reads them: one text (6915, 6917,
// 6921, 6923, 6925, 6935, 5190) or an empty body, every count checked.
#include <exception>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/FriendAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const devserver::Bytes body(data, data + size);
    try {
        (void)devserver::readFriendText(6915, body);
    } catch (const std::exception&) {}
    try {
        devserver::readFriendEmpty(6919, body);
    } catch (const std::exception&) {}
    return 0;
}
