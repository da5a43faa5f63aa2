/*
 * Converts a server entry to and from its stored JSON record; fromJson() has to accept what
 * toJson() writes.
 */
#include "client/ChooseServers/vo/SeverInfoData.h"

namespace ChooseServers {

platform::JsonValue SeverInfoData::toJson() const {
    return {{"index", index}, {"name", name}, {"ip", ip}, {"port", port}, {"url", url}, {"state", state}};
}

std::optional<SeverInfoData> SeverInfoData::fromJson(const platform::JsonValue& v) {
    if (!v.is_object()) return std::nullopt;
    auto text = [&](const char* k) -> std::optional<std::string> {
        auto it = v.find(k);
        if (it == v.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto number = [&](const char* k) -> std::optional<std::int32_t> {
        auto it = v.find(k);
        if (it == v.end() || !it->is_number_integer()) return std::nullopt;
        const auto n = it->get<std::int64_t>();
        // Checked in 64 bits, so the cast below cannot change the value.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(n);
    };
    auto index = text("index"), name = text("name"), ip = text("ip"), url = text("url");
    auto port = number("port"), state = number("state");
    // Only url may be missing, and it then becomes empty. Any other absent or wrongly typed field
    // rejects the whole record.
    if (!index || !name || !ip || !port || !state) return std::nullopt;
    // Filled by position, so the order has to follow the members of SeverInfoData.
    return SeverInfoData{*index, *name, *ip, *port, url.value_or(""), *state};
}

}  // namespace ChooseServers
