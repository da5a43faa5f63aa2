/*
 * Turns a command id into a message object by two lookups: the inspector's own table gives the
 * class name, and the classes registered for the current run give the factory for that name. The
 * two sides are filled separately, regist and collect writing to one inspector and registerClass
 * to a store shared through the run's services. They meet only in getInstance, at the moment a
 * message is wanted, so a class registered after the table was filled is still found.
 */
#include "client/NetManager/ProtocolInspector.h"

#include "client/NetManager/ProtocolConst.h"
#include "platform/loop/Services.h"

namespace NetManager {

// The table is built on the first call and then shared by every inspector, so callers get a
// reference and must not expect a copy. The names are views of string literals, which stay valid
// for the whole program.
const std::vector<std::pair<std::int32_t, std::string_view>>& ProtocolInspector::rows() {
    static const std::vector<std::pair<std::int32_t, std::string_view>> table = {
        {ProtocolConst::MAIN_NOTIFY_OneGeneralLevelAndExp, "OneGeneralLevelAndExpProtocol"},
        {ProtocolConst::UpPlayer_INFO_RESP, "UpgradePlayerInfoRespProtocol"},
        {ProtocolConst::ArenaUpPlayer_RESP, "ArenaUpgradeUpdateResponseProtocol"},
        {ProtocolConst::RAND_RECURITE_RESP, "RandRecuritResultProtocol"},
        {ProtocolConst::AreanBillboard_INFO_RESP, "BillboardMyInfoRespProtocol"},
        {ProtocolConst::AreanChallengeFaild_RESP, "AreanChallengeFailedRespProtocol"},
        {ProtocolConst::AreanGetBillboardTop_RESP, "BillboardTopResposeProtocol"},
        {ProtocolConst::AreanFightReport_RESP, "ArenaGetAllFightReprotResp"},
        {ProtocolConst::ServerBaseTime, "BaseTimeReqProtocol"},
        {ProtocolConst::ChatInfo, "ChatReqProtocol"},
        {ProtocolConst::showItemResp, "ShowItemResp"},
        {ProtocolConst::AnnounceInfo, "AnnouncementSrvPtl"},
        {ProtocolConst::ReportNewGuideStep, "NoviceStepReqProtocol"},
        {ProtocolConst::ReturnGuideUpdate, "NoviceGuidUpdateResponseProtocol"},
        {ProtocolConst::ReturnGuideInfo, "NoviceGuidInfoResponseProtocol"},
        {ProtocolConst::FunctionOpenResponse, "FunctionOpenResponseProtocol"},
        {ProtocolConst::FunctionInfoResponse, "FunctionInfoResponseProtocol"},
        {ProtocolConst::ReportSysGuide, "ReportSysGuidProtocol"},
        {ProtocolConst::MallInfoResp, "MallInfoResponseProtocol"},
        {ProtocolConst::MallGoodsInfoUpdateResp, "MallGoodsUpdateProtocol"},
        {ProtocolConst::FortuneCatGainResp, "FortuneCatGainRespProtocol"},
        {ProtocolConst::FortuneCatInfoResp, "FortuneCatInfoRespProtocol"},
        {ProtocolConst::SaveSuggest_resp, "SuggestInfo"},
        {ProtocolConst::SuggestInfo_resp, "SuggestHistorySrv"},
        {ProtocolConst::Bulletin_resp, "BulletinSrv"},
        {ProtocolConst::AreanDayPrizeInfoResp, "BillboardDayPrizeResp"},
        {ProtocolConst::ArenaBillboardRankPrizeResp, "BillboardRankPrizeResponseProtocol"},
        {ProtocolConst::ArenaBillboardRPPrizeResp, "BillboardRPPrizeResponseProtocol"},
        {ProtocolConst::ArenaBillboardTitleResp, "BillboardTitleInfoResponseProtocol"},
        {ProtocolConst::ArenaRefreshBillboardRst, "RefreshBillboardRst"},
        {ProtocolConst::SlaveInfoResp, "SlaveInfoResponseProtocol"},
        {ProtocolConst::SlaveFriendsInfoResp, "SlavedFriendResponseProtocol"},
        {ProtocolConst::HireAllInfoResp, "HireAllInfoRespProtocol"},
        {ProtocolConst::HireSetReelResp, "HireFriendToPositionRespProtocol"},
        {ProtocolConst::HireRemoveReelResp, "HireFriendRemoveResp"},
        {ProtocolConst::HirePersonTipResp, "ReturnOtherPersonProtocol"},
        {ProtocolConst::AsgardReturnCultivationInfo, "AsgardReturnCultivationInfo"},
        {ProtocolConst::AsgardReturnCultivationReport, "AsgardReturnCultivationReportInfo"},
        {ProtocolConst::AsgardReturnUpdateMyCultivationInfo, "AsgardUpdateCultivationInfo"},
        {ProtocolConst::AsgardReturnBigBlessWaiter, "AsgardReturnBigBlessWaiter"},
        {ProtocolConst::ENGNotifyResp, "ENGNotifyRespProtocol"},
        {ProtocolConst::HelperInfoResp, "HelperInfoRespProtocol"},
        {ProtocolConst::VIPInfoResp, "VIPInfoRespProtocol"},
    };
    return table;
}

// Copies the rows one by one through collect, so calling it twice leaves the same table. A name
// collected earlier under one of these ids is replaced, while entries under other ids stay.
void ProtocolInspector::regist() {
    for (const auto& [id, name] : rows()) collect(id, std::string(name));
}

void ProtocolInspector::collect(std::int32_t id, std::string className) { table_[id] = std::move(className); }

// Looks up with find because operator[] would add an empty entry for an unknown id, and
// getInstance would then take that id for a known one.
std::string ProtocolInspector::classNameOf(std::int32_t id) const {
    auto it = table_.find(id);
    return it == table_.end() ? std::string() : it->second;
}

std::shared_ptr<GameLogic::ClientProtocol> ProtocolInspector::getInstance(std::int32_t id) const {
    auto it = table_.find(id);
    // An id outside the table gives nullptr, whereas an id in the table gives an object even when
    // its class has no factory.
    if (it == table_.end()) return nullptr;
    // With no class store in the run the pointer is null, and the lookup falls through to the raw
    // message below.
    if (const Classes* classes = platform::lookupService<Classes>()) {
        auto c = classes->byName.find(it->second);
        // An empty std::function would throw when called, so it counts as not registered. The
        // factory receives the id because the object is constructed with it, which lets one class
        // serve several ids.
        if (c != classes->byName.end() && c->second) return c->second(id);
    }
    return std::make_shared<GameLogic::RawClientProtocol>(id, it->second);
}

// Registering a name a second time replaces its factory. The name must match the one in rows()
// exactly, since the string is the only link between the two.
void ProtocolInspector::registerClass(const std::string& className, Factory factory) {
    platform::Services::current().ensure<Classes>().byName[className] = std::move(factory);
}

}  // namespace NetManager
