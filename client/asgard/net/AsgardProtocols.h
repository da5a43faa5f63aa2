#pragma once
// The mountain cultivation's registry messages (little-endian):
// requests (one class serves several ids, given at construction)
//   5029 AsgardRequestCultivationReport   -        (also 5047, finish at once)
//   5031 AsgardRequestCultivation         -        (also 5033, refresh the offer)
//   5035 AsgardRequestStartCultivation    -
//   5036 AsgardRequestRubCultivationTarget string guid (sent by the battle router, kind 14)
//   5037 AsgardRequestBigBless            -
//   5048 AsgardRequestAsgardRequestQuickCultivationInfo -
// replies
//   5030 AsgardReturnCultivationReportInfo  the head (below), int32 n, n x CultivationReport, int32 cd
//   5032 AsgardReturnCultivationInfo        int32 curappr, int32 n, n x AsgardBeast, int32 needmoney,
//                                           refreshmoney, quickrefresh
//   5039 AsgardReturnBigBlessWaiter         int32 n, n x BigBlessWaiter, BigBlessWaiter current, int32 expiretime
//   5040 AsgardUpdateCultivationInfo        the head, a CultivationReport only when iscultivation, int32 cd
// The head: int32 rubTimes, cultivationtime, nextcanrubtime (s); bool iscultivation, iscanbigbless;
// string bigblessname, secondname; int32 bigblessexpiretime (s), waitbigblesssum, waitbigblessnum.
//
// A reply parses in getData, from the first byte each time it is asked, and
// then puts its countdowns on the cultivation's timer of the run that parses it: the
// three of 5030 and 5040 in seconds x 1000, 5039's expiretime as received. A
// short body or a count the body cannot hold throws platform::RangeError
// before anything is kept or set, so a truncated reply is discarded whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/asgard/vo/AsgardRecords.h"

namespace GameLogic {
class CooldownTimer;
}
namespace platform {
class Services;
}

namespace asgard {

// The cultivation's one countdown timer of the run (made on first use, on the
// run's own loop): the running cultivation, the rub cooldown, the big bless and
// the waiters' time.
GameLogic::CooldownTimer& asgardTimer(platform::Services& run);

struct AsgardIds {
    static constexpr std::int32_t AsgardRequestCultivationReport = 5029;
    static constexpr std::int32_t AsgardReturnCultivationReport = 5030;
    static constexpr std::int32_t AsgardRequestCultivationInfo = 5031;
    static constexpr std::int32_t AsgardReturnCultivationInfo = 5032;
    static constexpr std::int32_t AsgardRequestFreshCultivation = 5033;
    static constexpr std::int32_t AsgardRequestStartCultivation = 5035;
    static constexpr std::int32_t AsgardRequestRubCultivationTarget = 5036;
    static constexpr std::int32_t AsgardReqBigBless = 5037;
    static constexpr std::int32_t AsgardReturnBigBlessWaiter = 5039;
    static constexpr std::int32_t AsgardReturnUpdateMyCultivationInfo = 5040;
    static constexpr std::int32_t AsgardRequestQuickFinishCultivation = 5047;
    static constexpr std::int32_t AsgardRequestQuickCultivationInfo = 5048;
    static constexpr std::int32_t ReturnRubResSrvPtl = 5111;
};

// A request without fields, of the id it is made with.
class AsgardEmptyRequest : public GameLogic::ClientProtocol {
public:
    explicit AsgardEmptyRequest(std::int32_t cmd) : ClientProtocol(cmd) {}
    void setData(std::any) override { clientData = getEmpty(); }
};
using AsgardRequestCultivationReport = AsgardEmptyRequest;
using AsgardRequestCultivation = AsgardEmptyRequest;
using AsgardRequestStartCultivation = AsgardEmptyRequest;
using AsgardRequestBigBless = AsgardEmptyRequest;
using AsgardRequestAsgardRequestQuickCultivationInfo = AsgardEmptyRequest;

// What setData of AsgardRequestRubCultivationTarget takes.
struct RubTarget {
    std::string guid;
};
class AsgardRequestRubCultivationTarget : public GameLogic::ClientProtocol {
public:
    AsgardRequestRubCultivationTarget() : ClientProtocol(AsgardIds::AsgardRequestRubCultivationTarget) {}
    void setData(std::any value) override;
};

// The head that 5030 and 5040 share.
struct CultivationHead {
    std::int32_t rubTimes = 0;
    std::int32_t cultivationtime = 0;
    std::int32_t nextcanrubtime = 0;
    bool iscultivation = false;
    bool iscanbigbless = false;
    std::string bigblessname;
    std::string secondname;
    std::int32_t bigblessexpiretime = 0;
    std::int32_t waitbigblesssum = 0;
    std::int32_t waitbigblessnum = 0;
    void parse(platform::ByteArray& b);
};

class AsgardReturnCultivationReportInfo : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = AsgardIds::AsgardReturnCultivationReport;
    static constexpr std::string_view CD_TIME_NAME = "Asgard_CD_TIME_NAME";
    static constexpr std::string_view RUB_TIME_NAME = "Asgard_nextcanrubtime";
    static constexpr std::string_view BLESS_TIME_NAME = "Asgard_bigblessexpiretime";
    using ClientProtocol::ClientProtocol;
    CultivationHead head;
    std::vector<CultivationReport> reports;
    std::int32_t cd = 0;
    void getData() override;
    std::string className() const override { return "AsgardReturnCultivationReportInfo"; }
};

class AsgardUpdateCultivationInfo : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = AsgardIds::AsgardReturnUpdateMyCultivationInfo;
    static constexpr std::string_view RUB_TIME_NAME = AsgardReturnCultivationReportInfo::RUB_TIME_NAME;
    static constexpr std::string_view BLESS_TIME_NAME = AsgardReturnCultivationReportInfo::BLESS_TIME_NAME;
    using ClientProtocol::ClientProtocol;
    CultivationHead head;
    std::optional<CultivationReport> report;  // the player's own, while cultivating
    std::int32_t cd = 0;
    void getData() override;
    std::string className() const override { return "AsgardUpdateCultivationInfo"; }
};

class AsgardReturnCultivationInfo : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = AsgardIds::AsgardReturnCultivationInfo;
    using ClientProtocol::ClientProtocol;
    std::int32_t curappr = 0;
    std::vector<AsgardBeast> beasts;
    std::int32_t needmoney = 0;
    std::int32_t refreshmoney = 0;
    std::int32_t quickrefresh = 0;
    void getData() override;
    std::string className() const override { return "AsgardReturnCultivationInfo"; }
};

class AsgardReturnBigBlessWaiter : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = AsgardIds::AsgardReturnBigBlessWaiter;
    static constexpr std::string_view TIMENAME = "AsgardReturnBigBlessWaiter_Timer";
    using ClientProtocol::ClientProtocol;
    std::vector<BigBlessWaiter> waiters;
    BigBlessWaiter current;
    std::int32_t expiretime = 0;
    void getData() override;
    std::string className() const override { return "AsgardReturnBigBlessWaiter"; }
};

// 5111: the rub battle's result; nothing of its body is read.
class ReturnRubResSrvPtl : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = AsgardIds::ReturnRubResSrvPtl;
    using ClientProtocol::ClientProtocol;
    std::string className() const override { return "ReturnRubResSrvPtl"; }
};

void registerAsgardProtocols();

}  // namespace asgard
