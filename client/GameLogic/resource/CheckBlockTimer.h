#pragma once
// The stall check of the second downloader: a repeating timer per running
// transfer, with the period DEFAULT_BLOCK_TIME x the attempt number (2000,
// 4000, ... 12000 ms for the first to the sixth attempt). At a tick that finds
// the same byte count as the tick before (0 for a new attempt), it sends
// "res_load_blocked" with the loader. Timers are pooled and never destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {
class Services;
}  // namespace platform

namespace GameLogic {

class ResLoader;

// The payload of "res_load_blocked".
using BlockedEvent = platform::DataEvent<std::shared_ptr<ResLoader>>;

class CheckBlockTimer {
public:
    static constexpr std::uint32_t DEFAULT_BLOCK_TIME = 2000;

    static void assign(const std::shared_ptr<ResLoader>& loader);
    static void unAssign(const ResLoader* loader);
    static platform::ListenerId addEventListener(std::string_view type, platform::Listener listener);
    static void removeEventListener(platform::ListenerId id);

    // The period a loader's timer runs with (0 when it has none).
    static double periodOf(const ResLoader* loader);
    static std::size_t activeCount();
    static std::size_t pooledCount();
    // For tests: stops every timer and forgets the pool and the listeners.
    static void reset();

    // The run's stall timers, their pool and listeners: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace GameLogic
