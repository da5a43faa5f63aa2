#pragma once
// One game server of the server list. `url` is never filled by the list.
// States: 0 recommended, 1 new, 2 hot, 3 and 4 plain, 5 and above hidden.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/Json.h"

namespace ChooseServers {

struct SeverInfoData {
    std::string index;
    std::string name;
    std::string ip;
    std::int32_t port = 0;
    std::string url;
    std::int32_t state = 0;

    bool operator==(const SeverInfoData&) const = default;

    // The record of the recent-servers file (the six fields).
    platform::JsonValue toJson() const;
    // Nothing when the value is not such a record.
    static std::optional<SeverInfoData> fromJson(const platform::JsonValue& value);
};

}  // namespace ChooseServers
