#include "client/shareDataModule/protocols/RegistryProtocols.h"

#include "client/NetManager/ProtocolInspector.h"

namespace shareDataModule {

void BaseTimeReqProtocol::getData() {
    ClientProtocol::getData();
    baseTime.clear();
    absTime.clear();
    if (!hasBytes()) return;
    baseTime = clientData->readString();
    absTime = clientData->readString();
}

void AreanChallengeFailedRespProtocol::getData() {
    ClientProtocol::getData();
    if (!hasBytes()) return;
    result = clientData->readInt();
}

void ENGNotifyRespProtocol::getData() {
    ClientProtocol::getData();
    if (!hasBytes()) return;
    lastgettime = clientData->readInt();
}

void registerShareDataProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<BaseTimeReqProtocol>("BaseTimeReqProtocol");
    ProtocolInspector::registerClass<AreanChallengeFailedRespProtocol>("AreanChallengeFailedRespProtocol");
    ProtocolInspector::registerClass<ENGNotifyRespProtocol>("ENGNotifyRespProtocol");
}

}  // namespace shareDataModule
