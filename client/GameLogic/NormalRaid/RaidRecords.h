#pragma once
// The campaign's records: a row of the stage table (RaidInfo), a chapter
// (RaidChapterInfo), a chapter's stage list at one difficulty (RaidDiffInfo)
// and one stage as the server reports it (RaidSectionInfo). The server-side
// records read themselves from message bodies; every count is checked against
// the bytes left before anything is allocated, and a short body throws
// platform::RangeError.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

struct RaidAward {
    std::int32_t prizetype = 0;
    std::int32_t number = 0;
};

// One stage element of the stage table.
struct RaidInfo {
    std::int32_t chapterId = 0;
    std::string chapterName;
    std::int32_t id = 0;
    std::string name;
    std::int32_t appr = 0;
    std::int32_t dramabegin = 0;
    std::int32_t dramaend = 0;
    std::int32_t fightBJ = 0;
    std::int32_t diaoluoFighterId = 0;
    std::string storydes;
    std::int32_t fighttimes = 0;
    std::int32_t costvigour = 0;
    std::vector<std::int32_t> monsters;
    std::vector<RaidAward> awards;
    std::int32_t type = 0;
    std::int32_t suggestFighterStar = 0;
    std::string suggestFighterType;
    std::int32_t suggestFighterSkill1 = 0;
    std::int32_t suggestFighterSkill2 = 0;
    std::int32_t suggestFighterSkill3 = 0;

    // The background of the stage's opening story (0 in the table means 32).
    std::int32_t openingBackground() const { return fightBJ == 0 ? 32 : fightBJ; }
};

struct RaidSectionInfo {
    std::int32_t id = 0;
    bool open = false;
    std::int32_t star = 0;
    std::int32_t time = 0;
    std::int32_t maxtime = 0;
    std::int32_t plustime = 0;
    std::int32_t appr = 0;
    std::int32_t needLevel = 0;
    std::int32_t fighttimes = 0;
    std::int32_t rsttimes = 0;
    // Possible drops; an entry is null when the item id has no item row.
    std::vector<std::shared_ptr<Item>> randomAwards;
    // Completed from the stage table at the merge.
    std::string name;
    std::int32_t chapterId = 0;
    std::vector<RaidAward> awards;
    std::vector<std::int32_t> monsters;
    std::int32_t type = 0;
    std::int32_t rstCost = 0;
    std::string totalRaid;
    std::string chapterName;

    // Fixed part of the record: id, open, eight ints, the drop count.
    static constexpr std::size_t MIN_BYTES = 4 + 1 + 8 * 4 + 4;
    static RaidSectionInfo read(platform::ByteArray& bytes);
};

struct RaidDiffInfo {
    std::int32_t difficulty = 0;
    std::vector<std::shared_ptr<RaidSectionInfo>> sections;
    bool got = false;

    static std::shared_ptr<RaidDiffInfo> read(platform::ByteArray& bytes);
};

struct RaidChapterInfo {
    std::int32_t id = 0;
    bool isget = false;
    std::string name;
    std::shared_ptr<RaidDiffInfo> difficulty;

    static constexpr std::size_t BYTES = 4 + 1;
    static std::shared_ptr<RaidChapterInfo> read(platform::ByteArray& bytes);
};

// A count read from a body, refused when `count` records of at least
// `minBytes` each cannot fit in what is left, or when `count` records of
// `memoryBytes` each would pass the message's memory budget.
std::int32_t readCheckedCount(platform::ByteArray& bytes, std::size_t minBytes, std::string_view what,
                              std::size_t memoryBytes = 0);

}  // namespace GameLogic
