/*
 * Turns the tutorial messages into fields and back: in the two responses getData parses the body,
 * while in the request the same call writes one.
 */
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"

#include <string>

#include "client/NetManager/ProtocolInspector.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

namespace NoviceGuid {

void NoviceGuidInfoResponseProtocol::getData() {
    ClientProtocol::getData();
    // Cleared before the body is looked at, so a missing body does not leave the values of an
    // earlier read.
    step = -1;
    systemGuides.clear();
    auto* b = body();
    if (!b) throw platform::RangeError("guide information (4454) without a body");
    step = b->readInt();
    const std::int32_t n = b->readInt();
    // A pair takes 8 bytes, so 20 remaining bytes admit at most 2. Dividing the remainder avoids
    // the overflow that multiplying n could cause.
    if (n < 0 || static_cast<std::size_t>(n) > b->bytesAvailable() / 8)
        throw platform::RangeError("guide information (4454): " + std::to_string(n) +
                                   " feature guides do not fit the body");
    systemGuides.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t feature = b->readInt();
        const std::int32_t last = b->readInt();
        systemGuides.emplace_back(feature, last);
    }
}

void NoviceGuidUpdateResponseProtocol::getData() {
    ClientProtocol::getData();
    auto* b = body();
    if (!b) throw platform::RangeError("guide update (4453) without a body");
    step = b->readInt();
    hasPrize = b->readBoolean();
}

void NoviceStepReqProtocol::getData() {
    // The three writes must keep this order, since the body carries no field names.
    clientData = getEmpty();
    clientData->writeInt(phase);
    clientData->writeBoolean(isCancel);
    clientData->writeBoolean(givePrize);
}

void registerNoviceGuidProtocols() {
    using NetManager::ProtocolInspector;
    // Each name matches what the class returns from className().
    ProtocolInspector::registerClass<NoviceGuidInfoResponseProtocol>("NoviceGuidInfoResponseProtocol");
    ProtocolInspector::registerClass<NoviceGuidUpdateResponseProtocol>("NoviceGuidUpdateResponseProtocol");
    ProtocolInspector::registerClass<NoviceStepReqProtocol>("NoviceStepReqProtocol");
}

}  // namespace NoviceGuid
