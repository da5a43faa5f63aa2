#pragma once
// The feedback screen's messages (registry style, little-endian; a string is
// an int32 byte count and UTF-8 bytes):
//   4945 SuggestHistoryReq  no body
//   4944 SuggestHistorySrv  int32 n, n x (string text, string time)
//   4942 SuggestSaveReq     string suggest
//   4943 SuggestInfo        string text, string time
// The replies parse in getData; a short or malformed body throws
// platform::RangeError and leaves the fields as they were.
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/ProtocolConst.h"
#include "client/fankui/vo/SuggestData.h"

namespace fankui {

struct FankuiProtocolIds {
    static constexpr std::int32_t Req_suggestInfo = 4945;
    static constexpr std::int32_t SuggestInfo_resp = 4944;
    static constexpr std::int32_t Req_saveSuggest = 4942;
    static constexpr std::int32_t SaveSuggest_resp = 4943;
};

class SuggestHistoryReq : public GameLogic::ClientProtocol {
public:
    explicit SuggestHistoryReq(std::int32_t cmd = FankuiProtocolIds::Req_suggestInfo) : ClientProtocol(cmd) {}
    void setData(std::any) override { clientData = getEmpty(); }
    std::string className() const override { return "SuggestHistoryReq"; }
};

class SuggestSaveReq : public GameLogic::ClientProtocol {
public:
    explicit SuggestSaveReq(std::int32_t cmd = FankuiProtocolIds::Req_saveSuggest) : ClientProtocol(cmd) {}
    // Takes a record with the text field "suggest".
    void setData(std::any value) override;
    std::string className() const override { return "SuggestSaveReq"; }
};

class SuggestHistorySrv : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::SuggestInfo_resp;
    using ClientProtocol::ClientProtocol;
    std::vector<SuggestData> list;
    void getData() override;
    std::string className() const override { return "SuggestHistorySrv"; }
};

class SuggestInfo : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::SaveSuggest_resp;
    using ClientProtocol::ClientProtocol;
    SuggestData data;
    void getData() override;
    std::string className() const override { return "SuggestInfo"; }
};

// Registers the reply classes with the message registry.
void registerFankuiProtocols();

}  // namespace fankui
