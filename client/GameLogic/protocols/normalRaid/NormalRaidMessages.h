#pragma once
// The campaign's game-server messages. Server messages read their body when
// constructed; a body shorter than its counts need throws platform::RangeError
// before anything is allocated. 4845, 4858 and 4851 are read by more than one
// listener, so they read from the start of the body. Requests build their body
// when constructed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

// 4845: int32 count; count chapter records.
struct MysticalCampaignInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4845;
    explicit MysticalCampaignInfoSrvPtl(platform::ByteArray& body);
    std::shared_ptr<std::vector<std::shared_ptr<RaidChapterInfo>>> chapters;
};

// 4858: int32 chapterId; stage list record. An empty body gives chapter 0 and
// no list.
struct ReturnMysticalDupInfoPtl {
    static constexpr std::int32_t COMMAND_ID = 4858;
    explicit ReturnMysticalDupInfoPtl(platform::ByteArray& body);
    std::int32_t chapterId = 0;
    std::shared_ptr<RaidDiffInfo> difficult;
};

// 5053: bool isget; int32 myStar; int32 targetStar.
struct ReturnStarAwardSimpeInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5053;
    explicit ReturnStarAwardSimpeInfoSrvPtl(platform::ByteArray& body);
    bool isget = false;
    std::int32_t myStar = 0;
    std::int32_t targetStar = 0;
};

// 4851: int32 id (chapter); int32 difficulty.
struct MysticalCampaignFullStarGotSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4851;
    explicit MysticalCampaignFullStarGotSrvPtl(platform::ByteArray& body);
    std::int32_t id = 0;
    std::int32_t difficulty = 0;
};

// 5196: int32 id; int32 fighttimes; int32 rsttimes; int32 rstCost.
struct ReturnResetFightTimesResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5196;
    explicit ReturnResetFightTimesResultSrvPtl(platform::ByteArray& body);
    std::int32_t id = 0;
    std::int32_t fighttimes = 0;
    std::int32_t rsttimes = 0;
    std::int32_t rstCost = 0;
};

// 5110: int32 type, the stage for which vigour was bought.
struct ReturnBuyVigourResSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5110;
    explicit ReturnBuyVigourResSrvPtl(platform::ByteArray& body);
    std::int32_t type = 0;
};

// One rung of the star-prize ladder: the stars it needs, its rewards and its
// state (1: can be taken now; otherwise, once reached, already taken).
struct StarPrize {
    std::int32_t star = 0;
    std::shared_ptr<utils::CommonAward> award;
    std::int32_t state = 0;

    // star, an empty reward list (its count), state.
    static constexpr std::size_t MIN_BYTES = 4 + 4 + 4;
};

// 5050: int32 myStar; int32 count; count star prizes.
struct ReturnStarPrizeInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5050;
    explicit ReturnStarPrizeInfoSrvPtl(platform::ByteArray& body);
    std::int32_t myStar = 0;
    std::vector<StarPrize> prizes;
};

// 4847 from the server: int32 stage id (no part of the client listens).
struct UnlockMysticalCampaignSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4847;
    explicit UnlockMysticalCampaignSrvPtl(platform::ByteArray& body);
    std::int32_t id = 0;
};

// 4486: int32 result (no part of the client listens).
struct ReturnAllStartPrizePickSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4486;
    explicit ReturnAllStartPrizePickSrvPtl(platform::ByteArray& body);
    std::int32_t result = 0;
};

// A request: its command id and body (sent empty when nothing was written).
struct CampaignRequest : IClientBinProtocol {
    std::int32_t commandId = 0;
    platform::ByteArray body;

    std::int32_t cmdID() const override { return commandId; }
    platform::ByteArray* data() override { return body.length() > 0 ? &body : nullptr; }
};

struct ReqMysticalCampaignInfoCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 4847;
    ReqMysticalCampaignInfoCntPtl() { commandId = COMMAND_ID; }
};
struct ReqMysticalDupInfoPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 4857;
    ReqMysticalDupInfoPtl(std::int32_t chapterId, std::int32_t kind);
};
struct ReqDupOpenStateCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 4487;
    explicit ReqDupOpenStateCntPtl(std::int32_t kind);
};
struct ReqStarAwardSimpleInfoCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 5052;
    ReqStarAwardSimpleInfoCntPtl() { commandId = COMMAND_ID; }
};
struct ReqResetFightInfoCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 5221;
    explicit ReqResetFightInfoCntPtl(std::int32_t stageId);
};
struct ReqResetFightTimesResultCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 5195;
    explicit ReqResetFightTimesResultCntPtl(std::int32_t stageId);
};

struct ReqStarAwardPrizeCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 5049;
    ReqStarAwardPrizeCntPtl() { commandId = COMMAND_ID; }
};
struct ReqPickStarPrizeCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 5051;
    explicit ReqPickStarPrizeCntPtl(std::int32_t star);
};

// 4849: the fight of a stage. The early stages (up to 202) are also reported
// as a login-log step "raid" + id, posted through `postLogStep` before the
// request is built (the log web API by default).
struct RequestFightWithMysticalCampaignCntPtl : CampaignRequest {
    static constexpr std::int32_t COMMAND_ID = 4849;
    static constexpr std::int32_t LAST_LOGGED_STAGE = 202;
    using LogStep = std::function<void(std::string_view)>;
    explicit RequestFightWithMysticalCampaignCntPtl(std::int32_t stageId, const LogStep& postLogStep = {});
    // The login-log step of a stage's fight, if it has one.
    static std::optional<std::string> logStepOf(std::int32_t stageId);
};

}  // namespace GameLogic
