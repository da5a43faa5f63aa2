/*
 * Writes the body of the save request and reads the two replies. Both replies use one entry
 * reader, and each assigns its public field only after the reading has succeeded, so a throw on
 * the way leaves the former value.
 */
#include "client/fankui/net/FankuiProtocols.h"

#include "client/NetManager/ProtocolInspector.h"
#include "client/com/utils/Record.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace fankui {

namespace {
// Each entry takes at least its two string counts.
constexpr std::int32_t kMinEntryBytes = 8;

SuggestData readEntry(platform::ByteArray& b) {
    SuggestData d;
    d.suggestInfo = b.readString();
    d.suggestTime = b.readString();
    return d;
}
}  // namespace

void SuggestSaveReq::setData(std::any value) {
    clientData = getEmpty();
    std::string text;
    // A value of another type or a null record leaves the text empty, and an empty string is
    // written.
    if (auto* r = std::any_cast<com::RecordPtr>(&value); r && *r) text = (*r)->text("suggest");
    clientData->writeString(text);
}

void SuggestHistorySrv::getData() {
    platform::ByteArray* b = body();
    if (!b) {
        // A reply without a body counts as an empty history here, whereas SuggestInfo throws on
        // one.
        list.clear();
        return;
    }
    const std::int32_t n = b->readInt();
    // Checked before any memory is reserved: with 20 bytes left, at most 20 / 8 = 2 entries fit,
    // so a count of 3 is refused.
    if (n < 0 || n > static_cast<std::int32_t>(b->bytesAvailable() / kMinEntryBytes))
        throw platform::RangeError("SuggestHistorySrv: entry count " + std::to_string(n) + " does not fit the body");
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(n), sizeof(SuggestData), "SuggestHistorySrv");
    std::vector<SuggestData> read;
    read.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) read.push_back(readEntry(*b));
    list = std::move(read);
}

void SuggestInfo::getData() {
    platform::ByteArray* b = body();
    if (!b) throw platform::RangeError("SuggestInfo: no body");
    data = readEntry(*b);
}

void registerFankuiProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<SuggestHistorySrv>("SuggestHistorySrv");
    ProtocolInspector::registerClass<SuggestInfo>("SuggestInfo");
}

}  // namespace fankui
