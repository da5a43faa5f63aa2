/*
 * Decodes the server list in one pass from the constructor; serverList stays empty when the count
 * is not positive.
 */
#include "client/ChooseServers/net/SeverListSrvPtl.h"

#include <charconv>

#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace ChooseServers {

std::int32_t SeverListSrvPtl::portOf(const std::string& text) {
    std::int32_t port = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be digits that fit: "7200" gives 7200, while "72a", "-1", an empty text
    // and an int32 overflow give 0.
    if (ec != std::errc() || end != text.data() + text.size() || port < 0) return 0;
    return port;
}

SeverListSrvPtl::SeverListSrvPtl(platform::ByteArray& body) {
    body.setEndian(platform::Endian::Little);
    const std::int32_t count = body.readInt();
    if (count <= 0) return;
    // Each entry takes at least 20 bytes: a count larger than the body is
    // refused before anything is allocated.
    if (static_cast<std::size_t>(count) > body.bytesAvailable() / 20)
        throw platform::RangeError("server list: " + std::to_string(count) + " entries do not fit the body");
    // Charged before the reserve, so the message's budget can refuse the memory first.
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(count), sizeof(SeverInfoData), "server list");
    std::vector<SeverInfoData> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        SeverInfoData d;
        d.ip = body.readString();
        d.port = portOf(body.readString());
        d.name = body.readString();
        d.index = body.readString();
        d.state = body.readInt();
        list.push_back(std::move(d));
    }
    serverList = std::move(list);
}

}  // namespace ChooseServers
