// The mountain cultivation's replies (5030, 5032, 5039, 5040): the first byte
// picks the reply, the rest is its body; each parses twice, as a reply asked
// again parses from its first byte, with the cultivation's countdowns stepped
// in between.
#include <exception>
#include <memory>

#include "client/asgard/net/AsgardProtocols.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct World {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};
World* g_world = nullptr;

template <class Msg>
void parseTwice(const std::shared_ptr<platform::ByteArray>& body) {
    Msg msg(Msg::COMMAND_ID);
    msg.setData(body);
    msg.getData();
    g_world->loop.advance(1000);
    msg.getData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_world = new World();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data + 1, size - 1));
    body->setEndian(platform::Endian::Little);
    try {
        using namespace asgard;
        switch (data[0] % 4) {
        case 0: parseTwice<AsgardReturnCultivationReportInfo>(body); break;
        case 1: parseTwice<AsgardUpdateCultivationInfo>(body); break;
        case 2: parseTwice<AsgardReturnCultivationInfo>(body); break;
        default: parseTwice<AsgardReturnBigBlessWaiter>(body); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
