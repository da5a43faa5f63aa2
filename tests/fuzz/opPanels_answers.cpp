// The stand-in's reading of the events panels' requests: an event's content
// (5150), a claim (5152) and an exchange (5271); the first byte picks one,
// the rest is the body.
#include <exception>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/OpPanelAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const devserver::Bytes body(data + 1, data + size);
    try {
        switch (data[0] % 3) {
        case 0: (void)devserver::readPanelContent(body); break;
        case 1: (void)devserver::readPanelClaim(body); break;
        default: (void)devserver::readPanelExchange(body); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
