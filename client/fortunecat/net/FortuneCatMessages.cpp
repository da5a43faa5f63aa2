/*
 * Reads the two replies from their bodies, writes the gain request and registers the reply classes
 * by name. Each reply is read whole into locals before any field is set.
 */
#include "client/fortunecat/net/FortuneCatMessages.h"

#include "client/NetManager/ProtocolInspector.h"
#include "platform/core/Error.h"

namespace fortunecat {

// The read order is the wire order. If a readInt throws, info keeps its previous value.
void FortuneCatInfoRespProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) throw platform::RangeError("FortuneCatInfoRespProtocol: no body");
    FortuneCatInfoVO read;
    read.lv = b->readInt();
    read.exp = b->readInt();
    read.maxexp = b->readInt();
    read.goldReq = b->readInt();
    read.moneyGains = b->readInt();
    read.leftcnt = b->readInt();
    read.quickcatmoney = b->readInt();
    info = read;
}

// The cast matches an exact int only: 1 writes TEN, while an empty value or another type, such as
// long, writes ONE.
void FortuneCatGainReqProtocol::setData(std::any value) {
    clientData = getEmpty();
    const int* type = std::any_cast<int>(&value);
    clientData->writeInt(type ? *type : ONE);
}

void FortuneCatGainRespProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) throw platform::RangeError("FortuneCatGainRespProtocol: no body");
    const std::int32_t crit = b->readInt();
    const std::int32_t exp = b->readInt();
    const std::int32_t money = b->readInt();
    critType = crit;
    addExp = exp;
    addmoney = money;
}

// Each name must equal its class's className.
void registerFortuneCatProtocols() {
    NetManager::ProtocolInspector::registerClass<FortuneCatInfoRespProtocol>("FortuneCatInfoRespProtocol");
    NetManager::ProtocolInspector::registerClass<FortuneCatGainRespProtocol>("FortuneCatGainRespProtocol");
}

}  // namespace fortunecat
