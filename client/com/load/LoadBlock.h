#pragma once
// The stall watch: one repeating 10-second timer per item in transfer. A whole
// period without new bytes is a stall, and the item's onBlock runs. Timers are
// pooled and reused. The watch belongs to the run (its loop's services): its
// timers go with the loop they run on, and each run starts with none.
#include <cstddef>
#include <memory>

namespace platform {
class Services;
}  // namespace platform

namespace com {

class LoadItem;

class LoadBlock {
public:
    static constexpr double PERIOD_MS = 10000;

    // Binds a timer (from the pool, or a new one) to the item and starts it.
    static void addBlock(LoadItem& item);
    // Unbinds the item's timer, stops and resets it and returns it to the pool.
    // An item without a timer is ignored.
    static void removeBlock(LoadItem& item);

    // For tests and diagnostics.
    static std::size_t activeCount();
    static std::size_t pooledCount();

    // The run's stall watch: a member of the run (client::ClientRun); a loop
    // without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace com
