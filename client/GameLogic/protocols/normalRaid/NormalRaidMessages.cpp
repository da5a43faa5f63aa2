#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"

namespace GameLogic {

MysticalCampaignInfoSrvPtl::MysticalCampaignInfoSrvPtl(platform::ByteArray& body) {
    body.setPosition(0);
    auto list = std::make_shared<std::vector<std::shared_ptr<RaidChapterInfo>>>();
    if (body.bytesAvailable() > 0) {
        const std::int32_t n = readCheckedCount(body, RaidChapterInfo::BYTES, "chapter");
        list->reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) list->push_back(RaidChapterInfo::read(body));
    }
    chapters = std::move(list);
}

ReturnMysticalDupInfoPtl::ReturnMysticalDupInfoPtl(platform::ByteArray& body) {
    body.setPosition(0);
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
