// The local stand-in's timed pushes, read from a scenario file and scheduled
// for a connection that has already gone away, then run off on the manual
// clock.
#include <exception>
#include <memory>
#include <string>

#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/Pushes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonValue scenario;
    try {
        scenario = platform::Json::parse(fuzz::text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    try {
        devserver::schedulePushes(loop, scenario, std::shared_ptr<devserver::Connection>(),
                                  [](std::string_view name) { return "<" + std::string(name) + ">"; });
    } catch (const std::exception&) {
        return 0;
    }
    loop.advance(24 * 60 * 60 * 1000);
    return 0;
}
