// The story's server messages read from a body: the drama push (4450) and the
// list of completed dramas (4452). The first byte picks the reader, the rest
// is the body.
#include <exception>

#include "client/mainStory/net/MainStoryMessages.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    try {
        if (data[0] % 2 == 0) {
            mainStory::NotifyDramaActiveSrvPtl push(body);
            (void)push;
        } else {
            mainStory::NotifyAllCompleteDramaSrvPtl list(body);
            if (list.dramas.size() * 4 > size) __builtin_trap();
        }
    } catch (const std::exception&) {}
    return 0;
}
