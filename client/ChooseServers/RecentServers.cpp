/*
 * Works out what the screen offers from a server list and the remembered servers, and keeps those
 * in a JSON array in storage. choose() and saveParam() are pure functions of their arguments,
 * while read() and write() do the storage work and do nothing without a storage.
 */
#include "client/ChooseServers/RecentServers.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/SampleStore.h"

namespace ChooseServers {

ServerChoice RecentServers::choose(const std::vector<SeverInfoData>& list, const std::vector<SeverInfoData>& stored) {
    ServerChoice out;
    auto inList = [&](const std::string& index) {
        return std::find_if(list.begin(), list.end(), [&](const SeverInfoData& d) { return d.index == index; });
    };
    // Kept in their stored order, each refreshed from the list.
    for (const SeverInfoData& s : stored) {
        // A stored server missing from the list is dropped; one still there takes the list's name,
        // address and state, matched by index.
        auto it = inList(s.index);
        if (it != list.end()) out.recent.push_back(*it);
    }
    std::optional<SeverInfoData> recommended;
    std::optional<SeverInfoData> newest;
    if (!list.empty()) newest = list.front();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SeverInfoData& d = list[i];
        if (d.state >= 5) continue;
        out.tiles.emplace_back(static_cast<int>(i), d);
        // The first recommended entry wins, while the last new one does. With states 2, 1, 5, 0, 1
        // the tiles get positions 0, 1, 3 and 4, and position 3 is selected unless a recent server
        // exists.
        if (d.state == 0 && !recommended) recommended = d;
        if (d.state == 1) newest = d;
    }
    if (!out.recent.empty())
        out.selected = out.recent.front();
    else if (recommended)
        out.selected = recommended;
    else
        out.selected = newest;
    return out;
}

std::vector<SeverInfoData> RecentServers::saveParam(const std::vector<SeverInfoData>& recent,
                                                    const SeverInfoData& entry) {
    std::vector<SeverInfoData> out = recent;
    auto same = std::find_if(out.begin(), out.end(), [&](const SeverInfoData& d) { return d.index == entry.index; });
    // With a, b, c, d kept, entering c gives c, a, b, d; entering e drops d and gives e, a, b, c.
    if (same != out.end())
        out.erase(same);
    else if (out.size() >= MAX_KEPT)
        out.resize(MAX_KEPT - 1);
    out.insert(out.begin(), entry);
    return out;
}

std::vector<SeverInfoData> RecentServers::read(platform::Storage* storage) {
    std::vector<SeverInfoData> out;
    if (!storage) return out;
    auto value = platform::SampleStore(*storage).read(FILE_SERVERNAMES);
    if (!value || !value->is_array()) return out;
    for (const auto& record : *value)
        if (auto d = SeverInfoData::fromJson(record)) out.push_back(*d);
    return out;
}

void RecentServers::write(platform::Storage* storage, const std::vector<SeverInfoData>& recent) {
    if (!storage) return;
    platform::JsonValue list = platform::JsonValue::array();
    for (const auto& d : recent) list.push_back(d.toJson());
    // A failed write is only logged, so entering the server goes on and the list in memory stays
    // valid.
    try {
        platform::SampleStore(*storage).write(FILE_SERVERNAMES, list);
    } catch (const platform::IoError& e) {
        platform::logWarning(std::string("server choice: the recent servers could not be stored: ") + e.what());
    }
}

}  // namespace ChooseServers
