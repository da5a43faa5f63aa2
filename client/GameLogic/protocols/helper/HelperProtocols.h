#pragma once
// The daily helper's messages (registry style, little-endian):
//   5062 HelperInfoReqProtocol   no body
//   5063 HelperInfoRespProtocol  int32 n, n x (int32 id, times, order, dayTimes, type)
// The reply parses in getData; a short body or a count that does not fit
// throws platform::RangeError and leaves `infos` as it was.
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/protocols/helper/HelperCommonInfo.h"
#include "client/NetManager/ProtocolConst.h"

namespace helper {

struct HelperProtocolIds {
    static constexpr std::int32_t HelperInfoReq = 5062;
    static constexpr std::int32_t HelperInfoResp = 5063;
};

class HelperInfoReqProtocol : public GameLogic::ClientProtocol {
public:
    explicit HelperInfoReqProtocol(std::int32_t cmd = HelperProtocolIds::HelperInfoReq) : ClientProtocol(cmd) {}
    void setData(std::any) override { clientData = getEmpty(); }
    std::string className() const override { return "HelperInfoReqProtocol"; }
};

class HelperInfoRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::HelperInfoResp;
    using ClientProtocol::ClientProtocol;
    std::vector<HelperCommonInfo> infos;
    void getData() override;
    std::string className() const override { return "HelperInfoRespProtocol"; }
};

void registerHelperProtocols();

}  // namespace helper
