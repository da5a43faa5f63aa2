#pragma once
// The arena ladder's messages and records (little-endian; a string is an int32
// byte count and that many UTF-8 bytes; a bool one byte):
//   4520 RequestBillboardCntPtl              (binary) no body: the arena state, answered by 4521
//   4571 BuyAreanChallengeTimesReqProtocol   no body: buy challenge attempts
//   4523 BuyAreanChallengeCDReqProtocol      no body: clear the attack cooldown
//   4729 ReqRefreshBillbaord                 no body: draw new opponents
//   4730 RefreshBillboardRst                 whatever body: ends the wait after a refresh
//   4585 ArenaAllFightReportReqProtocol      no body: the fight reports
//   4586 ArenaGetAllFightReprotResp          int32 n, n x FightReportInfo
//   4577 GetBillboardTop                     int32 type: a top list
//   4578 BillboardTopResposeProtocol         int32 type, int32 n, n x BillboardFighter
//   4759/4760 ArenaRevengeBillboardReq       string guid, int32 seq (revenge / replay)
// The prizes and titles:
//   4794 RequestBillboardDayPrizeProtocol    no body
//   4795 BillboardDayPrizeResp               see the class
//   4797 BillboardRPPrizeResponseProtocol    int32 reputation, int32 n, n x BillboardPrize
//   4799 BillboardRankPrizeResponseProtocol  int32 n, n x BillboardPrize
//   4801 ReqestBillbordTitleInfo             no body
//   4802 BillboardTitleInfoResponseProtocol  int32 title, reputation, maxReputation, wincnt, failcnt
//   4524 ArenaGetBillboardThreeDayPrize      int32 type, int32 id (never sent by a screen)
// Replies parse in getData, which starts again at the first byte each time; a
// count that the remaining bytes cannot hold, or a short body, throws
// platform::RangeError and leaves the reply's fields as they were.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/utils/records/CommonAward.h"

namespace arena {

using shareDataModule::BillboardFighter;
using shareDataModule::MyBillBoardInfo;

struct ArenaProtocolIds {
    static constexpr std::int32_t RequestAreanBillboard_INFO_REQ = 4520;
    static constexpr std::int32_t AreanBuyChallengeTimes_REQ = 4571;
    static constexpr std::int32_t AreanBuyChallengeCD_REQ = 4523;
    static constexpr std::int32_t ArenaReqRefreshBillbaord = 4729;
    static constexpr std::int32_t ArenaRefreshBillboardRst = 4730;
    static constexpr std::int32_t AreanFightReport_REQ = 4585;
    static constexpr std::int32_t AreanFightReport_RESP = 4586;
    static constexpr std::int32_t AreanGetBillboardTop_REQ = 4577;
    static constexpr std::int32_t AreanGetBillboardTop_RESP = 4578;
    static constexpr std::int32_t ArenaRevengeBillboard = 4759;
    static constexpr std::int32_t AreanBattleReport_REQ = 4760;
    static constexpr std::int32_t AreanDayPrizeInfoReq = 4794;
    static constexpr std::int32_t AreanDayPrizeInfoResp = 4795;
    static constexpr std::int32_t ArenaBillboardRPPrizeResp = 4797;
    static constexpr std::int32_t ArenaBillboardRankPrizeResp = 4799;
    static constexpr std::int32_t ArenaBillboardTitleReq = 4801;
    static constexpr std::int32_t ArenaBillboardTitleResp = 4802;
    static constexpr std::int32_t AreanGetAward_REQ = 4524;
};

// One arena fight report.
struct FightReportInfo {
    void paresBinary(platform::ByteArray& bytes);
    std::int32_t activeTime = 0;
    std::string enemyName;
    std::int32_t type = 0, reportType = 0, isWin = 0, place = 0, sequenceNum = 0, trend = 0, areanPoint = 0;
    std::string fightID;
    std::int32_t revengemoney = 0;
    bool canrevenge = false;
    bool operator==(const FightReportInfo&) const = default;
};

// One prize tier: its threshold, its rewards and whether it was earned (0),
// can be claimed (1) or was claimed (2).
struct BillboardPrize {
    void paresBinary(platform::ByteArray& bytes);
    std::int32_t value = 0;
    std::shared_ptr<utils::CommonAward> award = std::make_shared<utils::CommonAward>();
    std::int32_t state = 0;
};

// 4520: the binary request of the arena state.
class RequestBillboardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::RequestAreanBillboard_INFO_REQ;
    RequestBillboardCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// A registry request without fields.
template <std::int32_t Id>
class ArenaEmptyRequest : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    ArenaEmptyRequest() : ClientProtocol(Id) {}
    void setData(std::any) override { clientData = getEmpty(); }
};
using BuyAreanChallengeTimesReqProtocol = ArenaEmptyRequest<ArenaProtocolIds::AreanBuyChallengeTimes_REQ>;
using BuyAreanChallengeCDReqProtocol = ArenaEmptyRequest<ArenaProtocolIds::AreanBuyChallengeCD_REQ>;
using ReqRefreshBillbaord = ArenaEmptyRequest<ArenaProtocolIds::ArenaReqRefreshBillbaord>;
using ArenaAllFightReportReqProtocol = ArenaEmptyRequest<ArenaProtocolIds::AreanFightReport_REQ>;
using RequestBillboardDayPrizeProtocol = ArenaEmptyRequest<ArenaProtocolIds::AreanDayPrizeInfoReq>;
using ReqestBillbordTitleInfo = ArenaEmptyRequest<ArenaProtocolIds::ArenaBillboardTitleReq>;

// What setData of GetBillboardTop takes.
struct TopQuery {
    std::int32_t type = 0;
};
class GetBillboardTop : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::AreanGetBillboardTop_REQ;
    GetBillboardTop() : ClientProtocol(COMMAND_ID) {}
    void setData(std::any value) override;
};

// What setData of ArenaRevengeBillboardReq takes: a revenge names the
// report's fightID and sequence number, a replay the sequence number as text
// and no seq (written as 0).
struct RevengeOrReplay {
    std::string guid;
    std::int32_t seq = 0;
};
class ArenaRevengeBillboardReq : public GameLogic::ClientProtocol {
public:
    explicit ArenaRevengeBillboardReq(std::int32_t cmd) : ClientProtocol(cmd) {}
    void setData(std::any value) override;
    // The two uses, from a report.
    static RevengeOrReplay revengeOf(const FightReportInfo& report) { return {report.fightID, report.sequenceNum}; }
    static RevengeOrReplay replayOf(const FightReportInfo& report) { return {std::to_string(report.sequenceNum), 0}; }
};

// What setData of ArenaGetBillboardThreeDayPrize takes: type 0 day prize, 1
// rank prize, 3 title prize (the panel number 2 is written as 3).
struct PrizeClaim {
    std::int32_t type = 0;
    std::int32_t id = 0;
};
class ArenaGetBillboardThreeDayPrize : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::AreanGetAward_REQ;
    ArenaGetBillboardThreeDayPrize() : ClientProtocol(COMMAND_ID) {}
    void setData(std::any value) override;
};

// 4730: read whatever it carries.
class RefreshBillboardRst : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::ArenaRefreshBillboardRst;
    using ClientProtocol::ClientProtocol;
    std::string className() const override { return "RefreshBillboardRst"; }
};

class ArenaGetAllFightReprotResp : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::AreanFightReport_RESP;
    using ClientProtocol::ClientProtocol;
    std::vector<FightReportInfo> reports;
    void getData() override;
    std::string className() const override { return "ArenaGetAllFightReprotResp"; }
};

class BillboardTopResposeProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::AreanGetBillboardTop_RESP;
    using ClientProtocol::ClientProtocol;
    std::int32_t type = 0;
    std::vector<BillboardFighter> fighters;
    void getData() override;
    std::string className() const override { return "BillboardTopResposeProtocol"; }
};

// 4795: int32 maxRank, lastPrizeId, nowPrizeId, nextprizeidmax, prizeCD
// (seconds); the prize of the current place; a second prize only when
// nowPrizeId is not 0; int32 n, n reach prizes; int32 m, m ranking prizes from
// the worst tier to the best.
class BillboardDayPrizeResp : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::AreanDayPrizeInfoResp;
    static constexpr std::string_view TIMERNAME = "BillboardDayPrizeTimer";
    using ClientProtocol::ClientProtocol;
    std::int32_t maxRank = 0, lastPrizeId = 0, nowPrizeId = 0, nextprizeidmax = 0, prizeCD = 0;
    BillboardPrize item1;
    std::shared_ptr<BillboardPrize> item2;  // none when nowPrizeId is 0
    std::vector<BillboardPrize> prize, paimingPrize;
    void getData() override;
    std::string className() const override { return "BillboardDayPrizeResp"; }
};

class BillboardRPPrizeResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::ArenaBillboardRPPrizeResp;
    using ClientProtocol::ClientProtocol;
    std::int32_t reputation = 0;
    std::vector<BillboardPrize> prize;
    void getData() override;
    std::string className() const override { return "BillboardRPPrizeResponseProtocol"; }
};

class BillboardRankPrizeResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::ArenaBillboardRankPrizeResp;
    using ClientProtocol::ClientProtocol;
    std::vector<BillboardPrize> prize;
    void getData() override;
    std::string className() const override { return "BillboardRankPrizeResponseProtocol"; }
};

class BillboardTitleInfoResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = ArenaProtocolIds::ArenaBillboardTitleResp;
    using ClientProtocol::ClientProtocol;
    std::int32_t title = 0, reputation = 0, maxReputation = 0, wincnt = 0, failcnt = 0;
    void getData() override;
    std::string className() const override { return "BillboardTitleInfoResponseProtocol"; }
};

// Registers the arena's reply classes with the run's message registry.
void registerArenaProtocols();

}  // namespace arena
