#pragma once
// The second downloader: a static service that takes one resource by URL,
// returns a request id, keeps waiting requests in three priority queues
// (high, low, idle), runs at most MAX_SYNC transfers at once through
// ResLoader, watches them for stalls (CheckBlockTimer), retries failed and
// stalled transfers, and announces every step as a DownloadEvent on one
// shared event source.
//
// Events are delivered synchronously from inside the manager's operations; a
// listener may call load or a cancel operation while an event is sent.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/resource/DownloadEvent.h"
#include "client/GameLogic/resource/ResInfo.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Services;
}  // namespace platform

namespace GameLogic {

class ResLoader;

class DownloadManager {
public:
    static constexpr std::uint32_t RETRY_TIMES_FAIL = 1;
    static constexpr std::uint32_t RETRY_TIMES_BLOCK = 5;
    static constexpr std::uint32_t MAX_SYNC_START = 5;
    static constexpr std::uint32_t MAX_SYNC_LOWERED = 2;
    static constexpr std::uint32_t MAX_SYNC_IDLE = 2;

    // Queues a request; returns its id. Requests are never merged.
    static std::uint32_t load(const std::string& url, const std::string& caption = {}, const std::string& tips = {},
                              const std::string& type = {}, const std::string& priority = {},
                              std::shared_ptr<ResParentInfo> parentInfo = nullptr,
                              std::shared_ptr<ResBuffer> targetBuffer = nullptr);
    // Cancels each id (running ones only with cancelLoading), then runs a pass.
    static void cancelRidList(const std::vector<std::uint32_t>* ridList, bool cancelLoading = true);
    static void cancelRidList(const std::vector<std::uint32_t>& ridList, bool cancelLoading = true) {
        cancelRidList(&ridList, cancelLoading);
    }
    // Cancels every request whose caption begins with (asPrefix) or equals the
    // caption; a request without a caption never matches.
    static void cancelByCaption(const std::string& caption, bool asPrefix = true, bool cancelLoading = true);

    // With rid 0 the listener hears every event of the type; with a request id
    // it hears the events named type followed by the id. Higher priority
    // first; the key identifies the listener for removal.
    static void addEventListener(std::string_view type, const platform::ListenerKey& key, platform::Listener listener,
                                 std::uint32_t rid = 0, int priority = 0);
    static void removeEventListener(std::string_view type, const platform::ListenerKey& key);

    static std::uint32_t completedCount();
    static std::uint32_t failedCount();
    static std::uint32_t maxSync();
    static int stallCount();

    // --- the downloader's own view of its state ---
    static const std::vector<std::shared_ptr<ResLoader>>& loadingQueue();
    static const std::deque<std::shared_ptr<ResInfo>>& highQueue();
    static const std::deque<std::shared_ptr<ResInfo>>& lowQueue();
    static const std::deque<std::shared_ptr<ResInfo>>& idleQueue();

    // For tests: forgets every request, listener and counter (MAX_SYNC back to 5).
    static void reset();

    // The run's queues, loaders, listeners and counters: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace GameLogic
