#pragma once
// Activity and event state: the daily activities (5113), operations events
// (5203 relayed, 5156 claim results, 5158 open events, 5162 shown content),
// the ramen shop (4941), the card-draw hall (5080), the experience pool
// (5044) and the newest open campaign stage (4485).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/shareDataModule/state/StateCommon.h"

namespace shareDataModule {

class ShareDataProxy;

// 5113: bool isWorldBoss, bool isTeamCopy, bool isBossAllLive.
struct ActivityStateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5113;
    static ActivityStateSrvPtl parse(platform::ByteArray& bytes);
    bool isWorldBoss = false;
    bool isTeamCopy = false;
    bool isBossAllLive = false;
};

// 4485: int32 chapterId, int32 sectionId, int32 type (0 normal, else elite).
struct DupOpenStateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4485;
    static DupOpenStateSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t chapterId = 0;
    std::int32_t sectionId = 0;
    std::int32_t type = 0;
};

// 5203: one event's content; the events window parses it, the store relays
// the body (from its first byte) without reading it.
struct ReturnOpActivityInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5203;
    static ReturnOpActivityInfoSrvPtl parse(platform::ByteArray& bytes) {
        ReturnOpActivityInfoSrvPtl msg{std::make_shared<platform::ByteArray>(bytes)};
        msg.body->setPosition(0);
        return msg;
    }
    std::shared_ptr<platform::ByteArray> body;
};

// 5156: int32 income, int32 pos, bool hasget, bool hasRed.
struct GetRechageAward {
    static constexpr std::int32_t COMMAND_ID = 5156;
    static GetRechageAward parse(platform::ByteArray& bytes);
    std::int32_t income = 0;
    std::int32_t pos = 0;
    bool hasget = false;
    bool hasRed = false;
};

struct OpenIncome {
    std::int32_t income = 0;
    bool red = false;
};
// 5158: int32 n, n x (int32 income, bool red).
struct ReturnOpenIncome {
    static constexpr std::int32_t COMMAND_ID = 5158;
    static ReturnOpenIncome parse(platform::ByteArray& bytes);
    std::vector<OpenIncome> openVec;
};

struct ShowContentIncome {
    std::int32_t type = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::string content;
};
// 5162: int32 n, n x (int32 type, int32 start, int32 end, string content).
struct ReturnShowContentIncome {
    static constexpr std::int32_t COMMAND_ID = 5162;
    static ReturnShowContentIncome parse(platform::ByteArray& bytes);
    std::vector<ShowContentIncome> incomeVec;
};

// 4941: int32 state (0 for an empty body).
struct ToCntLaMianGuanOpen {
    static constexpr std::int32_t COMMAND_ID = 4941;
    static constexpr std::int32_t MSGID = COMMAND_ID;  // the design's name of the id
    static ToCntLaMianGuanOpen parse(platform::ByteArray& bytes);
    std::int32_t state = 0;
};

// 5080: six int32 counters of the card-draw hall.
struct ReturnClawCardInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5080;
    static ReturnClawCardInfoSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t freeFriendPtTimes = 0;
    std::int32_t goldLeftTime = 0;
    std::int32_t friendPointCost = 0;
    std::int32_t JinbiGetCard_ONECost = 0;
    std::int32_t JinbiGetCard_TENCost = 0;
    std::int32_t totalGoldDarwTime = 0;
};

// 5044: bool started, int32 minuteExp, and when started int32 leftTime (s),
// int32 exp, int32 maxExp.
struct ExpPoolInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5044;
    static ExpPoolInfoSrvPtl parse(platform::ByteArray& bytes);
    bool started = false;
    std::int32_t minuteExp = 0;
    std::int32_t leftTime = 0;
    std::int32_t exp = 0;
    std::int32_t maxExp = 0;
};

class ActivityState {
public:
    static constexpr std::string_view ToCntLaMianGuanOpen_UPDATE = "LaMianGuanProxy_ToCntLaMianGuanOpen_UPDATE";
    static constexpr std::string_view PROTOCOL_CLAWCARD_INFO = "protocol_clawcard_info";
    static constexpr std::string_view MARK_JIANZHU_HONGDIAN = "biaoji_jianzhu_hongdian";
    static constexpr std::int32_t BIG_WHEEL = 6024;
    static constexpr std::int32_t ClawCardModuleID = 21;

    static void commit(ShareDataProxy& s, const ActivityStateSrvPtl& msg, const Notify& notify);
    static void commit(const std::shared_ptr<ReturnOpActivityInfoSrvPtl>& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const std::shared_ptr<GetRechageAward>& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, ReturnOpenIncome msg, const Notify& notify);
    static void commit(ShareDataProxy& s, ReturnShowContentIncome msg);
    static void commit(ShareDataProxy& s, const ToCntLaMianGuanOpen& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const std::shared_ptr<ReturnClawCardInfoSrvPtl>& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const std::shared_ptr<ExpPoolInfoSrvPtl>& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const DupOpenStateSrvPtl& msg, const Notify& notify);
};

}  // namespace shareDataModule
