#pragma once
// The climbing tower's messages (binary style, little-endian; a string is an
// int32 byte count and its UTF-8 bytes, a reward list is utils::CommonAward):
//
// requests                                   body
//   4803 ReqClimbInfoCntPtl                  -
//   4806 ReqFightNextClimbTowerCntPtl        -        (sent by the battle router)
//   4808 ReqQuickClimbTowerCntPtl            -
//   4816 ReqAutoClimbTowerCntPtl             -
//   4818 ReqStopAutoClimbTowerCntPtl         -
//   4819 ReqBuyClimbTowerNumCntPtl           int32 type (0 one more reset, 1 buy and reset)
//   4821 ReqResetClimbTowerCntPtl            -
//   4823 ReqQuickFinishAutoClimbCntPtl       -
//   5059 ReqShowRubPetFragmentLogCntPtl      string fight sequence id (sent by the battle router)
// replies
//   4804 ReturnCurClimbLevelStateSrvPtl      curlevel, maxlevel, ClimbLevelInfo, toplevel, resetnum,
//                                            resetyb, bool isHavePrize, quickyb, autoyb
//   4805 ReturnSwitchClimbUIStateSrvPtl      int32 state (0 normal, 1 quick, 2 auto)
//   4807 ReturnClimbNextTowerResultSrvPtl    wintype, nowlevel, prelevel, reward list prize, string fightseqid
//   4810 ReturnClimbTowerAwardInfoSrvPtl     int32 n, n x ClimbAward (state, level, reward list)
//   4813 ReturnClimbTowerRankSrvPtl          int32 n, n x ClimbRecord (string playername, int32 level)
//   4814 ReturnClimbNextTowerFailSrvPtl      int32 rst
//   4815 ReturnQuickClimbTowerStopSrvPtl     -
//   4817 ReturnAutoClimbTowerStopSrvPtl      -
//   4820 ReturnAutoClimbTowerStateSrvPtl     curlayer, targetlayer, lefttime, fightlayer
//   4822 ReturnResetClimbTowerResultSrvPtl   int32 rst
// ClimbLevelInfo: int32 level, reward list award, reward list randawrd.
// Every reply reads its body from the first byte in its constructor; a short
// body, or a count the remaining bytes cannot hold, throws
// platform::RangeError.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"

namespace lostTower {

struct ClimbLevelInfo {
    std::int32_t level = 0;
    utils::CommonAward award;
    utils::CommonAward randawrd;
    void paresBinary(platform::ByteArray& body);
};

struct ClimbAward {
    std::int32_t state = 0;
    std::int32_t level = 0;
    utils::CommonAward award;
    void paresBinary(platform::ByteArray& body);
};

struct ClimbRecord {
    std::string playername;
    std::int32_t level = 0;
    void paresBinary(platform::ByteArray& body);
};

// ------------------------------------------------------------------ requests

template <std::int32_t Id>
class EmptyTowerRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyTowerRequest() : BinRequest(COMMAND_ID, false) {}
};

using ReqClimbInfoCntPtl = EmptyTowerRequest<4803>;
using ReqFightNextClimbTowerCntPtl = EmptyTowerRequest<4806>;
using ReqQuickClimbTowerCntPtl = EmptyTowerRequest<4808>;
using ReqAutoClimbTowerCntPtl = EmptyTowerRequest<4816>;
using ReqStopAutoClimbTowerCntPtl = EmptyTowerRequest<4818>;
using ReqResetClimbTowerCntPtl = EmptyTowerRequest<4821>;
using ReqQuickFinishAutoClimbCntPtl = EmptyTowerRequest<4823>;

class ReqBuyClimbTowerNumCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4819;
    explicit ReqBuyClimbTowerNumCntPtl(std::int32_t type = 0) : BinRequest(COMMAND_ID) { body_.writeInt(type); }
};

class ReqShowRubPetFragmentLogCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5059;
    explicit ReqShowRubPetFragmentLogCntPtl(std::string_view fightSeqId) : BinRequest(COMMAND_ID) {
        writeStr(fightSeqId);
    }
};

// ------------------------------------------------------------------ replies

struct ReturnCurClimbLevelStateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4804;
    explicit ReturnCurClimbLevelStateSrvPtl(platform::ByteArray& body);
    std::int32_t curlevel = 0, maxlevel = 0;
    ClimbLevelInfo levelInfo;
    std::int32_t toplevel = 0, resetnum = 0, resetyb = 0;
    bool isHavePrize = false;
    std::int32_t quickyb = 0, autoyb = 0;
};

struct ReturnSwitchClimbUIStateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4805;
    explicit ReturnSwitchClimbUIStateSrvPtl(platform::ByteArray& body) : state(body.readInt()) {}
    std::int32_t state = 0;
};

struct ReturnClimbNextTowerResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4807;
    explicit ReturnClimbNextTowerResultSrvPtl(platform::ByteArray& body);
    std::int32_t wintype = 0, nowlevel = 0, prelevel = 0;
    utils::CommonAward prize;
    std::string fightseqid;
};

struct ReturnClimbTowerAwardInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4810;
    explicit ReturnClimbTowerAwardInfoSrvPtl(platform::ByteArray& body);
    std::vector<std::shared_ptr<ClimbAward>> climbAwards;
};

struct ReturnClimbTowerRankSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4813;
    explicit ReturnClimbTowerRankSrvPtl(platform::ByteArray& body);
    std::vector<std::shared_ptr<ClimbRecord>> climbAwards;
};

struct ReturnClimbNextTowerFailSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4814;
    explicit ReturnClimbNextTowerFailSrvPtl(platform::ByteArray& body) : rst(body.readInt()) {}
    std::int32_t rst = 0;
};

struct ReturnQuickClimbTowerStopSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4815;
    explicit ReturnQuickClimbTowerStopSrvPtl(platform::ByteArray&) {}
};

struct ReturnAutoClimbTowerStopSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4817;
    explicit ReturnAutoClimbTowerStopSrvPtl(platform::ByteArray&) {}
};

struct ReturnAutoClimbTowerStateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4820;
    explicit ReturnAutoClimbTowerStateSrvPtl(platform::ByteArray& body)
        : curlayer(body.readInt()), targetlayer(body.readInt()), lefttime(body.readInt()), fightlayer(body.readInt()) {}
    std::int32_t curlayer = 0, targetlayer = 0, lefttime = 0, fightlayer = 0;
};

struct ReturnResetClimbTowerResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4822;
    explicit ReturnResetClimbTowerResultSrvPtl(platform::ByteArray& body) : rst(body.readInt()) {}
    std::int32_t rst = 0;
};

}  // namespace lostTower
