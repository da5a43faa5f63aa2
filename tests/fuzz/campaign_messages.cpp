// The campaign's server messages read from a body: the chapter list (4845), a
// chapter's stage list (4858) merged into a campaign store, and the star-prize
// ladder (5050). The first byte picks the reader, the rest is the body.
#include <exception>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            GameLogic::MysticalCampaignInfoSrvPtl chapters(body);
            (void)chapters;
            break;
        }
        case 1: {
            GameLogic::NormalRaidManager store;
            auto list = std::make_shared<GameLogic::NormalRaidManager::ChapterList>();
            for (int id = 1; id <= 3; ++id) {
                auto c = std::make_shared<GameLogic::RaidChapterInfo>();
                c->id = id;
                list->push_back(c);
            }
            store.setChapters(list);
            GameLogic::ReturnMysticalDupInfoPtl stages(body);
            if (stages.difficult) store.fillDupinfoByChapterId(stages.chapterId, stages.difficult);
            break;
        }
        default: {
            GameLogic::ReturnStarPrizeInfoSrvPtl prizes(body);
            (void)prizes;
            break;
        }
        }
    } catch (const std::exception&) {}
    return 0;
}
