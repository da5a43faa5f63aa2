#pragma once
// Gift packs and online time: the monthly sign-in state (4933), the online
// prizes with the online counter (4727), the level prizes (5193) and the
// seven-day login (5237), kept so that the main screen can show its red dots
// before the windows open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/CommonAward.h"
#include "client/utils/records/SharedRecords.h"

namespace shareDataModule {

class ShareDataProxy;

// 4933: int32 month, int32 coverNum, int32 n, n days (int32 daycnt, int32
// state); a trailing bool tdcheck is not read. signTimes counts the days of
// state 2.
struct ToCntLiBaoLoginPrize {
    static constexpr std::int32_t COMMAND_ID = 4933;
    static ToCntLiBaoLoginPrize parse(platform::ByteArray& bytes);
    std::int32_t month = 0;
    std::int32_t coverNum = 0;
    std::vector<utils::LoginDayPrize> dayprizeInfo;
    std::int32_t signTimes = 0;
};

// One online prize: int32 id, string name, int32 needTime (s), bool canget, reward list.
struct OnLinePrize {
    void parseBinary(platform::ByteArray& bytes);
    std::int32_t id = 0;
    std::string name;
    std::int32_t needTime = 0;
    bool canget = false;
    std::shared_ptr<utils::CommonAward> award;
};

// 4727: an empty body carries no prize and leaves the online counter alone;
// otherwise int32 onLineTime (s), int32 n, n prizes. Committing a non-empty
// one (re)starts the counter "playerOnlineTimer" at onLineTime x 1000 ms,
// counting up once a second.
class ToCntLiBaoOnlineState {
public:
    static constexpr std::int32_t COMMAND_ID = 4727;
    static constexpr std::int32_t MSGID = COMMAND_ID;  // the design's name of the id
    static constexpr std::string_view onLineTimer = "playerOnlineTimer";
    static ToCntLiBaoOnlineState parse(platform::ByteArray& bytes);

    bool hasBody = false;
    std::int32_t onLineTime = 0;
    std::vector<OnLinePrize> prize;

    // Read from the online counter on every call.
    const OnLinePrize* lastCanGet() const;
    std::int32_t state() const { return lastCanGet() ? 1 : 0; }
    std::int64_t lefttime() const;
    bool cangetprize() const;
    std::shared_ptr<utils::CommonAward> award() const;
    // Whole seconds on the online counter (0 while it was never set).
    static std::int64_t onlineSeconds();
};

// 5193: int32 n, n x (int32 level, bool canget, reward list award).
struct ReturnLevelPrizeInfo {
    static constexpr std::int32_t COMMAND_ID = 5193;
    struct LiBaoLevelPrize2 {
        std::int32_t level = 0;
        bool canget = false;
        std::shared_ptr<utils::CommonAward> award;
    };
    static ReturnLevelPrizeInfo parse(platform::ByteArray& bytes);
    std::vector<LiBaoLevelPrize2> prize;
};

struct SevenInfo {
    std::int32_t day = 0;
    std::int32_t state = 0;  // 1: can be claimed
};

// 5237: int32 type, int32 contineyDay, int32 n, n x (int32 day, int32 state).
struct ToSevenLoginInfodata {
    static constexpr std::int32_t COMMAND_ID = 5237;
    static ToSevenLoginInfodata parse(platform::ByteArray& bytes);
    std::int32_t type = 0;
    std::int32_t contineyDay = 0;
    std::vector<SevenInfo> dayContinueInfo;
};

class GiftState {
public:
    static void commit(ShareDataProxy& s, std::shared_ptr<ToCntLiBaoLoginPrize> msg, const Notify& notify);
    static void commit(ShareDataProxy& s, std::shared_ptr<ToCntLiBaoOnlineState> msg, const Notify& notify);
    static void commit(ShareDataProxy& s, std::shared_ptr<ReturnLevelPrizeInfo> msg, const Notify& notify);
    static void commit(ShareDataProxy& s, std::shared_ptr<ToSevenLoginInfodata> msg, const Notify& notify);
    // The red dot of the main screen's gift-pack button.
    static bool hasGiftPackMark(const ShareDataProxy& s);
};

}  // namespace shareDataModule
