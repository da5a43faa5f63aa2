#pragma once
// NormalRaidManager: the campaign's data store. It reads the stage table
// ("mystical.xml": "副本" elements are normal stages, "精英副本" elite ones),
// holds the chapter list the server sends, merges each chapter's stage list
// with the table's rows and answers questions about stage ids.
//
// One store serves a run; whoever runs the client keeps it (it is not a
// process-wide object). The player's progress, which the cleared test and the
// stage-to-show rule compare against, is passed in by the caller.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "platform/xml/Xml.h"

namespace GameLogic {

// The campaign progress of the shared player data: the chapter and the first
// stage not yet cleared, normal and elite (elite stage without the 10000).
struct RaidProgress {
    std::int32_t chapterId = 0;
    std::int32_t sectionId = 0;
    std::int32_t eliteChapterId = 0;
    std::int32_t eliteSectionId = 0;
};

class NormalRaidManager {
public:
    static constexpr std::string_view SERVICE_NAME = "campaign store";
    using Doc = std::shared_ptr<platform::XmlDocument>;
    using Rows = std::vector<std::shared_ptr<RaidInfo>>;
    using ChapterList = std::vector<std::shared_ptr<RaidChapterInfo>>;

    static constexpr std::string_view NORMAL_ELEMENT = "副本";
    static constexpr std::string_view ELITE_ELEMENT = "精英副本";
    // Stage ids are chapter × 100 + n (elite ones 10000 above), so no real
    // chapter id comes near this; table rows above it are left out.
    static constexpr std::int32_t MAX_CHAPTER_ID = 9999;

    // Start-up load of the normal stages. Without a table nothing is read and
    // `done` is not called (the caller decides how start-up goes on).
    void preLoadXml(Doc table, const std::function<void()>& done);
    bool hasTable() const { return table_ && !table_->empty(); }

    // Normal rows by chapter id (index 0 stays empty).
    const std::vector<Rows>& chapterMap() const { return chapterMap_; }

    const std::shared_ptr<ChapterList>& Chapters() const { return chapters_; }
    void setChapters(std::shared_ptr<ChapterList> list) { chapters_ = std::move(list); }

    const std::shared_ptr<RaidSectionInfo>& lastRaid() const { return lastRaid_; }
    void setLastRaid(std::shared_ptr<RaidSectionInfo> s) { lastRaid_ = std::move(s); }

    // Merges a received stage list into chapter `id` of the chapter list.
    // Returns false, storing nothing, when `id` is not a chapter of the list.
    bool fillDupinfoByChapterId(std::int32_t id, const std::shared_ptr<RaidDiffInfo>& difficult);
    std::shared_ptr<RaidChapterInfo> getChapterInfoByChapterId(std::int32_t id) const;
    // [chapter position, stage position], both from 0, of the first stage `id`
    // in the merged stage lists.
    std::optional<std::pair<int, int>> getChapterNumber(std::int32_t id) const;
    std::int32_t getChapterLastDupID(std::int32_t cid, std::int32_t dupid, std::int32_t dupType,
                                     const RaidProgress& progress);
    bool isDupPassedByDupId(std::int32_t id, const RaidProgress& progress, std::int32_t dupType = 0) const;
    std::shared_ptr<RaidInfo> getRaidInfoById(std::int32_t id, std::int32_t type = 0);
    void refreshAwardBox(std::int32_t chapterId);

    // The rows of a chapter, read from the table on first use (kind 0 normal,
    // any other elite).
    const Rows& chapterRows(std::int32_t chapterId, std::int32_t kind);

    static std::shared_ptr<RaidInfo> readRow(platform::XmlNode element);

private:
    // The row cache of a chapter of the table, or nullptr for an id outside
    // 0 .. the table's last chapter (nothing is allocated for it).
    Rows* slot(std::vector<Rows>& cache, std::int32_t chapterId);
    bool inTable(std::int32_t chapterId) const;

    Doc table_;
    std::int32_t lastChapter_ = 0;
    std::vector<Rows> chapterMap_;
    std::vector<Rows> eliteMap_;
    std::vector<bool> normalLoaded_;
    std::vector<bool> eliteLoaded_;
    std::map<std::int32_t, std::shared_ptr<RaidInfo>> index_;
    std::shared_ptr<ChapterList> chapters_;
    std::shared_ptr<RaidSectionInfo> lastRaid_;
};

// The start-up load of the stage table: without a table the campaign starts
// empty, one warning says so, and start-up goes on.
void preloadCampaignTable(NormalRaidManager& store, NormalRaidManager::Doc table, const std::function<void()>& done);

}  // namespace GameLogic
