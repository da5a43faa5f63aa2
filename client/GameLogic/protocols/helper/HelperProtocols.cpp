/*
 * Parses the daily helper's reply and registers its class by name. Entries go into a local list
 * that replaces infos only after the last one has been read.
 */
#include "client/GameLogic/protocols/helper/HelperProtocols.h"

#include "client/NetManager/ProtocolInspector.h"
#include "platform/core/Error.h"

namespace helper {

namespace {
constexpr std::int32_t kEntryBytes = 20;
}

void HelperInfoRespProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) {
        infos.clear();
        return;
    }
    const std::int32_t n = b->readInt();
    // Dividing by the entry size bounds n before the list is sized: 45 bytes left allow at most 2
    // entries.
    if (n < 0 || n > static_cast<std::int32_t>(b->bytesAvailable() / kEntryBytes))
        throw platform::RangeError("HelperInfoRespProtocol: entry count " + std::to_string(n) +
                                   " does not fit the body");
    std::vector<HelperCommonInfo> read(static_cast<std::size_t>(n));
    for (auto& e : read) {
        e.id = b->readInt();
        e.times = b->readInt();
        e.order = b->readInt();
        e.dayTimes = b->readInt();
        e.type = b->readInt();
    }
    infos = std::move(read);
}

void registerHelperProtocols() {
    NetManager::ProtocolInspector::registerClass<HelperInfoRespProtocol>("HelperInfoRespProtocol");
}

}  // namespace helper
