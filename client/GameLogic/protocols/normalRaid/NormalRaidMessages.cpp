/*
 * Reads the campaign's server messages field by field and builds its requests by writing arguments
 * into the body of CampaignRequest. The order of reads and writes is the wire format, so lines
 * cannot be swapped. Lists are counted through readCheckedCount, filled in a local and then moved
 * into the member. Three replies rewind the body to 0, and the others go on from its current
 * position. A request's data() points at its own body, so the request must outlive any use of that
 * pointer.
 */
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "client/GameLogic/net/LoginLog.h"

namespace GameLogic {

MysticalCampaignInfoSrvPtl::MysticalCampaignInfoSrvPtl(platform::ByteArray& body) {
    body.setPosition(0);
    auto list = std::make_shared<std::vector<std::shared_ptr<RaidChapterInfo>>>();
    // An empty body skips the count but still yields an empty list, so chapters is not null after
    // construction.
    if (body.bytesAvailable() > 0) {
        const std::int32_t n =
            readCheckedCount(body, RaidChapterInfo::BYTES, "chapter", sharedBytes<RaidChapterInfo>());
        list->reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) list->push_back(RaidChapterInfo::read(body));
    }
    chapters = std::move(list);
}

ReturnMysticalDupInfoPtl::ReturnMysticalDupInfoPtl(platform::ByteArray& body) {
    body.setPosition(0);
    // difficult stays null here, so readers must check it before use; unlike chapters above, no
    // empty record stands in.
    if (body.bytesAvailable() == 0) return;
    const std::int32_t id = body.readInt();
    difficult = RaidDiffInfo::read(body);
    chapterId = id;
}

ReturnStarAwardSimpeInfoSrvPtl::ReturnStarAwardSimpeInfoSrvPtl(platform::ByteArray& body) {
    isget = body.readBoolean();
    myStar = body.readInt();
    targetStar = body.readInt();
}

MysticalCampaignFullStarGotSrvPtl::MysticalCampaignFullStarGotSrvPtl(platform::ByteArray& body) {
    body.setPosition(0);
    if (body.bytesAvailable() == 0) return;
    id = body.readInt();
    difficulty = body.readInt();
}

ReturnResetFightTimesResultSrvPtl::ReturnResetFightTimesResultSrvPtl(platform::ByteArray& body) {
    id = body.readInt();
    fighttimes = body.readInt();
    rsttimes = body.readInt();
    rstCost = body.readInt();
}

ReturnBuyVigourResSrvPtl::ReturnBuyVigourResSrvPtl(platform::ByteArray& body) { type = body.readInt(); }

ReturnStarPrizeInfoSrvPtl::ReturnStarPrizeInfoSrvPtl(platform::ByteArray& body) {
    myStar = body.readInt();
    // Charged what the list holds: each prize owns a reward list of its own.
    const std::int32_t n = readCheckedCount(body, StarPrize::MIN_BYTES, "star prize",
                                            sizeof(StarPrize) + sharedBytes<utils::CommonAward>());
    std::vector<StarPrize> list;
    list.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        StarPrize p;
        p.star = body.readInt();
        // A new CommonAward is made for each prize, because entries sharing one pointer would
        // share one reward list.
        p.award = std::make_shared<utils::CommonAward>();
        p.award->parserBinary(body);
        // The state lies behind the award, whose length varies, so it can be read only after
        // parserBinary has consumed the rewards.
        p.state = body.readInt();
        list.push_back(std::move(p));
    }
    prizes = std::move(list);
}

UnlockMysticalCampaignSrvPtl::UnlockMysticalCampaignSrvPtl(platform::ByteArray& body) { id = body.readInt(); }

ReturnAllStartPrizePickSrvPtl::ReturnAllStartPrizePickSrvPtl(platform::ByteArray& body) { result = body.readInt(); }

ReqPickStarPrizeCntPtl::ReqPickStarPrizeCntPtl(std::int32_t star) {
    commandId = COMMAND_ID;
    body.writeInt(star);
}

std::optional<std::string> RequestFightWithMysticalCampaignCntPtl::logStepOf(std::int32_t stageId) {
    // Stage 202 gives "raid202" and stage 203 gives no step.
    if (stageId > LAST_LOGGED_STAGE) return std::nullopt;
    return "raid" + std::to_string(stageId);
}

RequestFightWithMysticalCampaignCntPtl::RequestFightWithMysticalCampaignCntPtl(std::int32_t stageId,
                                                                               const LogStep& postLogStep) {
    commandId = COMMAND_ID;
    if (auto step = logStepOf(stageId)) {
        // The default argument is an empty function, which tests false and selects LoginLog.
        // Posting happens on construction, not on sending, so building a second request for the
        // same stage posts the step again.
        if (postLogStep)
            postLogStep(*step);
        else
            LoginLog::writeLoginLog(*step);
    }
    body.writeInt(stageId);
}

ReqMysticalDupInfoPtl::ReqMysticalDupInfoPtl(std::int32_t chapterId, std::int32_t kind) {
    commandId = COMMAND_ID;
    body.writeInt(chapterId);
    body.writeInt(kind);
}
ReqDupOpenStateCntPtl::ReqDupOpenStateCntPtl(std::int32_t kind) {
    commandId = COMMAND_ID;
    body.writeInt(kind);
}
ReqResetFightInfoCntPtl::ReqResetFightInfoCntPtl(std::int32_t stageId) {
    commandId = COMMAND_ID;
    body.writeInt(stageId);
}
ReqResetFightTimesResultCntPtl::ReqResetFightTimesResultCntPtl(std::int32_t stageId) {
    commandId = COMMAND_ID;
    body.writeInt(stageId);
}

}  // namespace GameLogic
