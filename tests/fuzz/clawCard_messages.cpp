// The card-draw result (5070) as the router reads it: a count and that many
// item records, inside a run (the item records read the run's tables); and
// the stand-in's reading of the rotating-shop requests (5055, 5058, 5056).
#include <exception>

#include "client/clawCard/net/ClawCardMessages.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/DrawAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    fuzz::readEach(data, size, [](platform::ByteArray& b) { (void)clawCard::ReturnClawCardResSrvPtl(b); });
    const devserver::Bytes request(data, data + size);
    for (int cmd : {5055, 5058, 5056}) {
        try {
            (void)devserver::readRandomShop(cmd, request);
        } catch (const std::exception&) {}
    }
    return 0;
}
