#pragma once
// The recent servers ("samples/cookie.txt", newest first, at most 4) and the
// default choice of a server list.
#include <optional>
#include <string_view>
#include <vector>

#include "client/ChooseServers/vo/SeverInfoData.h"

namespace platform {
class Storage;
}

namespace ChooseServers {

// The private storage the recent-servers file lives in (a service of the run).
struct RecentServersStorage {
    static constexpr std::string_view SERVICE_NAME = "recent servers storage";
    platform::Storage& storage;
};

struct ServerChoice {
    // The kept recent entries, newest first, each as the newest list gives it.
    std::vector<SeverInfoData> recent;
    // The entries that get a tile, with their position in the list.
    std::vector<std::pair<int, SeverInfoData>> tiles;
    std::optional<SeverInfoData> selected;
};

class RecentServers {
public:
    static constexpr std::string_view FILE_SERVERNAMES = "cookie.txt";
    static constexpr std::size_t MAX_KEPT = 4;

    // What the screen shows for a list, given the stored recent entries.
    static ServerChoice choose(const std::vector<SeverInfoData>& list, const std::vector<SeverInfoData>& stored);
    // The recent list after entering `entry`.
    static std::vector<SeverInfoData> saveParam(const std::vector<SeverInfoData>& recent, const SeverInfoData& entry);

    // The stored entries (none when absent or unreadable); records that are
    // not server entries are skipped.
    static std::vector<SeverInfoData> read(platform::Storage* storage);
    static void write(platform::Storage* storage, const std::vector<SeverInfoData>& recent);
};

}  // namespace ChooseServers
