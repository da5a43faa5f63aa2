/*
 * Builds the buy-vigour request, decodes the player-upgrade reply and registers the reply's class
 * under its name.
 */
#include "client/shareDataModule/state/PlayerMessages.h"

#include "client/NetManager/ProtocolInspector.h"
#include "client/com/utils/Record.h"

namespace shareDataModule {

ToSrvBuyVigour::ToSrvBuyVigour() : ClientProtocol(COMMAND_ID) { setData({}); }

void ToSrvBuyVigour::setData(std::any value) {
    std::int32_t type = 0;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so type stays 0.
    if (auto* r = std::any_cast<com::RecordPtr>(&value); r && *r) type = (*r)->value<int>("type");
    clientData = getEmpty();
    clientData->writeInt(type);
}

void UpgradePlayerInfoRespProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b || b->bytesAvailable() == 0) return;
    // Held in locals until the award is read, so a throw leaves the fields unchanged.
    const std::int32_t cur = b->readInt(), next = b->readInt(), e = b->readInt(), max = b->readInt();
    auto award = std::make_shared<utils::CommonAward>();
    award->parserBinary(*b);
    curlv = cur;
    nextlv = next;
    exp = e;
    maxexp = max;
    cost = std::move(award);
}

void registerPlayerProtocols() {
    NetManager::ProtocolInspector::registerClass<UpgradePlayerInfoRespProtocol>("UpgradePlayerInfoRespProtocol");
}

}  // namespace shareDataModule
