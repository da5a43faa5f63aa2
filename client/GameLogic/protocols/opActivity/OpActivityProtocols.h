#pragma once
// The operations events' messages and records (little-endian; a string is an
// int32 byte count and that many UTF-8 bytes; a bool one byte; a reward list
// a CommonAward; "n x R" an int32 count and n records R). Read by the events
// screen, the big wheel and the lucky wheel.
//
// Requests (binary, sent with sendBin):
//   5157 RequestOpenIncome             empty: which events are open (5158)
//   5150 ReqOpActivityCntPtl           int32 incomeId: one event's content (5203)
//   5152 RequestGetRechageAward        int32 incomeId, int32 pos, int32 awardId (5156)
//   4699 RequestIncomeCntPtl           empty: arena master and tower king (4698)
//   5138 RequestLevelGrowthPlan        empty: the growth plan (5139)
//   5140 RequestBuyPlan                empty: buys the growth plan
//   5270 ReqLimitExchangeFreshCntPtl   empty: refreshes the limited exchange
//   5271 ReqLimitExchangeCntPtl        int32 id: makes that exchange
// Replies (each read whole from the first byte; a count the remaining bytes
// cannot hold, or a short body, throws platform::RangeError and nothing of
// the message is kept):
//   5203 ReturnOpActivityInfoSrvPtl    int32 incomeId, uint32 startTime, uint32 endTime,
//                                      string content, string name, the body of the id
//   4698 ReturnIncomeSrvPtl            TimerIncome arenaMaster, TimerIncome towerking
//   5139 ReturnLevelGrowthPlan         LevelGrowthPlanInfo
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"
#include "platform/bytes/ByteArray.h"

namespace opActivity {

// The event ids.
struct IncomeId {
    static constexpr std::int32_t TOWER_KING = 6002;
    static constexpr std::int32_t ARENA_MASTER = 6003;
    static constexpr std::int32_t GROWTH_PLAN = 6004;
    static constexpr std::int32_t RECHARGE = 6009;
    static constexpr std::int32_t COST = 6010;
    static constexpr std::int32_t CONTINUE_RECHARGE = 6011;
    static constexpr std::int32_t UPGRADE_CARD = 6012;
    static constexpr std::int32_t LOGIN = 6013;
    static constexpr std::int32_t UPGRADE = 6014;
    static constexpr std::int32_t VIP_BENEFIT = 6015;
    static constexpr std::int32_t DROP = 6016;
    static constexpr std::int32_t DAILY = 6017;
    static constexpr std::int32_t REBATE = 6018;
    static constexpr std::int32_t FEEDBACK = 6019;
    static constexpr std::int32_t DRAW = 6020;
    static constexpr std::int32_t VIP_GIFT = 6021;
    static constexpr std::int32_t RECHARGE_RANK = 6022;
    static constexpr std::int32_t EXCHANGE = 6023;
    static constexpr std::int32_t BIG_TURNTABLE = 6024;
    static constexpr std::int32_t LUCKY_TURNTABLE = 6025;
};

// One reward step. state: 0 not yet reached, 1 claimable, 2 claimed, 3 neither button nor mark.
struct AwardState {
    static constexpr std::int32_t NOT_REACHED = 0, CLAIMABLE = 1, CLAIMED = 2, NONE = 3;
    std::int32_t param = 0;
    std::shared_ptr<utils::CommonAward> awards = std::make_shared<utils::CommonAward>();
    std::int32_t state = 0;
    void read(platform::ByteArray& b);
};

struct IdAwardStateVec {
    std::int32_t id = 0;
    std::int32_t total = 0;
    std::string desc;
    std::vector<AwardState> award;
    void read(platform::ByteArray& b);
};

struct RechargeIncome {
    std::int32_t param = 0;
    std::vector<IdAwardStateVec> infos;
    void read(platform::ByteArray& b);
};

struct ContinueRecharge {
    std::int32_t id = 0;
    std::int32_t day = 0;
    AwardState award;
    void read(platform::ByteArray& b);
};

struct ContinueRechargeInfo {
    std::int32_t max = 0;
    std::vector<ContinueRecharge> continueVec;
    void read(platform::ByteArray& b);
};

struct UpgradeCardUnit {
    std::int32_t id = 0, need = 0, flag = 0;
    AwardState award;
    void read(platform::ByteArray& b);
};

struct TotalRecharge {
    std::int32_t id = 0;
    AwardState award;
    void read(platform::ByteArray& b);
};

struct LoginPackageInfo {
    std::int32_t maxDay = 0;
    std::vector<TotalRecharge> packages;
    void read(platform::ByteArray& b);
};

struct DropItem {
    std::int32_t exp = 0, trial = 0, fragment = 0;
    void read(platform::ByteArray& b);
};

struct QingbackInfo {
    std::int32_t total = 0, maxnum = 0;
    std::string desc;
    std::int32_t awardnum = 0, takednum = 0;
    std::vector<AwardState> awards;
    std::int32_t id = 0;  // not on the wire: the row's index
    void read(platform::ByteArray& b);
};

struct IncomeRank {
    std::string guid, name;
    std::int32_t level = 0, appr = 0, score = 0;
    void read(platform::ByteArray& b);
};

struct DrawCardInfo {
    std::int32_t freeScore = 0, goldScore = 0, oneTake = 0, tenTake = 0, cd = 0, leftTime = 0, score = 0, myrank = 0;
    std::vector<IncomeRank> ranks;
    std::string desc;
    std::int32_t itemId = 0;
    void read(platform::ByteArray& b);
};

struct VipGiftUnit {
    std::int32_t id = 0, vip = 0, original = 0, present = 0, limit = 0, times = 0;
    std::string desc;
    std::shared_ptr<utils::CommonAward> awards = std::make_shared<utils::CommonAward>();
    void read(platform::ByteArray& b);
};

struct VipGiftInfo {
    std::vector<VipGiftUnit> units;
    void read(platform::ByteArray& b);
};

struct RechargeRank {
    std::string desc;
    std::int32_t myrank = 0, mygold = 0;
    std::vector<IncomeRank> ranks;
    void read(platform::ByteArray& b);
};

struct Exchange {
    std::int32_t id = 0, limit = 0;
    std::shared_ptr<utils::CommonAward> take = std::make_shared<utils::CommonAward>();
    std::shared_ptr<utils::CommonAward> award = std::make_shared<utils::CommonAward>();
    void analysis(platform::ByteArray& b);
};

struct TimeLimitExchange {
    std::string desc;
    std::vector<Exchange> exchange;
    std::int32_t exchangeTime = 0, freshGold = 0;
    std::vector<std::int32_t> cards;
    std::int32_t limitTimes = 0;
    void read(platform::ByteArray& b);
};

struct BigTurnTable {
    std::string desc;
    std::int32_t state = 0, recharge = 0, cost = 0, score = 0, myscore = 0, myrank = 0, mycost = 0, myrecharge = 0,
                 times = 0;
    std::vector<IncomeRank> incomeRkVec;
    std::vector<AwardState> tableAdVec;
    std::vector<AwardState> rankAdVec;
    void read(platform::ByteArray& b);
};

struct DiamondDraw {
    std::int32_t num = 0;
    std::int32_t count = 0;  // the gold of this sector
    // The sector's gold as an item (id -3, stack `count`); none when the item
    // table has no gold row.
    std::shared_ptr<GameLogic::Item> item;
    void parserBinary(platform::ByteArray& b);
};

struct LuckyTurnTable {
    std::int32_t id = 0, cost = 0, vip = 0;
    std::vector<DiamondDraw> diamondVec;
    void read(platform::ByteArray& b);
    // Lets go of every sector's item and empties the list.
    void destroy();
};

struct AwardStateDesc {
    std::string desc;
    AwardState award;
    void read(platform::ByteArray& b);
};

struct TimerIncome {
    std::int32_t incomeId = 0, startTime = 0, endTime = 0;
    std::vector<AwardStateDesc> infos;
    std::string content, name;
    void read(platform::ByteArray& b);
};

struct LevelGrowthPlanInfo {
    std::int32_t incomeId = 0, buymoney = 0;
    std::string content;
    std::vector<AwardState> planVec;
    bool hasbuy = false;
    void read(platform::ByteArray& b);
};

// 5203: one event's content; the body chosen by incomeId (nothing for an id
// this family does not list).
struct ReturnOpActivityInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5203;
    static ReturnOpActivityInfoSrvPtl parse(platform::ByteArray& b);

    std::int32_t incomeId = 0;
    double startTime = 0, endTime = 0;  // unsigned seconds
    std::string content, name;
    RechargeIncome recharge, cost, daily, rebate;
    ContinueRechargeInfo continueInfo;
    std::vector<UpgradeCardUnit> units;
    LoginPackageInfo login;
    std::vector<TotalRecharge> upgrade;
    AwardState vipBenefit;
    DropItem dropItem;
    QingbackInfo feedback;
    DrawCardInfo draw;
    VipGiftInfo vipgift;
    RechargeRank rechargeRank;
    TimeLimitExchange exchange;
    BigTurnTable bigTurnTable;
    LuckyTurnTable luckyTurnTable;
};

// 4698: the arena master's and the tower king's content.
struct ReturnIncomeSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4698;
    static ReturnIncomeSrvPtl parse(platform::ByteArray& b);
    TimerIncome arenaMaster, towerking;
};

// 5139: the level growth plan.
struct ReturnLevelGrowthPlan {
    static constexpr std::int32_t COMMAND_ID = 5139;
    static ReturnLevelGrowthPlan parse(platform::ByteArray& b);
    LevelGrowthPlanInfo growPlan;
};

// ------------------------------------------------------------------ requests

class RequestOpenIncome : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5157;
    RequestOpenIncome() : BinRequest(COMMAND_ID, false) {}
};
class ReqOpActivityCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5150;
    explicit ReqOpActivityCntPtl(std::int32_t incomeId) : BinRequest(COMMAND_ID) { body_.writeInt(incomeId); }
};
class RequestGetRechageAward : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5152;
    RequestGetRechageAward(std::int32_t incomeId, std::int32_t pos, std::int32_t awardId = 0) : BinRequest(COMMAND_ID) {
        body_.writeInt(incomeId);
        body_.writeInt(pos);
        body_.writeInt(awardId);
    }
};
class RequestIncomeCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4699;
    RequestIncomeCntPtl() : BinRequest(COMMAND_ID, false) {}
};
class RequestLevelGrowthPlan : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5138;
    RequestLevelGrowthPlan() : BinRequest(COMMAND_ID, false) {}
};
class RequestBuyPlan : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5140;
    RequestBuyPlan() : BinRequest(COMMAND_ID, false) {}
};
class ReqLimitExchangeFreshCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5270;
    ReqLimitExchangeFreshCntPtl() : BinRequest(COMMAND_ID, false) {}
};
class ReqLimitExchangeCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5271;
    explicit ReqLimitExchangeCntPtl(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

}  // namespace opActivity
