#pragma once
// The campaign's game-server messages. Server messages read their body when
// constructed; a body shorter than its counts need throws platform::RangeError
// before anything is allocated. 4845, 4858 and 4851 are read by more than one
// listener, so they read from the start of the body. Requests build their body
// when constructed.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/GameLogic/NormalRaid/RaidRecords.h"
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

// A request: its command id and body.
struct CampaignRequest {
    std::int32_t commandId = 0;
    platform::ByteArray body;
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

}  // namespace GameLogic
