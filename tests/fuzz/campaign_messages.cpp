// The campaign's nine server messages read from a body (4845, 4858, 5053,
// 4851, 5196, 5110, 5050, 4847, 4486), the chapter list and the stage lists
// merged into a campaign store that has a stage table, and the store's
// questions asked with what was read. The first byte picks the reader, the
// rest is the body.
#include <cstdint>
#include <exception>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A small stage table: two chapters of normal stages and one of elite ones.
GameLogic::NormalRaidManager::Doc stageTable() {
    std::string xml = "<root>";
    for (int chapter = 1; chapter <= 2; ++chapter)
        for (int n = 1; n <= 3; ++n)
            xml += "<副本><chapterID>" + std::to_string(chapter) + "</chapterID><chapterName>第" +
                   std::to_string(chapter) + "章</chapterName><sectionID>" + std::to_string(chapter * 100 + n) +
                   "</sectionID><type>" + std::to_string(n == 3 ? 2 : 0) + "</type></副本>";
    xml += "<精英副本><chapterID>1</chapterID><sectionID>10101</sectionID><type>1</type></精英副本></root>";
    return platform::XmlDocument::parse(xml);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    GameLogic::NormalRaidManager store;
    store.preLoadXml(stageTable(), [] {});
    auto list = std::make_shared<GameLogic::NormalRaidManager::ChapterList>();
    for (int id = 1; id <= 3; ++id) {
        auto c = std::make_shared<GameLogic::RaidChapterInfo>();
        c->id = id;
        list->push_back(c);
    }
    store.setChapters(list);
    try {
        switch (data[0] % 9) {
        case 0: {
            GameLogic::MysticalCampaignInfoSrvPtl chapters(body);
            store.setChapters(chapters.chapters);
            for (const auto& c : *chapters.chapters) {
                if (!c) continue;
                // A stage id of the chapter as the table numbers them (chapter
                // x 100 + n), wrapped as the int32 it is: any id may arrive.
                const auto stage = static_cast<std::int32_t>(static_cast<std::uint32_t>(c->id) * 100u);
                store.getChapterLastDupID(c->id, 0, c->id & 1, {c->id, stage, c->id, c->id});
            }
            break;
        }
        case 1: {
            GameLogic::ReturnMysticalDupInfoPtl stages(body);
            if (stages.difficult && store.fillDupinfoByChapterId(stages.chapterId, stages.difficult)) {
                for (const auto& s : stages.difficult->sections) {
                    if (!s) continue;
                    store.getChapterNumber(s->id);
                    store.isDupPassedByDupId(s->id, {stages.chapterId, s->id, stages.chapterId, s->id}, 1);
                    store.getRaidInfoById(s->id);
                }
            }
            store.getChapterLastDupID(stages.chapterId, 0, 1, {stages.chapterId, stages.chapterId, 0, 0});
            break;
        }
        case 2: (void)GameLogic::ReturnStarAwardSimpeInfoSrvPtl(body); break;
        case 3: {
            GameLogic::MysticalCampaignFullStarGotSrvPtl got(body);
            store.refreshAwardBox(got.id);
            break;
        }
        case 4: (void)GameLogic::ReturnResetFightTimesResultSrvPtl(body); break;
        case 5: (void)GameLogic::ReturnBuyVigourResSrvPtl(body); break;
        case 6: (void)GameLogic::ReturnStarPrizeInfoSrvPtl(body); break;
        case 7: (void)GameLogic::UnlockMysticalCampaignSrvPtl(body); break;
        default: (void)GameLogic::ReturnAllStartPrizePickSrvPtl(body); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
